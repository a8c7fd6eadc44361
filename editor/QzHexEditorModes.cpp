// TCustomQzHexEditor: the editing modes (insert or overwrite, and the switches that forbid
// size changes or any change).
#include "editor/QzHexEditor.h"

bool TCustomQzHexEditor::InsertMode() const
{
    return insertMode_ && allowInsertMode_ && !noSizeChange_ && !readOnlyView_;
}

void TCustomQzHexEditor::SetInsertMode(bool value)
{
    if (value == insertMode_ || !allowInsertMode_ || readOnlyView_ || noSizeChange_) return;
    const int32_t size = DataSize();
    const bool caretOnAppendPosition = OffsetAtCell(Col(), Row()).offset >= size;
    insertMode_ = value;
    if (caret_.Kind() == ckAuto && Focused()) RebuildCaret();
    if (size < 1) return;
    // The append position's row comes and goes.
    SetRowCount(layout_.RequiredRowCount(size, InsertMode()));
    if (!value && caretOnAppendPosition) SetSelectionStart(size - 1);
    // The map's flags mean nothing across a change of mode.
    document_.ModifiedBytes().Clear();
    Invalidate();
}

void TCustomQzHexEditor::SetAllowInsertMode(bool value)
{
    if (noSizeChange_ || readOnlyView_) {
        allowInsertMode_ = false;
        return;
    }
    if (!value && insertMode_) SetInsertMode(false);
    allowInsertMode_ = value;
}

void TCustomQzHexEditor::SetNoSizeChange(bool value)
{
    if (value == noSizeChange_) return;
    SetInsertMode(false);
    noSizeChange_ = value;
}
