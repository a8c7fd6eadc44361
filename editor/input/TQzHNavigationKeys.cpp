/*
 * Navigation link: KeyDown hands each key to Navigate, which moves the caret through
 * editor_.MoveCurrentCell. When Navigate acts, the key is zeroed and consumed; otherwise it passes
 * on. Data starts at row 2 and the hex pane at column 2. Each hex byte takes two columns, with its
 * first digit in an even column, and every move works through the editor's offset-to-cell
 * conversions. Bookmarks are read and set through the editor by digit index.
 */
#include "editor/input/TQzHNavigationKeys.h"

#include "editor/QzHexEditor.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr int32_t kFirstDataRow = 2;
constexpr int32_t kFirstHexColumn = 2;

bool IsDigitKey(KeyCode key)
{
    return key >= '0' && key <= '9';
}

} // namespace

bool TQzHNavigationKeys::KeyDown(KeyCode& key, ShiftState shift)
{
    if (Navigate(shift, key)) {
        key = 0;
        return true;
    }
    return TQzHInputController::KeyDown(key, shift);
}

bool TQzHNavigationKeys::Navigate(ShiftState shift, KeyCode key)
{
    // Any unmodified key except Shift itself clears the selection in overwrite mode, even a key
    // this link then passes on.
    if (shift == 0 && key != kKeyShift && !editor_.InsertMode()) editor_.CancelSelection(true);
    const bool ctrl = (shift & kShiftCtrl) != 0;
    const bool withShift = (shift & kShiftShift) != 0;
    switch (key) {
    case kKeyTab:
        // Tab is taken only plain or with Shift alone.
        if (shift != 0 && shift != kShiftShift) return false;
        SwitchPane();
        return true;
    case kKeyShift:
        // The Shift key's own press arms extension only with Shift, or Shift+Ctrl, held, so the
        // move that follows extends the selection.
        if (shift != kShiftShift && shift != (kShiftShift | kShiftCtrl)) return false;
        editor_.SetSelectionExtension(true);
        return true;
    case kKeyPrior:
        PageUp(ctrl);
        return true;
    case kKeyNext:
        PageDown(ctrl);
        return true;
    case kKeyEnd:
        End(ctrl);
        return true;
    case kKeyHome:
        Home(ctrl);
        return true;
    case kKeyLeft:
        // Ctrl+Left passes on, while Ctrl+Right jumps to the row's last column.
        if (ctrl) return false;
        Left();
        return true;
    case kKeyRight:
        if (ctrl)
            MoveTo(editor_.ColCount() - 1, editor_.Row());
        else
            Right();
        return true;
    case kKeyUp:
        // Up and Down are consumed even when Ctrl is held or the move would leave the data rows;
        // in those cases the caret stays.
        if (!ctrl && editor_.Row() - 1 >= kFirstDataRow) MoveTo(editor_.Col(), editor_.Row() - 1);
        return true;
    case kKeyDown:
        if (!ctrl && editor_.Row() + 1 < editor_.RowCount())
            MoveTo(editor_.Col(), editor_.Row() + 1);
        return true;
    case 'T':
        if (!ctrl) return false;
        SwitchPane();
        return true;
    default:
        break;
    }
    // Only Ctrl+digit gets past here, giving an index from 0 to 9.
    if (!IsDigitKey(key) || !ctrl) return false;
    const int32_t index = key - '0';
    if (withShift) {
        ToggleBookmark(index);
        return true;
    }
    return JumpToBookmark(index);
}

void TQzHNavigationKeys::SwitchPane()
{
    // The other pane's column is raised to at least column 2, the first hex column.
    MoveTo(std::max(kFirstHexColumn, editor_.OtherPaneColumn(editor_.Col())), editor_.Row());
}

void TQzHNavigationKeys::PageUp(bool ctrl)
{
    const int32_t visible = editor_.VisibleRowCount();
    if (ctrl) {
        MoveTo(editor_.Col(), editor_.TopRow());
        return;
    }
    // Caret and top row both move back visible-1 rows, clamped to row 2. Example: row 20 with 10
    // visible rows gives caret row 11.
    const int32_t row = std::max(kFirstDataRow, editor_.Row() - visible + 1);
    editor_.SetTopRowClamped(std::max(kFirstDataRow, editor_.TopRow() - visible + 1));
    MoveTo(editor_.Col(), row);
}

void TQzHNavigationKeys::PageDown(bool ctrl)
{
    const int32_t visible = editor_.VisibleRowCount();
    const int32_t lastRow = editor_.RowCount() - 1;
    if (ctrl) {
        MoveTo(editor_.Col(), std::min(lastRow, editor_.TopRow() + visible - 1));
        return;
    }
    const int32_t row = std::min(lastRow, editor_.Row() + visible - 1);
    // The top row cannot pass RowCount-visible, and never goes below 2. With 100 rows and 10
    // visible, the top row stops at 90.
    editor_.SetTopRowClamped(std::min(std::max(kFirstDataRow, editor_.RowCount() - visible),
                                      editor_.TopRow() + visible - 1));
    MoveTo(editor_.Col(), row);
}

