// What the library sets up for the rest of the process: OLE for the plug-in's clipboard and drag
// and drop, initialised once on the host's user-interface thread with the editor's clipboard
// formats registered; and, once an editor is attached, the library itself.
//
// Nothing of it is undone when the host frees the library. OleUninitialize must not run under
// the loader lock that DllMain holds, and no plug-in call tells of an unload beforehand. An
// attached editor's window and the data it puts on the clipboard run the library's code for as
// long as they live, and the host never frees the editors: so the first attachment pins the
// library in memory until the process ends, and OLE stays initialised with it.
#pragma once

namespace bitra {

// Initialises OLE and registers the clipboard formats the first time; later calls do nothing.
// The start is made by the first export the host calls rather than at load: OleInitialize loads
// libraries and must not run under the loader lock either. Never raises: without OLE the
// clipboard actions report the system's errors themselves.
void StartOle() noexcept;

// Keeps the library loaded until the process ends, whatever the host frees; later calls do
// nothing.
void KeepLibraryLoaded() noexcept;

} // namespace bitra
