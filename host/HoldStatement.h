#pragma once
// A file held open by the host as another program holds it, so that a script meets a sharing
// violation. A second host process running it holds the file for another process.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// Hold FILE [writing]: opens the existing FILE for reading and writing, sharing nothing (with
// writing: for writing, sharing read, as a program writing a file others may read) and keeps it
// open until the process ends; prints "Hold FILE -> held". A script error when it cannot be
// opened.
void HoldStatement(PluginModule& plugin, const Args& args);

} // namespace host
