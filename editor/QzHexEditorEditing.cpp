// TCustomQzHexEditor: the editing operations, which apply the guards and record an undo step
// before they change the data, and the primitives beneath them, which record nothing.
#include <algorithm>

#include "editor/QzHexEditor.h"

namespace {

bool ChangesSize(TQzHUndoKind kind, int32_t count, int32_t replacedCount)
{
    switch (kind) {
    case ukRemoveData:
    case ukInsertBuffer:
    case ukAppendBuffer:
    case ukInsertNibble:
    case ukDeleteNibble:
        return true;
    case ukReplaceSelection:
        return count != replacedCount;
    default:
        return false;
    }
}

} // namespace

bool TCustomQzHexEditor::PrepareChange(TQzHUndoKind kind, int32_t offset, int32_t count,
                                       int32_t replacedCount, std::string_view description)
{
    // Inserting and appending are the only changes that empty data admits.
    bool allowed = DataSize() > 0 || kind == ukInsertBuffer || kind == ukAppendBuffer;
    if (allowed && modes_.noSizeChange && ChangesSize(kind, count, replacedCount)) allowed = false;
    // On empty data a group step is admitted only over steps that exist.
    if (!allowed && kind == ukMultipleModification)
        allowed = count <= document_.UndoStorage().Count();
    if (!allowed) return false;
    document_.UndoStorage().AddStep(kind, offset, count, replacedCount, description,
                                    history_.Snapshot(kind, offset, count, replacedCount));
    // The bookmarks behind a removed range move down with it; the other kinds' operations move
    // theirs themselves.
    if (kind == ukRemoveData) AdjustBookmarks(offset + count, -count);
    document_.SetModified(true);
    return true;
}

void TCustomQzHexEditor::ChangeByte(uint8_t oldValue, uint8_t newValue, int32_t offset, int32_t row,
                                    std::string_view description)
{
    if (oldValue == newValue || !PrepareChange(ukChangeByte, offset, 1, 0, description)) return;
    SetByte(offset, newValue);
    if (!InsertMode()) document_.ModifiedBytes().Set(offset, true);
    const int32_t inRow = offset % BytesPerRow();
    InvalidateCell(2 * inRow + 2, row);
    InvalidateCell(2 * inRow + 3, row);
    InvalidateCell(layout_.FirstCharColumn() + inRow, row);
    Changed();
}

editor::SelectionRange TCustomQzHexEditor::GetSelectionRange()
{
    editor::SelectionRange range;
    if (HasSelection()) {
        range.start = selection_.Start();
        range.end = selection_.End() + 1;
        range.cell = CellAtOffset(range.start, InCharPane());
    } else {
        range.start = OffsetAtCell(Col(), Row()).offset;
        range.end = range.start + 1;
        range.cell = CurrentCell();
    }
    document_.ModifiedBytes().TruncateTo(range.start);
    return range;
}

void TCustomQzHexEditor::DeleteSelection(std::string_view description)
{
    editor::SelectionRange range = GetSelectionRange();
    const int32_t size = DataSize();
    // On the append position there is no byte at the caret: the last byte goes instead, as with
    // the Delete key there.
    if (range.end > size && size > 0) {
        range.start = size - 1;
        range.end = size;
    }
    if (!PrepareChange(ukRemoveData, range.start, range.end - range.start, 0, description)) return;
    RemoveRange(range.start, range.end, range.cell.col, range.cell.row);
    ClearBookmarksBeyondData();
    Changed();
}

void TCustomQzHexEditor::InsertBuffer(const uint8_t* buffer, int32_t size, int32_t offset,
                                      std::string_view description)
{
    document_.CheckInsertion(buffer, size, offset);
    const bool wasModified = Modified();
    if (!PrepareChange(ukInsertBuffer, offset, size, 0, description)) return;
    document_.InsertRecordedBytes(buffer, size, offset, wasModified);
    RecalcGrid();
    AdjustBookmarks(offset, size);
    document_.ModifiedBytes().TruncateTo(offset);
    if (Enabled() && size > 0) {
        const int32_t last = offset + size - 1;
        const platform::GridCoord cell = CellAtOffset(last, InCharPane());
        MoveCurrentCell(cell.col, cell.row);
        StoreSelection(offset, offset, last);
        Invalidate();
    }
    Changed();
}

