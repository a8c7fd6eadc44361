// TCustomQzHexEditor: the editing operations, which apply the editor's checks and hand each change
// to the document, and the one reaction to every change the document reports.
#include <algorithm>
#include <span>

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

editor::CaretPlan PlanOf(platform::GridCoord cell)
{
    return {cell.col, cell.row};
}

std::span<const uint8_t> BytesOf(const uint8_t* buffer, int32_t size)
{
    return size > 0 ? std::span(buffer, static_cast<size_t>(size)) : std::span<const uint8_t>();
}

} // namespace

bool TCustomQzHexEditor::SizeChangeAllowed(TQzHUndoKind kind, int32_t count,
                                           int32_t replacedCount) const
{
    return !modes_.noSizeChange || !ChangesSize(kind, count, replacedCount);
}

bool TCustomQzHexEditor::PrepareChange(TQzHUndoKind kind, int32_t offset, int32_t count,
                                       int32_t replacedCount, std::string_view description)
{
    if (!SizeChangeAllowed(kind, count, replacedCount) ||
        !document_.Record(kind, offset, count, replacedCount, description))
        return false;
    // The bookmarks behind a removed range move down with it; the caller's primitives move no
    // bookmark.
    if (kind == ukRemoveData) AdjustBookmarks(offset + count, -count);
    return true;
}

void TCustomQzHexEditor::ChangeByte(uint8_t oldValue, uint8_t newValue, int32_t offset, int32_t row,
                                    std::string_view description)
{
    if (oldValue == newValue) return;
    document_.Apply({ukChangeByte, offset, 1, std::span(&newValue, 1), description,
                     editor::CaretPlan{-1, row}, !InsertMode()});
}

editor::SelectionRange TCustomQzHexEditor::SelectedRange() const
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
    return range;
}

editor::SelectionRange TCustomQzHexEditor::GetSelectionRange()
{
    const editor::SelectionRange range = SelectedRange();
    document_.CutMarks(range.start);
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
    const int32_t count = range.end - range.start;
    if (!SizeChangeAllowed(ukRemoveData, count, 0)) return;
    document_.Apply({ukRemoveData, range.start, count, {}, description, PlanOf(range.cell)});
}

void TCustomQzHexEditor::InsertBuffer(const uint8_t* buffer, int32_t size, int32_t offset,
                                      std::string_view description)
{
    document_.CheckInsertion(buffer, size, offset);
    if (!SizeChangeAllowed(ukInsertBuffer, size, 0)) return;
    document_.Apply(
        {ukInsertBuffer, offset, 0, BytesOf(buffer, size), description, PlanOf(CurrentCell())});
}

void TCustomQzHexEditor::AppendBuffer(const uint8_t* buffer, int32_t size,
                                      std::string_view description)
{
    if (buffer == nullptr || size <= 0 || !SizeChangeAllowed(ukAppendBuffer, size, 0)) return;
    document_.Apply(
        {ukAppendBuffer, DataSize(), 0, BytesOf(buffer, size), description, PlanOf(CurrentCell())});
}

