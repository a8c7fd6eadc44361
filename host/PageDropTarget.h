#pragma once
// The page window as a drop target, for scripts that need a window which accepts drops (the
// plug-in's editors refuse them): it takes a copy of whatever is dragged over it and prints what
// a drop brings:
//   Page received files=N      then each full path name on a line of its own, indented by two
//   Page received no file list for data without CF_HDROP
namespace host {

// Registers the page window's drop target for the rest of the run, starting OLE on the host's
// thread first; a second call changes nothing. A script error when the system refuses.
void AcceptDropsOnPage();

} // namespace host