void TQzHNavigationKeys::End(bool ctrl)
{
    const bool charPane = editor_.IsCharPaneColumn(editor_.Col());
    if (ctrl) {
        const GridCoord cell = editor_.CellAtOffset(LastPosition(), charPane);
        MoveTo(cell.col, cell.row);
        return;
    }
    // This is the offset of the caret row's last byte: row 3 with 16 bytes per row gives
    // (3-2+1)*16-1 = 31.
    const int32_t rowLastByte = (editor_.Row() - kFirstDataRow + 1) * editor_.BytesPerRow() - 1;
    const GridCoord cell = editor_.CellAtOffset(std::min(rowLastByte, LastPosition()), charPane);
    // In the hex pane the caret lands on the byte's second digit column.
    MoveTo(charPane ? cell.col : cell.col + 1, cell.row);
}

void TQzHNavigationKeys::Home(bool ctrl)
{
    const int32_t col =
        editor_.IsCharPaneColumn(editor_.Col()) ? editor_.FirstCharColumn() : kFirstHexColumn;
    MoveTo(col, ctrl ? kFirstDataRow : editor_.Row());
}

void TQzHNavigationKeys::Left()
{
    const int32_t col = editor_.Col();
    const TQzHCellOffset at = editor_.OffsetAtCell(col, editor_.Row());
    // From a second digit, the caret steps back to the same byte's first digit.
    if (!at.inCharPane && col % 2 == 1) {
        MoveTo(col - 1, editor_.Row());
        return;
    }
    // At offset 0 Left does nothing, but the key is still consumed.
    if (at.offset <= 0) return;
    const GridCoord cell = editor_.CellAtOffset(at.offset - 1, at.inCharPane);
    MoveTo(at.inCharPane ? cell.col : cell.col + 1, cell.row);
}

void TQzHNavigationKeys::Right()
{
    const int32_t col = editor_.Col();
    const TQzHCellOffset at = editor_.OffsetAtCell(col, editor_.Row());
    const int32_t size = editor_.DataSize();
    if (at.inCharPane) {
        // In the character pane the move is clamped to LastPosition, so at the end the caret
        // stays.
        const GridCoord cell = editor_.CellAtOffset(std::min(at.offset + 1, LastPosition()), true);
        MoveTo(cell.col, cell.row);
        return;
    }
    if (col % 2 == 0) {
        // First digit to second digit, only when the byte exists.
        if (at.offset < size) MoveTo(col + 1, editor_.Row());
        return;
    }
    const int32_t next = at.offset + 1;
    // Past the last byte only in insert mode, where offset == size is the append position.
    if (next < size || (next == size && editor_.InsertMode())) {
        const GridCoord cell = editor_.CellAtOffset(next, false);
        MoveTo(cell.col, cell.row);
    }
}

void TQzHNavigationKeys::ToggleBookmark(int32_t index)
{
    // The pane is the editor's: on empty data the caret counts as in the hex pane, whichever
    // column it stands on.
    const TQzHCellOffset at = editor_.OffsetAtCell(editor_.Col(), editor_.Row());
    editor_.SetBookmark(index, at.offset, editor_.InCharPane());
}

bool TQzHNavigationKeys::JumpToBookmark(int32_t index)
{
    const TQzHBookmark bookmark = editor_.Bookmark(index);
    // A negative offset means no bookmark, so the key passes on.
    if (bookmark.offset < 0) return false;
    editor_.CancelSelection(true);
    const int32_t size = editor_.DataSize();
    // The target is followed only while it lies within the data, or at its end in insert mode.
    if (bookmark.offset < size || (bookmark.offset == size && editor_.InsertMode())) {
        const GridCoord cell = editor_.CellAtOffset(bookmark.offset, bookmark.inCharPane);
        MoveTo(cell.col, cell.row);
    } else {
        // Setting the same place again clears it.
        editor_.SetBookmark(index, bookmark.offset, bookmark.inCharPane);
    }
    return true;
}

int32_t TQzHNavigationKeys::LastPosition() const
{
    const int32_t size = editor_.DataSize();
    // Example: with 10 bytes this is 9 in overwrite mode and 10 in insert mode; empty data gives
    // 0.
    return std::max(0, editor_.InsertMode() ? size : size - 1);
}

void TQzHNavigationKeys::MoveTo(int32_t col, int32_t row)
{
    editor_.MoveCurrentCell(col, row);
}
