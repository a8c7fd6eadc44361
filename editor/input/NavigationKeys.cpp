/*
 * Turns a key and its modifier state into a caret move, a pane switch, the arming of the selection
 * extension or a bookmark action. KeyDown calls Navigate, which may first cancel the selection,
 * then looks the key up in kBindings and hands the command and its index to Run. Run dispatches to
 * one helper per kind of move. The helpers read the caret, sizes and layout from model_ and change
 * nothing themselves: every move ends in MoveTo, and every other change is a call on editor_. A
 * handled key is zeroed.
 */
#include "editor/input/NavigationKeys.h"

#include "editor/QzHexEditor.h"
#include "editor/input/KeyBinding.h"

#include <algorithm>

using namespace platform;

// Defined here so the command list stays private to this file; the bookmark commands take their
// digit from the binding's index.
enum class editor::NavigationKeys::Command : uint8_t {
    SwitchPane,
    ArmSelection,
    PageUp,
    ViewTop,
    PageDown,
    ViewBottom,
    RowEnd,
    DataEnd,
    RowStart,
    DataStart,
    Left,
    Right,
    LastColumn,
    Up,
    Down,
    // Consumes the key and does nothing (Ctrl+Up, Ctrl+Down).
    Stay,
    SetBookmark,
    JumpToBookmark,
};

namespace {

// Rows and columns before these hold no bytes.
constexpr int32_t kFirstDataRow = 2;
constexpr int32_t kFirstHexColumn = 2;

using Command = editor::NavigationKeys::Command;
constexpr ShiftState kCtrlShift = kShiftCtrl | kShiftShift;

// Where a key has a binding with Ctrl and one without, the two look only at Ctrl: Shift and Alt
// may be held with either.
constexpr editor::KeyBinding<Command> kBindings[] = {
    {Command::SwitchPane, kKeyTab, static_cast<ShiftState>(~kShiftShift), 0},
    {Command::SwitchPane, 'T', kShiftCtrl, kShiftCtrl},
    // Shift, with or without Ctrl, arms the selection extension.
    {Command::ArmSelection, kKeyShift, static_cast<ShiftState>(~kShiftCtrl), kShiftShift},
    {Command::ViewTop, kKeyPrior, kShiftCtrl, kShiftCtrl},
    {Command::PageUp, kKeyPrior, kShiftCtrl, 0},
    {Command::ViewBottom, kKeyNext, kShiftCtrl, kShiftCtrl},
    {Command::PageDown, kKeyNext, kShiftCtrl, 0},
    {Command::DataEnd, kKeyEnd, kShiftCtrl, kShiftCtrl},
    {Command::RowEnd, kKeyEnd, kShiftCtrl, 0},
    {Command::DataStart, kKeyHome, kShiftCtrl, kShiftCtrl},
    {Command::RowStart, kKeyHome, kShiftCtrl, 0},
    // Ctrl+Left is not bound: it passes on.
    {Command::Left, kKeyLeft, kShiftCtrl, 0},
    {Command::LastColumn, kKeyRight, kShiftCtrl, kShiftCtrl},
    {Command::Right, kKeyRight, kShiftCtrl, 0},
    {Command::Stay, kKeyUp, kShiftCtrl, kShiftCtrl},
    {Command::Up, kKeyUp, kShiftCtrl, 0},
    {Command::Stay, kKeyDown, kShiftCtrl, kShiftCtrl},
    {Command::Down, kKeyDown, kShiftCtrl, 0},
    {Command::SetBookmark, '0', kCtrlShift, kCtrlShift, 10},
    {Command::JumpToBookmark, '0', kCtrlShift, kShiftCtrl, 10},
};

} // namespace

