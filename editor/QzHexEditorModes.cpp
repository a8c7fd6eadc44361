// TCustomQzHexEditor: the editing modes (insert or overwrite, and the switches that forbid
// size changes or any change).
#include "editor/QzHexEditor.h"

void TCustomQzHexEditor::SetInsertMode(bool value)
{
    if (value == modes_.insert || !modes_.allowInsert || modes_.readOnlyView || modes_.noSizeChange)
        return;
    const int32_t size = DataSize();
    const bool caretOnAppendPosition = OffsetAtCell(Col(), Row()).offset >= size;
    modes_.insert = value;
    if (caret_.Kind() == ckAuto && Focused()) RebuildCaret();
    if (size < 1) return;
    // The append position's row comes and goes.
    SetRowCount(layout_.RequiredRowCount(size, InsertMode()));
    if (!value && caretOnAppendPosition) SetSelectionStart(size - 1);
    // The map's flags mean nothing across a change of mode.
    document_.ClearMarks();
    Invalidate();
}

void TCustomQzHexEditor::SetAllowInsertMode(bool value)
{
    if (modes_.noSizeChange || modes_.readOnlyView) {
        modes_.allowInsert = false;
        return;
    }
    if (!value && modes_.insert) SetInsertMode(false);
    modes_.allowInsert = value;
}

void TCustomQzHexEditor::SetNoSizeChange(bool value)
{
    if (value == modes_.noSizeChange) return;
    SetInsertMode(false);
    modes_.noSizeChange = value;
}
