/*
 * Runs the select-all, clipboard, undo and redo shortcuts through the extended editor. KeyDown
 * hands the key to Handle, which looks up the low byte of the key code in kBindings and has Run
 * act on the editor. Run first asks the matching Can method, and a false answer leaves the key
 * unconsumed for the next link.
 */
#include "editor/input/ShortcutKeys.h"

#include "editor/QzHexEditorEx.h"
#include "editor/input/KeyBinding.h"

using namespace platform;

enum class editor::ShortcutKeys::Command : uint8_t {
    SelectAll,
    Copy,
    Cut,
    Paste,
    Undo,
    Redo,
};

namespace {

using Command = editor::ShortcutKeys::Command;
using editor::kEveryModifier;

// The modifiers must match exactly.
constexpr editor::KeyBinding<Command> kBindings[] = {
    {Command::SelectAll, 'A', kEveryModifier, kShiftCtrl},
    {Command::Copy, 'C', kEveryModifier, kShiftCtrl},
    {Command::Paste, 'V', kEveryModifier, kShiftCtrl},
    {Command::Cut, 'X', kEveryModifier, kShiftCtrl},
    {Command::Undo, 'Z', kEveryModifier, kShiftCtrl},
    {Command::Redo, 'Z', kEveryModifier, kShiftCtrl | kShiftShift},
};

} // namespace

namespace editor {

bool ShortcutKeys::KeyDown(KeyCode& key, ShiftState shift)
{
    if (Handle(shift, key)) {
        // Zeroed so that later links see no key.
        key = 0;
        return true;
    }
    return KeyInput::KeyDown(key, shift);
}

bool ShortcutKeys::Handle(ShiftState shift, KeyCode key)
{
    // A key code's low byte names the letter, whatever the bits above it hold.
    const auto letter = static_cast<KeyCode>(key & 0xFF);
    // With the exact match, Ctrl+Shift+A finds nothing, while Ctrl+Z gives Undo and Ctrl+Shift+Z
    // gives Redo.
    const auto bound = editor::FindBinding(kBindings, letter, shift);
    return bound && Run(bound->command);
}

bool ShortcutKeys::Run(Command command)
{
    switch (command) {
    case Command::SelectAll:
        editor_.SelectAll();
        return true;
    case Command::Copy:
        // When there is nothing to copy, the key is not consumed and goes on to the next link; the
        // other commands below work the same way.
        if (!editor_.CanCopy()) return false;
        editor_.CopyToClipboard();
        return true;
    case Command::Cut:
        if (!editor_.CanCut()) return false;
        editor_.CutToClipboard();
        return true;
    case Command::Paste:
        if (!editor_.CanPaste()) return false;
        editor_.PasteFromClipboard();
        return true;
    case Command::Undo:
        if (!editor_.CanUndo()) return false;
        editor_.Undo();
        return true;
    case Command::Redo:
        if (!editor_.CanRedo()) return false;
        editor_.Redo();
        return true;
    }
    // Reached only by a value outside the six commands.
    return false;
}

} // namespace editor