void TCustomQzHexEditor::AppendBuffer(const uint8_t* buffer, int32_t size,
                                      std::string_view description)
{
    if (buffer == nullptr || size <= 0) return;
    const int32_t old = DataSize();
    const bool wasModified = Modified();
    if (!PrepareChange(ukAppendBuffer, old, size, 0, description)) return;
    document_.ModifiedBytes().TruncateTo(old);
    document_.InsertRecordedBytes(buffer, size, old, wasModified);
    RecalcGrid();
    const platform::GridCoord cell = CellAtOffset(old, InCharPane());
    MoveCurrentCell(cell.col, cell.row);
    StoreSelection(old, old, old + size - 1);
    Invalidate();
    Changed();
}

void TCustomQzHexEditor::ReplaceSelection(const uint8_t* buffer, int32_t size,
                                          std::string_view description)
{
    const bool inCharPane = InCharPane();
    if (!HasSelection()) {
        InsertBuffer(buffer, size, SelectionStart(), description);
        return;
    }
    document_.CheckInsertion(buffer, size, selection_.Start());
    if (modes_.noSizeChange) FitSelectionToSize(size);
    const int32_t replaced = SelectionLength();
    const bool wasModified = Modified();
    if (!PrepareChange(ukReplaceSelection, selection_.Start(), size, replaced, description)) return;
    const editor::SelectionRange range = GetSelectionRange();
    // The new bytes go in behind the old ones before those are removed, so that running out of
    // memory leaves the data as it was.
    document_.InsertRecordedBytes(buffer, size, range.end, wasModified);
    RecalcGrid();
    RemoveRange(range.start, range.end, range.cell.col, range.cell.row);
    AdjustBookmarks(range.start + replaced, size - replaced);
    ClearBookmarksBeyondData();
    document_.ModifiedBytes().TruncateTo(range.start);
    if (size > 0) {
        const int32_t last = range.start + size - 1;
        const platform::GridCoord cell = CellAtOffset(last, inCharPane);
        MoveCurrentCell(cell.col, cell.row);
        StoreSelection(last, range.start, last);
    }
    Invalidate();
    Changed();
}

void TCustomQzHexEditor::FitSelectionToSize(int32_t& size)
{
    const int32_t length = SelectionLength();
    if (size > length) {
        size = length;
    } else if (size > 0 && size < length) {
        const int32_t low = std::min(SelectionStart(), SelectionEnd());
        SetSelectionStart(low);
        SetSelectionEnd(low + size - 1);
    }
}

bool TCustomQzHexEditor::GroupUndoSteps(int32_t count, std::string_view description)
{
    return PrepareChange(ukMultipleModification, 0, count, 0, description);
}

void TCustomQzHexEditor::InsertBytes(const uint8_t* buffer, int32_t size, int32_t offset)
{
    document_.InsertBytes(buffer, size, offset);
    RecalcGrid();
}

void TCustomQzHexEditor::AppendBytes(const uint8_t* buffer, int32_t size)
{
    InsertBytes(buffer, size, DataSize());
}

void TCustomQzHexEditor::RemoveRange(int32_t start, int32_t end, int32_t col, int32_t row)
{
    document_.RemoveBytes(start, end);
    PlaceCaretAfterRemoval(col, row);
    RecalcGrid();
    CancelSelection(false);
    Invalidate();
}

void TCustomQzHexEditor::PlaceCaretAfterRemoval(int32_t col, int32_t row)
{
    const bool charPane = layout_.IsCharPaneColumn(col);
    const int32_t size = DataSize();
    if (size == 0) {
        MoveCurrentCell(charPane ? layout_.FirstCharColumn() : 2, 2);
    } else if (OffsetAtCell(col, row).offset >= size) {
        const platform::GridCoord last = CellAtOffset(InsertMode() ? size : size - 1, charPane);
        MoveCurrentCell(last.col, last.row);
    } else if (col >= 0) {
        MoveCurrentCell(col, row);
    }
}
