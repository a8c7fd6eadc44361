/*
 * Turns script words into real keyboard input for an attached editor. A chord is parsed into
 * modifiers and one key, the page is brought forward and the editor focused, and the presses go
 * through SendInput. Messages are then pumped until idle, so the editor has handled the input
 * before the next statement runs. Modifiers are pressed in order and released in reverse around
 * the key. Text is typed one character at a time.
 */
#include "host/KeyStatements.h"

#include "host/PageWindow.h"
#include "host/WindowStatements.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace host {
namespace {

struct NamedKey {
    WORD code;
    // Keys of the navigation block: without the flag they would arrive as keypad keys.
    bool extended;
};

const std::map<std::string, NamedKey>& KeyNames()
{
    // Names are lower case because ParseKeyChord lowers the script's word before the lookup.
    static const std::map<std::string, NamedKey> names = {
        {"back", {VK_BACK, false}},    {"tab", {VK_TAB, false}},
        {"enter", {VK_RETURN, false}}, {"escape", {VK_ESCAPE, false}},
        {"space", {VK_SPACE, false}},  {"pageup", {VK_PRIOR, true}},
        {"pagedown", {VK_NEXT, true}}, {"end", {VK_END, true}},
        {"home", {VK_HOME, true}},     {"left", {VK_LEFT, true}},
        {"up", {VK_UP, true}},         {"right", {VK_RIGHT, true}},
        {"down", {VK_DOWN, true}},     {"insert", {VK_INSERT, true}},
        {"delete", {VK_DELETE, true}}, {"shift", {VK_SHIFT, false}},
        {"ctrl", {VK_CONTROL, false}}, {"alt", {VK_MENU, false}},
    };
    return names;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

INPUT KeyInput(WORD code, bool extended, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    // The layout's scan code is filled in too, for receivers that read it from the key message.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(code, MAPVK_VK_TO_VSC));
    // For example, End's press sets only KEYEVENTF_EXTENDEDKEY, and its release adds
    // KEYEVENTF_KEYUP.
    input.ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// The modifiers pressed in order, the key pressed and released, the modifiers released in
// reverse order.
void SendChord(const std::vector<WORD>& modifiers, NamedKey key)
{
    SendModifiers(modifiers, false);
    INPUT inputs[2] = {KeyInput(key.code, key.extended, false),
                       KeyInput(key.code, key.extended, true)};
    SendInput(2, inputs, sizeof(INPUT));
    SendModifiers(modifiers, true);
}

// KEYS: modifiers and a key name joined by '+', in any case: a named key or one letter or digit.
void ParseKeyChord(const std::string& chord, std::vector<WORD>& modifiers, NamedKey& key)
{
    // The last '+' splits the chord, so "ctrl+shift+3" gives modifiers "ctrl+shift" and key "3". A
    // trailing '+' leaves an empty key name, which is not in the table and throws.
    const size_t lastPlus = chord.rfind('+');
    if (lastPlus != std::string::npos) modifiers = ParseModifiers(chord.substr(0, lastPlus));
    const std::string name = Lower(chord.substr(lastPlus == std::string::npos ? 0 : lastPlus + 1));
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        // Virtual-key codes of A-Z and 0-9 equal those upper-case characters, so "z" becomes 'Z'.
        key = {static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0]))), false};
        return;
    }
    const auto named = KeyNames().find(name);
    if (named == KeyNames().end()) throw ScriptError("not a key name: " + name);
    key = named->second;
}

void TypeCharacter(char character)
{
    // The low byte is the virtual key and the high byte the shift state (0x100 Shift, 0x200 Ctrl,
    // 0x400 Alt); -1 means the layout has no key for the character.
    const SHORT scan = VkKeyScanA(character);
    if (scan != -1) {
        std::vector<WORD> modifiers;
        if ((scan & 0x100) != 0) modifiers.push_back(VK_SHIFT);
        if ((scan & 0x200) != 0) modifiers.push_back(VK_CONTROL);
        if ((scan & 0x400) != 0) modifiers.push_back(VK_MENU);
        SendChord(modifiers, {static_cast<WORD>(scan & 0xFF), false});
        return;
    }
    wchar_t wide = 0;
    // Converted through the ANSI code page into one UTF-16 unit, then sent as a press and a
    // release with no virtual key.
    MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1);
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wScan = static_cast<WORD>(wide);
        inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, inputs, sizeof(INPUT));
}

} // namespace

std::vector<WORD> ParseModifiers(const std::string& text)
{
    std::vector<WORD> modifiers;
    size_t start = 0;
    // Each '+'-separated piece must be a modifier: an empty piece, as in "shift++ctrl" or an empty
    // text, throws.
    for (size_t end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('+', start);
        const std::string name = Lower(text.substr(start, end - start));
        if (name == "shift")
            modifiers.push_back(VK_SHIFT);
        else if (name == "ctrl")
            modifiers.push_back(VK_CONTROL);
        else if (name == "alt")
            modifiers.push_back(VK_MENU);
        else
            throw ScriptError("not a modifier: " + name);
    }
    return modifiers;
}

void SendModifiers(const std::vector<WORD>& modifiers, bool release)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false, release));
    // The last pressed is released first, so "shift+ctrl" is released as ctrl, then shift.
    if (release) std::reverse(inputs.begin(), inputs.end());
    // One SendInput call for the whole set, so no other input is inserted between its events.
    if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void FocusEditor(HWND editor)
{
    // Keyboard input reaches the foreground window's thread, so the page comes forward before the
    // editor takes the focus.
    SetForegroundWindow(PageWindow());
    // Only changed when needed, so an editor that already has the focus gets no new focus
    // messages.
    if (GetFocus() != editor) SetFocus(editor);
    // Lets the activation and focus messages run before any input is sent.
    PumpUntilIdle();
}

void FocusStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Focus OBJECT");
    FocusEditor(EditorWindow(args[0]));
}

void KeyStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 2, 2, "Key OBJECT KEYS");
    std::vector<WORD> modifiers;
    NamedKey key{};
    // Parsed before anything is focused, so a bad chord throws without moving the focus.
    ParseKeyChord(args[1], modifiers, key);
    FocusEditor(EditorWindow(args[0]));
    SendChord(modifiers, key);
    PumpUntilIdle();
}

void TypeStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 2, 2, "Type OBJECT TEXT");
    FocusEditor(EditorWindow(args[0]));
    for (const char character : args[1]) {
        TypeCharacter(character);
        // Pumped after every character, so each one is handled before the next arrives.
        PumpUntilIdle();
    }
}

} // namespace host
