#include "editor/input/EditingKeys.h"

#include "editor/QzHexEditor.h"

using namespace platform;

namespace editor {

bool EditingKeys::KeyDown(KeyCode& key, ShiftState shift)
{
    switch (key) {
    case kKeyInsert:
        key = 0;
        editor_.SetInsertMode(!editor_.InsertMode());
        return true;
    case kKeyBack:
        if (!editor_.InsertMode() || editor_.ReadOnlyView()) {
            key = kKeyLeft;
            break;
        }
        key = 0;
        Backspace();
        return PassConsumedKey(key, shift);
    case kKeyDelete:
        if (editor_.ReadOnlyView()) break;
        key = 0;
        Delete(shift);
        return PassConsumedKey(key, shift);
    default:
        break;
    }
    return KeyInput::KeyDown(key, shift);
}

bool EditingKeys::PassConsumedKey(KeyCode& key, ShiftState shift)
{
    // Navigation still sees the key, as no key: without modifiers in overwrite mode that cancels
    // the selection.
    KeyInput::KeyDown(key, shift);
    return true;
}

void EditingKeys::Backspace()
{
    // A selection goes alone: the byte before it stays, as with Delete.
    if (editor_.SelectionLength() > 0)
        editor_.DeleteSelection();
    else
        RemoveByte(true);
}

void EditingKeys::Delete(ShiftState shift)
{
    if (shift == kShiftCtrl || (editor_.HasSelection() && editor_.InsertMode()))
        editor_.DeleteSelection();
    else if (editor_.InsertMode())
        RemoveByte(false);
}

void EditingKeys::RemoveByte(bool backspace)
{
    const int32_t pos = editor_.CaretOffset();
    if (!backspace) {
        if (pos != editor_.DataSize() && RemoveOneByte(pos)) editor_.Changed();
        return;
    }
    // The caret's own cell may be the append position, which CaretOffset clamps away.
    const int32_t p = editor_.InsertMode() && !editor_.HasSelection()
                          ? editor_.OffsetAtCell(editor_.Col(), editor_.Row()).offset
                          : pos;
    if (p == 0 || !RemoveOneByte(p - 1)) return;
    if (p == pos)
        editor_.Seek(p - 1, 0);
    else if (editor_.Col() + 1 < editor_.ColCount())
        editor_.MoveCurrentCell(editor_.Col() + 1, editor_.Row());
    editor_.Changed();
}

bool EditingKeys::RemoveOneByte(int32_t offset)
{
    if (!editor_.PrepareChange(ukRemoveData, offset, 1, 0)) return false;
    editor_.RemoveRange(offset, offset + 1, editor_.Col(), editor_.Row());
    return true;
}

} // namespace editor
