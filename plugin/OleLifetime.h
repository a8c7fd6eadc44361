// OLE for the plug-in's clipboard and drag and drop: initialised once on the host's user-interface
// thread, with the editor's clipboard formats registered, and uninitialised once when the host
// unloads the library.
//
// The start is made by the first export the host calls rather than at load: OleInitialize loads
// libraries and must not run under the loader lock that DllMain holds.
#pragma once

namespace bitra {

// Initialises OLE and registers the clipboard formats the first time; later calls do nothing.
// Never raises: without OLE the clipboard actions report the system's errors themselves.
void StartOle() noexcept;

// Uninitialises OLE once when StartOle initialised it; this flushes data of ours still on the
// clipboard, so that it outlives the library's code.
void StopOle() noexcept;

} // namespace bitra
