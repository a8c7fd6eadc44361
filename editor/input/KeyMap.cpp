#include "editor/input/KeyMap.h"

using namespace platform;

namespace editor {
namespace {

// The modifier bits a binding looks at when it must match them all exactly.
constexpr ShiftState kEveryModifier = 0xFF;
constexpr ShiftState kAnyModifier = 0;
constexpr ShiftState kCtrlShift = kShiftCtrl | kShiftShift;

struct KeyBinding {
    KeyCommand command;
    KeyCode key;
    ShiftState looksAt;
    ShiftState wants;
    // The keys bound: key, key + 1, ..., key + keys - 1.
    uint16_t keys = 1;
};

using enum KeyCommand;

// Where a key has a binding with Ctrl and one without, the two look only at Ctrl: Shift and Alt
// may be held with either. The shortcuts' modifiers must match exactly.
constexpr KeyBinding kKeyMap[] = {
    // Editing: Insert, Backspace and Delete with any modifiers (so Ctrl+Insert, Shift+Insert and
    // Shift+Delete are no clipboard keys here).
    {ToggleInsertMode, kKeyInsert, kAnyModifier, 0},
    {Backspace, kKeyBack, kAnyModifier, 0},
    {Delete, kKeyDelete, kAnyModifier, 0},
    // Navigation.
    {SwitchPane, kKeyTab, static_cast<ShiftState>(~kShiftShift), 0},
    {SwitchPane, 'T', kShiftCtrl, kShiftCtrl},
    // Shift, with or without Ctrl, arms the selection extension.
    {ArmSelection, kKeyShift, static_cast<ShiftState>(~kShiftCtrl), kShiftShift},
    {ViewTop, kKeyPrior, kShiftCtrl, kShiftCtrl},
    {PageUp, kKeyPrior, kShiftCtrl, 0},
    {ViewBottom, kKeyNext, kShiftCtrl, kShiftCtrl},
    {PageDown, kKeyNext, kShiftCtrl, 0},
    {DataEnd, kKeyEnd, kShiftCtrl, kShiftCtrl},
    {RowEnd, kKeyEnd, kShiftCtrl, 0},
    {DataStart, kKeyHome, kShiftCtrl, kShiftCtrl},
    {RowStart, kKeyHome, kShiftCtrl, 0},
    // Ctrl+Left is not bound: it goes on to the grid.
    {Left, kKeyLeft, kShiftCtrl, 0},
    {LastColumn, kKeyRight, kShiftCtrl, kShiftCtrl},
    {Right, kKeyRight, kShiftCtrl, 0},
    {Stay, kKeyUp, kShiftCtrl, kShiftCtrl},
    {Up, kKeyUp, kShiftCtrl, 0},
    {Stay, kKeyDown, kShiftCtrl, kShiftCtrl},
    {Down, kKeyDown, kShiftCtrl, 0},
    {SetBookmark, '0', kCtrlShift, kCtrlShift, 10},
    {JumpToBookmark, '0', kCtrlShift, kShiftCtrl, 10},
    // The extended editor's shortcuts.
    {SelectAll, 'A', kEveryModifier, kShiftCtrl},
    {Copy, 'C', kEveryModifier, kShiftCtrl},
    {Paste, 'V', kEveryModifier, kShiftCtrl},
    {Cut, 'X', kEveryModifier, kShiftCtrl},
    {Undo, 'Z', kEveryModifier, kShiftCtrl},
    {Redo, 'Z', kEveryModifier, kCtrlShift},
};

} // namespace

bool IsEditingCommand(KeyCommand command)
{
    return command <= Delete;
}

bool IsShortcut(KeyCommand command)
{
    return command >= SelectAll;
}

std::optional<BoundKey> FindKeyCommand(KeyCode key, ShiftState shift, bool withEditing,
                                       bool withShortcuts)
{
    for (const KeyBinding& binding : kKeyMap) {
        if ((!withEditing && IsEditingCommand(binding.command)) ||
            (!withShortcuts && IsShortcut(binding.command)))
            continue;
        // A shortcut's key code names its letter in its low byte, whatever the bits above hold.
        const KeyCode looked = IsShortcut(binding.command) ? static_cast<KeyCode>(key & 0xFF) : key;
        const int32_t index = int32_t{looked} - int32_t{binding.key};
        if (index >= 0 && index < binding.keys && (shift & binding.looksAt) == binding.wants)
            return BoundKey{binding.command, index};
    }
    return std::nullopt;
}

KeyCode RewrittenKey(KeyCode key, bool inserting, bool readOnlyView)
{
    return key == kKeyBack && (!inserting || readOnlyView) ? kKeyLeft : key;
}

bool CancelsSelection(KeyCode key, ShiftState shift, bool inserting)
{
    return shift == 0 && key != kKeyShift && !inserting;
}

} // namespace editor
