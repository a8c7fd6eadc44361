#pragma once
// OLE on the host's own behalf, for its drags and its drop target. The plug-in starts and stops
// OLE for itself; the host's start is counted apart and lasts until the process ends.

namespace host {

// Starts OLE on the host's thread once; a script error when it cannot start.
void EnsureOleStarted();

} // namespace host