void TCustomQzHexEditor::ReplaceSelection(const uint8_t* buffer, int32_t size,
                                          std::string_view description)
{
    if (!HasSelection()) {
        InsertBuffer(buffer, size, SelectionStart(), description);
        return;
    }
    document_.CheckInsertion(buffer, size, selection_.Start());
    if (modes_.noSizeChange) FitSelectionToSize(size);
    const int32_t replaced = SelectionLength();
    if (!SizeChangeAllowed(ukReplaceSelection, size, replaced)) return;
    const editor::SelectionRange range = SelectedRange();
    document_.Apply({ukReplaceSelection, range.start, replaced, BytesOf(buffer, size), description,
                     PlanOf(range.cell)});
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

// ---- The reaction to the document's changes.

void TCustomQzHexEditor::DocumentChanged(const editor::DocumentChange& change)
{
    using Cause = editor::DocumentChange::Cause;
    switch (change.cause) {
    case Cause::Reset:
        ShowNewDocument();
        break;
    case Cause::Primitive:
        // A primitive fires nothing.
        ShowPrimitiveChange(change);
        return;
    case Cause::Edit:
        ShowEdit(change);
        break;
    case Cause::Undo:
    case Cause::Redo:
        ShowReplay(change);
        RestoreView(change);
        break;
    }
    Changed();
}

editor::ViewState TCustomQzHexEditor::CurrentViewState() const
{
    editor::ViewState state;
    const editor::CellOffset cell = OffsetAtCell(Col(), Row());
    // The column, not InCharPane: on empty data the caret may still stand in the character pane.
    if (cell.inCharPane)
        state.caretFlags |= kUndoCharPane;
    else if (Col() != CellAtOffset(cell.offset, false).col)
        state.caretFlags |= kUndoSecondDigit;
    if (modes_.insert) state.caretFlags |= kUndoInsertMode;
    state.caretOffset = cell.offset;
    state.translation = Translation();
    state.selection =
        editor::SelectionState{selection_.Start(), selection_.End(), selection_.Anchor()};
    state.bookmarks = bookmarks_.Entries();
    state.inserting = InsertMode();
    return state;
}

void TCustomQzHexEditor::ShowNewDocument()
{
    RecalcGrid();
    // Also clears the selection-extension flag. A move into empty data cancels nothing itself.
    CancelSelection(false);
    MoveCaretToFirstHexCell();
}

void TCustomQzHexEditor::ShowPrimitiveChange(const editor::DocumentChange& change)
{
    if (change.kind == ukRemoveData)
        ShowRemoval({change.plan.col, change.plan.row});
    else if (change.kind == ukInsertBuffer)
        RecalcGrid();
}

void TCustomQzHexEditor::ShowEdit(const editor::DocumentChange& change)
{
    const int32_t first = change.offset, last = change.offset + change.inserted - 1;
    // The pane the operation acted in: its cell's, whatever the caret's pane is now.
    const bool inCharPane = layout_.IsCharPaneColumn(change.plan.col);
    switch (change.kind) {
    case ukChangeByte:
        RepaintByte(change.offset, change.plan.row);
        return;
    case ukRemoveData:
        ShowRemoval({change.plan.col, change.plan.row});
        break;
    case ukInsertBuffer:
        RecalcGrid();
        // The new bytes end selected, the caret on the last.
        if (Enabled() && change.inserted > 0) {
            const platform::GridCoord cell = CellAtOffset(last, inCharPane);
            MoveCurrentCell(cell.col, cell.row);
            StoreSelection(first, first, last);
            Invalidate();
        }
        break;
    case ukAppendBuffer: {
        RecalcGrid();
        // The appended bytes end selected, the caret on the first.
        const platform::GridCoord cell = CellAtOffset(first, inCharPane);
        MoveCurrentCell(cell.col, cell.row);
        StoreSelection(first, first, last);
        Invalidate();
        break;
    }
    case ukReplaceSelection:
        RecalcGrid();
        ShowRemoval({change.plan.col, change.plan.row});
        // The new bytes end selected, anchored at the last, which the caret is on.
        if (change.inserted > 0) {
            const platform::GridCoord cell = CellAtOffset(last, inCharPane);
            MoveCurrentCell(cell.col, cell.row);
            StoreSelection(last, first, last);
        }
        Invalidate();
        break;
    default:
        break;
    }
    MoveBookmarksWith(change);
}

void TCustomQzHexEditor::ShowReplay(const editor::DocumentChange& change)
{
    const bool undo = change.cause == editor::DocumentChange::Cause::Undo;
    // No caret cell: the caret moves only when the data is now empty.
    constexpr platform::GridCoord kNoCell{-1, 0};
    switch (change.kind) {
    case ukRemoveData:
        undo ? RecalcGrid() : ShowRemoval(kNoCell);
        break;
    case ukInsertBuffer:
        undo ? ShowRemoval(kNoCell) : RecalcGrid();
        break;
    case ukReplaceSelection:
        RecalcGrid();
        ShowRemoval(kNoCell);
        break;
    case ukAppendBuffer:
        // The caret leaves the appended bytes' rows for its row's first cell.
        if (undo) MoveCurrentCell(2, Row());
        RecalcGrid();
        break;
    default:
        break;
    }
}

void TCustomQzHexEditor::ShowRemoval(platform::GridCoord cell)
{
    PlaceCaretAfterRemoval(cell.col, cell.row);
    RecalcGrid();
    CancelSelection(false);
    Invalidate();
}

void TCustomQzHexEditor::MoveBookmarksWith(const editor::DocumentChange& change)
{
    // Appended bytes lie behind every bookmark, even one on the append position.
    if (change.kind != ukAppendBuffer)
        AdjustBookmarks(change.offset + change.removed, change.inserted - change.removed);
    bookmarks_.ClearBeyond(DataSize());
}

void TCustomQzHexEditor::RestoreView(const editor::DocumentChange& change)
{
    const editor::ViewState& kept = *change.restored;
    // The mode goes first: it decides whether the append position, where the caret may have
    // stood, exists.
    SetInsertMode((kept.caretFlags & kUndoInsertMode) != 0);
    MoveCaretToRecordedCell(kept.caretFlags, kept.caretOffset);
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    if (kept.selection)
        StoreSelection(kept.selection->anchor, kept.selection->start, kept.selection->end);
    else
        CancelSelection(false);
    if (oldStart >= 0) InvalidateRange(oldStart, oldEnd);
    if (HasSelection()) InvalidateRange(selection_.Start(), selection_.End());
    SetTranslation(kept.translation);
    // Kept beside the step: the bytes alone cannot tell where a bookmark inside a removed or
    // replaced range stood, nor whether one was cleared.
    bookmarks_.Restore(kept.bookmarks);
    if (change.byteMark) SetByteModified(change.offset, *change.byteMark);
    if (change.cause == editor::DocumentChange::Cause::Undo && change.kind == ukChangeByte)
        InvalidateRange(change.offset, change.offset);
    else
        Invalidate();
}

void TCustomQzHexEditor::MoveCaretToRecordedCell(uint16_t flags, int32_t caretOffset)
{
    const bool charPane = (flags & kUndoCharPane) != 0;
    platform::GridCoord cell = CellAtOffset(caretOffset, charPane);
    if ((flags & kUndoSecondDigit) != 0) ++cell.col;
    MoveCurrentCell(cell.col, cell.row);
}

void TCustomQzHexEditor::RepaintByte(int32_t offset, int32_t row)
{
    const int32_t inRow = offset % BytesPerRow();
    InvalidateCell(2 * inRow + 2, row);
    InvalidateCell(2 * inRow + 3, row);
    InvalidateCell(layout_.FirstCharColumn() + inRow, row);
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
