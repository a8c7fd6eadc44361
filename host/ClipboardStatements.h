#pragma once
// Statements for the Windows clipboard as other programs see it: waiting while another program
// reads it, listing what it holds, and telling a new offer from an old one.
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
// ClipboardSequence: prints "ClipboardSequence=N", the clipboard's sequence number, which moves on
// each time any program (or Wine, taking another X program's offer) changes the clipboard.
void ClipboardSequenceStatement(PluginModule& plugin, const Args& args);
// WaitClipboardChange N MS: pumps messages until the sequence number is no longer N, then prints it
// as ClipboardSequence does; a script error when it is still N after MS milliseconds.
void WaitClipboardChangeStatement(PluginModule& plugin, const Args& args);

} // namespace host
