#pragma once
// Statements that drag data onto an attached editor as another program does: from an OLE drag
// source in the host, carried by the system's own drag loop under real input (SendInput).
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// DropFiles OBJECT X Y FILE...: presses the left button on a small drag-source window of the
// page, and runs the drag of the files' full path names (CF_HDROP, relative names resolved
// against the current directory) while the pointer moves to client pixel (X, Y) of the editor
// attached to OBJECT and the button is released there. Prints "DropFiles OBJECT -> EFFECT", the
// effect the drag loop reported: none, copy, move or link, or cancelled when the drag did not end
// within its time limit.
void DropFilesStatement(PluginModule& plugin, const Args& args);

} // namespace host
