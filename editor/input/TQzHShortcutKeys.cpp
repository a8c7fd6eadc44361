/*
 * Shortcut link: KeyDown asks Handle to run the key's shortcut. When one ran, the key is zeroed
 * and consumed; otherwise it passes on. Handle needs the exact modifier set, and it runs an action
 * only when the editor's matching Can check allows it.
 */
#include "editor/input/TQzHShortcutKeys.h"

#include "editor/QzHexEditorEx.h"

using namespace platform;

bool TQzHShortcutKeys::KeyDown(KeyCode& key, ShiftState shift)
{
    if (Handle(shift, key)) {
        key = 0;
        return true;
    }
    return TQzHInputController::KeyDown(key, shift);
}

bool TQzHShortcutKeys::Handle(ShiftState shift, KeyCode key)
{
    // Only the low byte is compared, so codes that differ above 0xFF match the same letter.
    const auto letter = static_cast<uint8_t>(key & 0xFF);
    if (shift == kShiftCtrl && letter == 'A') {
        editor_.SelectAll();
        return true;
    }
    if (shift == kShiftCtrl && letter == 'C' && editor_.CanCopy()) {
        editor_.CopyToClipboard();
        return true;
    }
    if (shift == kShiftCtrl && letter == 'V' && editor_.CanPaste()) {
        editor_.PasteFromClipboard();
        return true;
    }
    if (shift == kShiftCtrl && letter == 'X' && editor_.CanCut()) {
        editor_.CutToClipboard();
        return true;
    }
    if (shift == kShiftCtrl && letter == 'Z' && editor_.CanUndo()) {
        editor_.Undo();
        return true;
    }
    if (shift == (kShiftCtrl | kShiftShift) && letter == 'Z' && editor_.CanRedo()) {
        editor_.Redo();
        return true;
    }
    return false;
}
