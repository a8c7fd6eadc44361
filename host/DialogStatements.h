#pragma once
// OnDialog statements: actions queued for the next modal window the plug-in shows (its forms and
// the system's dialogs that those open), performed in order, each once the window is idle.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// OnDialog SetText CONTROL TEXT | Press CONTROL | Choose CONTROL ITEM | Key Escape|Enter |
// Render FILE.bmp | Dump | Caption | Close. CONTROL is a label's text, a control's caption or its
// name.
void OnDialogStatement(PluginModule& plugin, const Args& args);

// Called before each call that may show a modal window: a window that no action is left for is
// closed after a while, with a line in the transcript, rather than waiting for a user.
void WatchForDialogs();

} // namespace host
