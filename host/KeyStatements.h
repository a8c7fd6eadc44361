#pragma once
// Statements that give an attached editor the keyboard focus and send it real keyboard input
// (SendInput), so that it receives the key and character messages a keyboard gives.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

#include <string>
#include <vector>

namespace host {

// MODIFIERS: shift, ctrl and alt joined by '+', in any case; their virtual keys in that order.
std::vector<WORD> ParseModifiers(const std::string& text);
// Presses the modifiers in order, or releases them in reverse order, through real input.
void SendModifiers(const std::vector<WORD>& modifiers, bool release);
// The page window in front and the editor focused, so that keyboard and wheel input reach it.
void FocusEditor(HWND editor);

// Focus OBJECT: SetFocus on the editor window; the caret stays where it is.
void FocusStatement(PluginModule& plugin, const Args& args);
// Key OBJECT KEYS: one press and release of a key with optional modifiers, e.g. Right,
// shift+End, ctrl+shift+3, Back, PageDown, ctrl+z; the editor gets the focus first.
void KeyStatement(PluginModule& plugin, const Args& args);
// Type OBJECT TEXT: each character of TEXT as the key, with Shift when the layout needs it, that
// types it; a character the layout has no key for goes as a Unicode packet.
void TypeStatement(PluginModule& plugin, const Args& args);

} // namespace host
