// TCustomQzHexEditor: the caret, the selection, the bookmarks and the cell selection check that
// decides which cell the caret may occupy.
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"

#include <algorithm>

namespace {

// Sets a flag for its lifetime.
class FlagScope {
public:
    // Sets the flag to true on entry and to false when the scope ends, including when an exception
    // leaves it. It does not restore an earlier value. It cannot be copied, so the flag is reset
    // only once.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

int32_t TCustomQzHexEditor::SelectionStart() const
{
    // With a selection this returns the anchor, which may be the higher offset; without one it
    // returns the caret's offset.
    return HasSelection() ? selection_.Anchor() : OffsetAtCell(Col(), Row()).offset;
}

void TCustomQzHexEditor::SetSelectionStart(int32_t offset)
{
    // Only offsets of existing bytes are accepted, so the append position cannot be set here.
    if (offset < 0 || offset >= DataSize()) throw EQzHException("Invalid selection start");
    CancelSelection(true);
    // The caret keeps its current pane.
    const platform::GridCoord cell = CellAtOffset(offset, layout_.IsCharPaneColumn(Col()));
    MoveCurrentCell(cell.col, cell.row);
}

int32_t TCustomQzHexEditor::SelectionEnd() const
{
    return HasSelection() ? selection_.OtherEnd() : OffsetAtCell(Col(), Row()).offset;
}

void TCustomQzHexEditor::SetSelectionEnd(int32_t offset)
{
    // -1 is accepted and only cancels the selection, leaving the caret where it is.
    if (offset < -1 || offset >= DataSize()) throw EQzHException("Invalid selection end");
    CancelSelection(true);
    if (offset < 0) return;
    const platform::GridCoord cell = CellAtOffset(offset, layout_.IsCharPaneColumn(Col()));
    // The selection runs from the caret's cell to the given offset. Arguments follow
    // ExtendSelection's order: the target row comes before the target column.
    ExtendSelection(Col(), Row(), cell.row, cell.col);
}

int32_t TCustomQzHexEditor::SelectionLength() const
{
    return selection_.Length();
}

void TCustomQzHexEditor::StoreSelection(int32_t anchor, int32_t start, int32_t end)
{
    // DataSize is passed so the store can keep the offsets in range.
    selection_.Store(anchor, start, end, DataSize());
}

void TCustomQzHexEditor::InvalidateSelectionChange(int32_t oldStart, int32_t oldEnd)
{
    // Only the rows between the old and new start, and between the old and new end, are repainted.
    // For example, 10..20 growing to 10..25 repaints the row of offset 10 and rows 20 through 25.
    // A negative offset means no selection, and that side is skipped.
    const int32_t start = selection_.Start(), end = selection_.End();
    if (oldStart >= 0 && start >= 0)
        InvalidateRange(std::min(oldStart, start), std::max(oldStart, start));
    if (oldEnd >= 0 && end >= 0) InvalidateRange(std::min(oldEnd, end), std::max(oldEnd, end));
}

void TCustomQzHexEditor::SelectRange(int32_t anchor, int32_t other)
{
    const bool hadSelection = HasSelection();
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    selection_.StoreRange(anchor, other, DataSize());
    // With no earlier selection there are no old ends to compare with, so the whole new range is
    // repainted if one was stored.
    if (!hadSelection) {
        if (HasSelection()) InvalidateRange(selection_.Start(), selection_.End());
    } else {
        InvalidateSelectionChange(oldStart, oldEnd);
    }
}

void TCustomQzHexEditor::ExtendSelection(int32_t fromCol, int32_t fromRow, int32_t toRow,
                                         int32_t toCol)
{
    const int32_t target = OffsetAtCell(toCol, toRow).offset;
    if (!HasSelection()) {
        // Without a selection, the anchor is the from cell's offset.
        selection_.StoreRange(OffsetAtCell(fromCol, fromRow).offset, target, DataSize());
        if (HasSelection()) InvalidateRange(selection_.Start(), selection_.End());
        return;
    }
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    // With a selection, the anchor stays and only the other end moves to the target.
    selection_.StoreRange(selection_.Anchor(), target, DataSize());
    InvalidateSelectionChange(oldStart, oldEnd);
}

void TCustomQzHexEditor::CancelSelection(bool repaint)
{
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    selection_.Cancel();
    // The old ends are read before Cancel clears them; a negative start means nothing was selected
    // and nothing is repainted.
    if (repaint && oldStart >= 0) InvalidateRange(oldStart, oldEnd);
}

void TCustomQzHexEditor::InvalidateRange(int32_t firstOffset, int32_t lastOffset)
{
    // Repaints whole rows from the first hex column to the last column, so both panes are covered.
    InvalidateBlock(2, RowAtOffset(firstOffset), ColCount() - 1, RowAtOffset(lastOffset));
}

void TCustomQzHexEditor::SelectAll()
{
    const int32_t size = DataSize();
    // An empty document has nothing to select.
    if (size < 1) return;
    // The caret moves before the range is stored.
    MoveCaretToLastPosition();
    SelectRange(0, size - 1);
}

int32_t TCustomQzHexEditor::Seek(int32_t offset, int32_t origin)
{
    const int32_t size = DataSize();
    // Returns -1 for empty data without moving the caret.
    if (size <= 0) return -1;
    // 32-bit wrap-around, as an offset added to a position.
    auto add = [](int32_t a, int32_t b) {
        // The sum wraps at 32 bits instead of overflowing as signed arithmetic.
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    };
    // Origin 0 is absolute, 1 is relative to the caret and 2 is relative to the last byte. Any
    // other origin keeps the caret's offset, which is then clamped and set again.
    int32_t target = CaretOffset();
    if (origin == 0)
        target = offset;
    else if (origin == 1)
        target = add(CaretOffset(), offset);
    else if (origin == 2)
        target = add(size - 1, offset);
    // For example, a caret at 5 with offset -10 and origin 1 gives -5, which is clamped to 0. With
    // size 100 and origin 2, offset 7 gives 106, which is clamped to 99.
    target = std::clamp(target, 0, size - 1);
    SetSelectionStart(target);
    return target;
}

void TCustomQzHexEditor::SetBookmark(int32_t index, int32_t offset, bool inCharPane)
{
    // Toggle sets the bookmark or clears it. The whole control is repainted because the mark shows
    // in both the gutter and a pane.
    bookmarks_.Toggle(index, offset, inCharPane);
    Invalidate();
}

void TCustomQzHexEditor::AdjustBookmarks(int32_t from, int32_t delta)
{
    // DataSize is passed so the adjusted bookmarks can be kept inside the data.
    bookmarks_.Adjust(from, delta, DataSize());
}

void TCustomQzHexEditor::MoveCaretToFirstHexCell()
{
    // Column 2, row 2 is the first byte's first hex digit, just past the fixed columns and rows.
    MoveCurrentCell(2, 2);
}

void TCustomQzHexEditor::MoveCaretToLastPosition()
{
    // The last position comes from the input model, and the caret keeps its pane.
    const platform::GridCoord last =
        CellAtOffset(inputModel_.LastPosition(), layout_.IsCharPaneColumn(Col()));
    MoveCurrentCell(last.col, last.row);
}

bool TCustomQzHexEditor::SelectCell(int32_t col, int32_t row)
{
    // With no data, only the first cell of row 2 in either pane is accepted, and nothing is
    // repainted or selected.
    if (DataSize() < 1) return row == 2 && (col == 2 || col == layout_.FirstCharColumn());
    if (!CellGrid::SelectCell(col, row)) return false;
    // A move that the rules below make themselves (to the cell they redirect to) passes them
    // unchecked, but repaints, selects and places the caret like any other.
    if (!inSelectCell_) {
        // The guard keeps inSelectCell_ set while AcceptCaretMove's redirecting MoveCurrentCell
        // calls come back into SelectCell.
        FlagScope guard(inSelectCell_);
        if (!AcceptCaretMove(col, row)) return false;
    }
    // Both the old and the new caret rows are repainted, in the mirrored cell of the other pane
    // and in the gutter.
    InvalidateCaretMarks(Col(), Row());
    InvalidateCaretMarks(col, row);
    // The ruler rows are repainted too when the ruler is shown.
    if (ShowRuler()) InvalidateBlock(0, 0, ColCount() - 1, 1);

    const int32_t target = OffsetAtCell(col, row).offset;
    // Without the extension flag any move drops the selection. In insert mode, extension works on
    // gaps between bytes; in overwrite mode it works on whole bytes.
    if (!selection_.Extension())
        CancelSelection(true);
    else if (InsertMode())
        ExtendSelectionInInsertMode(target, col);
    else
        ExtendSelection(Col(), Row(), row, col);

    // The caret is placed last, on the accepted cell.
    caret_.PlaceOnCell(col, row);
    return true;
}

bool TCustomQzHexEditor::AcceptCaretMove(int32_t col, int32_t row)
{
    const platform::ShiftState shift = CurrentShiftState();
    // The selecting state's last move runs from the release, when the button is already up: it
    // still belongs to the press.
    const bool leftButton = (shift & platform::kShiftLeftButton) != 0 || Selecting();
    // A move with neither Shift nor the left button cancels the selection.
    if ((shift & platform::kShiftShift) == 0 && !leftButton) CancelSelection(true);

    const int32_t target = OffsetAtCell(col, row).offset;
    const int32_t size = DataSize();
    // The first cell of a byte is any char pane column or an even hex column. For example, hex
    // column 3 is a second digit.
    const bool firstCellOfByte = layout_.IsCharPaneColumn(col) || col % 2 == 0;
    // Only existing bytes are acceptable, plus, in insert mode, the append position at offset ==
    // size on a byte's first cell.
    const bool acceptable = target < size || (InsertMode() && target == size && firstCellOfByte);
    // The separator column is never taken. A mouse move goes one column left, but not before
    // column 2; a key move is simply refused.
    if (acceptable && col == layout_.SeparatorColumn()) {
        if (leftButton) MoveCurrentCell(std::max(2, col - 1), row);
        return false;
    }
    if (!acceptable) {
        // A move past the data puts the caret on the last position instead, and the original move
        // is refused.
        MoveCaretToLastPosition();
        return false;
    }
    return true;
}

void TCustomQzHexEditor::InvalidateCaretMarks(int32_t col, int32_t row)
{
    InvalidateCell(OtherPaneColumn(col), row);
    InvalidateCell(0, row);
}

void TCustomQzHexEditor::ExtendSelectionInInsertMode(int32_t target, int32_t col)
{
    // The origin is set once, from the caret's offset, when the first extending move comes.
    if (selection_.Origin() < 0) selection_.SetOrigin(OffsetAtCell(Col(), Row()).offset);
    const int32_t origin = selection_.Origin();
    const bool afterSecondDigit =
        target >= origin && !layout_.IsCharPaneColumn(Col()) && col % 2 == 1;
    // The gap is the insertion point the target stands for. A hex second digit on or after the
    // origin counts as the gap after that byte. For example, with origin 10 and target 12 on a
    // second digit, the gap is 13 and bytes 10 to 12 are selected. With target 7, the gap is 7 and
    // bytes 7 to 9 are selected.
    const int32_t gap = target + (afterSecondDigit ? 1 : 0);
    // When the gap meets the origin, nothing is selected and the origin is kept.
    if (gap == origin) {
        CancelSelection(true);
        selection_.SetOrigin(gap);
    } else if (origin >= gap) {
        SelectRange(origin - 1, gap);
    } else {
        SelectRange(origin, gap - 1);
    }
    // The extension flag stays on, so the next move keeps extending from the same origin.
    selection_.SetExtension(true);
}