namespace editor {

bool NavigationKeys::KeyDown(KeyCode& key, ShiftState shift)
{
    if (Navigate(shift, key)) {
        // Zeroed so that later links see no key.
        key = 0;
        return true;
    }
    // An unbound or declined key goes on to the next link with its code unchanged.
    return KeyInput::KeyDown(key, shift);
}

bool NavigationKeys::Navigate(ShiftState shift, KeyCode key)
{
    // In overwrite mode, a key with no modifiers other than the Shift key itself cancels the
    // selection before the lookup, even when no binding takes the key, as with a letter.
    if (shift == 0 && key != kKeyShift && !model_.Inserting()) editor_.CancelSelection(true);
    const auto bound = editor::FindBinding(kBindings, key, shift);
    // A command that declines, such as an unset bookmark, leaves the key to pass on.
    return bound && Run(bound->command, bound->index);
}

bool NavigationKeys::Run(Command command, int32_t index)
{
    switch (command) {
    case Command::SwitchPane:
        SwitchPane();
        break;
    case Command::ArmSelection:
        editor_.SetSelectionExtension(true);
        break;
    case Command::PageUp:
        PageUp(false);
        break;
    case Command::ViewTop:
        PageUp(true);
        break;
    case Command::PageDown:
        PageDown(false);
        break;
    case Command::ViewBottom:
        PageDown(true);
        break;
    case Command::RowEnd:
        End(false);
        break;
    case Command::DataEnd:
        End(true);
        break;
    case Command::RowStart:
        Home(false);
        break;
    case Command::DataStart:
        Home(true);
        break;
    case Command::Left:
        Left();
        break;
    case Command::Right:
        Right();
        break;
    case Command::LastColumn:
        // The grid's last column, on the caret's row.
        MoveTo(model_.grid.ColCount() - 1, model_.grid.Row());
        break;
    case Command::Up:
        // On row 2, the first data row, Up does nothing but still consumes the key.
        if (model_.grid.Row() - 1 >= kFirstDataRow)
            MoveTo(model_.grid.Col(), model_.grid.Row() - 1);
        break;
    case Command::Down:
        // Down likewise stops on the grid's last row.
        if (model_.grid.Row() + 1 < model_.grid.RowCount())
            MoveTo(model_.grid.Col(), model_.grid.Row() + 1);
        break;
    case Command::Stay:
        break;
    case Command::SetBookmark:
        ToggleBookmark(index);
        break;
    case Command::JumpToBookmark:
        // The only command whose result can be false.
        return JumpToBookmark(index);
    }
    return true;
}

void NavigationKeys::SwitchPane()
{
    // The column facing the caret in the other pane, never left of the first hex column.
    MoveTo(std::max(kFirstHexColumn, model_.layout.OtherPaneColumn(model_.grid.Col())),
           model_.grid.Row());
}

void NavigationKeys::PageUp(bool ctrl)
{
    const int32_t visible = model_.grid.VisibleRowCount();
    if (ctrl) {
        // Ctrl+Page Up jumps to the top visible row without scrolling.
        MoveTo(model_.grid.Col(), model_.grid.TopRow());
        return;
    }
    // With 10 visible rows, the caret on row 15 and the top row at 12, the caret goes to row 6 and
    // the top to row 3. Both move up by visible - 1, so the caret keeps its place on screen, and
    // neither goes above row 2.
    const int32_t row = std::max(kFirstDataRow, model_.grid.Row() - visible + 1);
    editor_.SetTopRowClamped(std::max(kFirstDataRow, model_.grid.TopRow() - visible + 1));
    MoveTo(model_.grid.Col(), row);
}

void NavigationKeys::PageDown(bool ctrl)
{
    const int32_t visible = model_.grid.VisibleRowCount();
    const int32_t lastRow = model_.grid.RowCount() - 1;
    if (ctrl) {
        // Ctrl+Page Down jumps to the bottom visible row, or to the last row when the view reaches
        // past it.
        MoveTo(model_.grid.Col(), std::min(lastRow, model_.grid.TopRow() + visible - 1));
        return;
    }
    const int32_t row = std::min(lastRow, model_.grid.Row() + visible - 1);
    // The top stops where the last page is full: with 30 rows, 10 visible and the top row at 15,
    // min(max(2, 20), 24) sets it to 20.
    editor_.SetTopRowClamped(std::min(std::max(kFirstDataRow, model_.grid.RowCount() - visible),
                                      model_.grid.TopRow() + visible - 1));
    MoveTo(model_.grid.Col(), row);
}

void NavigationKeys::End(bool ctrl)
{
    // The pane of the caret's column decides which of the byte's cells CellAtOffset returns.
    const bool charPane = model_.layout.IsCharPaneColumn(model_.grid.Col());
    if (ctrl) {
        const GridCoord cell = model_.layout.CellAtOffset(model_.LastPosition(), charPane);
        MoveTo(cell.col, cell.row);
        return;
    }
    // The offset of the last byte on the caret's row: on row 3 with 16 bytes per row, (3 - 2 + 1)
    // * 16 - 1 = 31.
    const int32_t rowLastByte =
        (model_.grid.Row() - kFirstDataRow + 1) * model_.layout.BytesPerRow() - 1;
    const GridCoord cell =
        model_.layout.CellAtOffset(std::min(rowLastByte, model_.LastPosition()), charPane);
    // In the hex pane the caret lands on the column after CellAtOffset's, the byte's second hex
    // column, as Left and Right also use it.
    MoveTo(charPane ? cell.col : cell.col + 1, cell.row);
}

void NavigationKeys::Home(bool ctrl)
{
    const int32_t col = model_.layout.IsCharPaneColumn(model_.grid.Col())
                            ? model_.layout.FirstCharColumn()
                            : kFirstHexColumn;
    // Ctrl+Home also goes to the first data row.
    MoveTo(col, ctrl ? kFirstDataRow : model_.grid.Row());
}

void NavigationKeys::Left()
{
    const int32_t col = model_.grid.Col();
    const editor::CellOffset at = model_.layout.OffsetAtCell(col, model_.grid.Row());
    // On an odd hex column, the second of a byte's two, Left only steps back to the byte's first
    // column.
    if (!at.inCharPane && col % 2 == 1) {
        MoveTo(col - 1, model_.grid.Row());
        return;
    }
    // At offset 0 there is no byte to the left.
    if (at.offset <= 0) return;
    const GridCoord cell = model_.layout.CellAtOffset(at.offset - 1, at.inCharPane);
    // Otherwise the caret goes to the previous byte, on its second hex column in the hex pane.
    MoveTo(at.inCharPane ? cell.col : cell.col + 1, cell.row);
}

void NavigationKeys::Right()
{
    const int32_t col = model_.grid.Col();
    const editor::CellOffset at = model_.layout.OffsetAtCell(col, model_.grid.Row());
    const int32_t size = model_.DataSize();
    if (at.inCharPane) {
        const GridCoord cell =
            model_.layout.CellAtOffset(std::min(at.offset + 1, model_.LastPosition()), true);
        MoveTo(cell.col, cell.row);
        return;
    }
    // From a byte's first hex column, Right steps to its second, but not at offset size, where no
    // byte stands.
    if (col % 2 == 0) {
        if (at.offset < size) MoveTo(col + 1, model_.grid.Row());
        return;
    }
    const int32_t next = at.offset + 1;
    // The next byte, or in insert mode the position just after the data: with 16 bytes and the
    // caret on offset 15, offset 16 is reached only while inserting.
    if (next < size || (next == size && model_.Inserting())) {
        const GridCoord cell = model_.layout.CellAtOffset(next, false);
        MoveTo(cell.col, cell.row);
    }
}

void NavigationKeys::ToggleBookmark(int32_t index)
{
    // The pane is the editor's: on empty data the caret counts as in the hex pane, whichever
    // column it stands on.
    const editor::CellOffset at = model_.CaretCell();
    editor_.SetBookmark(index, at.offset, model_.InCharPane());
}

bool NavigationKeys::JumpToBookmark(int32_t index)
{
    const editor::Bookmark bookmark = model_.bookmarks.Entries().at(index);
    // A negative offset marks an unset bookmark; false lets Ctrl+digit pass on.
    if (bookmark.offset < 0) return false;
    // Even when the bookmark is cleared below, the selection is cancelled and the key is consumed.
    editor_.CancelSelection(true);
    const int32_t size = model_.DataSize();
    // The same reach as Right: inside the data, or at its end while inserting.
    if (bookmark.offset < size || (bookmark.offset == size && model_.Inserting())) {
        const GridCoord cell = model_.layout.CellAtOffset(bookmark.offset, bookmark.inCharPane);
        MoveTo(cell.col, cell.row);
    } else {
        // Setting the same place again clears it.
        editor_.SetBookmark(index, bookmark.offset, bookmark.inCharPane);
    }
    return true;
}

void NavigationKeys::MoveTo(int32_t col, int32_t row)
{
    // The one way this class moves the caret, through the editor's MoveCurrentCell.
    editor_.MoveCurrentCell(col, row);
}

} // namespace editor
