#pragma once
// Statements for the Windows clipboard as other programs see it: waiting while another program
// reads it, and listing what it holds.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// Wait MS: pumps messages for MS milliseconds, so that the plug-in can render clipboard data that
// another program asks for meanwhile.
void WaitStatement(PluginModule& plugin, const Args& args);
// ClipboardFormats: prints "ClipboardFormats=N" and then one line per format on the clipboard, in
// the clipboard's order: "  NAME SIZE", NAME a standard format's CF_ name or a registered format's
// name in double quotes, SIZE the bytes of its global memory block ("-" for a GDI object).
void ClipboardFormatsStatement(PluginModule& plugin, const Args& args);

} // namespace host
