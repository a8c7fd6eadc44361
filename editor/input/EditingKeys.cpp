#include "editor/input/EditingKeys.h"

#include "editor/QzHexEditor.h"

using namespace platform;

namespace editor {

bool EditingKeys::KeyDown(KeyCode& key, ShiftState shift)
{
    switch (key) {
    case kKeyInsert:
        key = 0;
        editor_.SetInsertMode(!model_.Inserting());
        return true;
    case kKeyBack:
        if (!model_.Inserting() || model_.modes.readOnlyView) {
            key = kKeyLeft;
            break;
        }
        key = 0;
        Backspace();
        return PassConsumedKey(key, shift);
    case kKeyDelete:
        if (model_.modes.readOnlyView) break;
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
    if (model_.selection.Length() > 0)
        editor_.DeleteSelection();
    else
        RemoveByte(true);
}

void EditingKeys::Delete(ShiftState shift)
{
    if (shift == kShiftCtrl || (model_.selection.Exists() && model_.Inserting()))
        editor_.DeleteSelection();
    else if (model_.Inserting())
        RemoveByte(false);
}

void EditingKeys::RemoveByte(bool backspace)
{
    const int32_t pos = model_.CaretOffset();
    if (!backspace) {
        if (pos != model_.DataSize() && RemoveOneByte(pos)) editor_.Changed();
        return;
    }
    // The caret's own cell may be the append position, which CaretOffset clamps away.
    const int32_t p =
        model_.Inserting() && !model_.selection.Exists() ? model_.CaretCell().offset : pos;
    if (p == 0 || !RemoveOneByte(p - 1)) return;
    if (p == pos)
        editor_.Seek(p - 1, 0);
    else if (model_.grid.Col() + 1 < model_.grid.ColCount())
        editor_.MoveCurrentCell(model_.grid.Col() + 1, model_.grid.Row());
    editor_.Changed();
}

bool EditingKeys::RemoveOneByte(int32_t offset)
{
    if (!editor_.PrepareChange(ukRemoveData, offset, 1, 0)) return false;
    editor_.RemoveRange(offset, offset + 1, model_.grid.Col(), model_.grid.Row());
    return true;
}

} // namespace editor
