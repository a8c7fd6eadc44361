/*
 * Runs the key map's commands for one key in two passes. KeyDown rewrites the key for the insert
 * and read-only modes and looks for an editing command. Insert returns at once, while Backspace
 * and Delete zero the key and go on. Navigate then applies the selection rule and looks the key up
 * again, and Run dispatches to the pane, bookmark, shortcut or caret code. Byte removal asks
 * PrepareChange before RemoveRange, so a refused change leaves the data and the caret as they
 * were.
 */
#include "editor/input/KeyCommands.h"

#include <algorithm>

#include "editor/QzHexEditor.h"

using namespace platform;

namespace editor {
namespace {

// Up, PageUp, Ctrl+Home and End's row arithmetic count data rows from here, and no move targets a
// row above it.
constexpr int32_t kFirstDataRow = 2;
// Hex bytes take two columns starting at an even one. Left and Right rely on that parity: the even
// column is a byte's first digit and the odd one its second.
constexpr int32_t kFirstHexColumn = 2;

} // namespace

bool KeyCommands::KeyDown(KeyCode& key, ShiftState shift)
{
    // The key is replaced in place before the lookup, so every later link sees the rewritten key,
    // not the one received.
    key = RewrittenKey(key, model_.Inserting(), model_.modes.readOnlyView);
    bool consumed = false;
    // IsEditingCommand filters what this lookup returns; any other result leaves the key unchanged
    // for navigation.
    const std::optional<BoundKey> editing = FindKeyCommand(key, shift, true, false);
    if (editing && IsEditingCommand(editing->command)) {
        switch (editing->command) {
        case KeyCommand::ToggleInsertMode:
            key = 0;
            editor_.SetInsertMode(!model_.Inserting());
            return true;
        case KeyCommand::Backspace:
            key = 0;
            Backspace();
            // consumed is remembered so that KeyDown still answers true even if no later link
            // consumes the now-zero key.
            consumed = true;
            break;
        default:
            // Delete in a read-only view goes on as it is.
            if (model_.modes.readOnlyView) break;
            key = 0;
            Delete(shift);
            consumed = true;
            break;
        }
    }
    // Navigation runs even with key 0 after Backspace or Delete, so its selection rule still sees
    // the press.
    if (Navigate(shift, key)) {
        key = 0;
        return true;
    }
    return KeyInput::KeyDown(key, shift) || consumed;
}

bool KeyCommands::Navigate(ShiftState shift, KeyCode key)
{
    // The selection may be cancelled even when no command then matches the key.
    if (CancelsSelection(key, shift, model_.Inserting())) editor_.CancelSelection(true);
    // RunShortcut dereferences clipboard_ without a check, so this lookup must not yield Copy, Cut
    // or Paste while clipboard_ is null.
    const std::optional<BoundKey> bound = FindKeyCommand(key, shift, false, clipboard_ != nullptr);
    return bound && Run(bound->command, bound->index);
}

bool KeyCommands::Run(KeyCommand command, int32_t index)
{
    switch (command) {
    case KeyCommand::SwitchPane:
        SwitchPane();
        return true;
    case KeyCommand::ArmSelection:
        editor_.SetSelectionExtension(true);
        return true;
    case KeyCommand::SetBookmark:
        ToggleBookmark(index);
        return true;
    case KeyCommand::JumpToBookmark:
        return JumpToBookmark(index);
    default:
        break;
    }
    // Any command not handled above and not a shortcut goes to MoveCaret. MoveCaret ignores
    // commands it does not know, and the key still counts as consumed.
    if (IsShortcut(command)) return RunShortcut(command);
    MoveCaret(command);
    return true;
}

void KeyCommands::MoveCaret(KeyCommand command)
{
    const int32_t col = model_.grid.Col(), row = model_.grid.Row();
    switch (command) {
    case KeyCommand::PageUp:
    case KeyCommand::ViewTop:
        // ViewTop reuses PageUp with ctrl set: the caret goes to the top visible row and nothing
        // scrolls.
        PageUp(command == KeyCommand::ViewTop);
        break;
    case KeyCommand::PageDown:
    case KeyCommand::ViewBottom:
        PageDown(command == KeyCommand::ViewBottom);
        break;
    case KeyCommand::RowEnd:
    case KeyCommand::DataEnd:
        End(command == KeyCommand::DataEnd);
        break;
    case KeyCommand::RowStart:
    case KeyCommand::DataStart:
        Home(command == KeyCommand::DataStart);
        break;
    case KeyCommand::Left:
        Left();
        break;
    case KeyCommand::Right:
        Right();
        break;
    case KeyCommand::LastColumn:
        MoveTo(model_.grid.ColCount() - 1, row);
        break;
    case KeyCommand::Up:
        // Up and Down do nothing at the first data row or at the grid's last row.
        if (row - 1 >= kFirstDataRow) MoveTo(col, row - 1);
        break;
    case KeyCommand::Down:
        if (row + 1 < model_.grid.RowCount()) MoveTo(col, row + 1);
        break;
    default:
        // Stay.
        break;
    }
}

bool KeyCommands::RunShortcut(KeyCommand command)
{
    switch (command) {
    case KeyCommand::SelectAll:
        editor_.SelectAll();
        return true;
    case KeyCommand::Copy:
        // A shortcut that cannot act now answers false, so the key passes on along the chain.
        if (!clipboard_->CanCopy()) return false;
        clipboard_->CopyToClipboard();
        return true;
    case KeyCommand::Cut:
        if (!clipboard_->CanCut()) return false;
        clipboard_->CutToClipboard();
        return true;
    case KeyCommand::Paste:
        return clipboard_->PasteIfOffered();
    case KeyCommand::Undo:
        if (!editor_.CanUndo()) return false;
        editor_.Undo();
        return true;
    case KeyCommand::Redo:
        if (!editor_.CanRedo()) return false;
        editor_.Redo();
        return true;
    default:
        return false;
    }
}

void KeyCommands::Backspace()
{
    // A selection goes alone: the byte before it stays, as with Delete.
    if (model_.selection.Length() > 0)
        editor_.DeleteSelection();
    else
        RemoveByte(true);
}

void KeyCommands::Delete(ShiftState shift)
{
    if (shift == kShiftCtrl || (model_.selection.Exists() && model_.Inserting()))
        editor_.DeleteSelection();
    else if (model_.Inserting())
        RemoveByte(false);
}

void KeyCommands::RemoveByte(bool backspace)
{
    const int32_t pos = model_.CaretOffset();
    if (!backspace) {
        // CaretOffset keeps pos below DataSize except on empty data, where 0 equals DataSize and
        // nothing is removed.
        if (pos != model_.DataSize() && RemoveOneByte(pos)) editor_.Changed();
        return;
    }
    // The caret's own cell may be the append position, which CaretOffset clamps away.
    const int32_t p =
        model_.Inserting() && !model_.selection.Exists() ? model_.CaretCell().offset : pos;
    if (p == 0 || !RemoveOneByte(p - 1)) return;
    // When p equals pos, the caret seeks to p - 1, the gap the removed byte left.
    if (p == pos)
        editor_.Seek(p - 1, 0);
    else if (model_.grid.Col() + 1 < model_.grid.ColCount())
        editor_.MoveCurrentCell(model_.grid.Col() + 1, model_.grid.Row());
    editor_.Changed();
}

bool KeyCommands::RemoveOneByte(int32_t offset)
{
    // A refused PrepareChange leaves the data untouched and answers false, so no Changed call
    // follows.
    if (!editor_.PrepareChange(ukRemoveData, offset, 1, 0)) return false;
    editor_.RemoveRange(offset, offset + 1, model_.grid.Col(), model_.grid.Row());
    return true;
}

void KeyCommands::SwitchPane()
{
    // max keeps the target at or after the first hex column, whatever OtherPaneColumn returns.
    MoveTo(std::max(kFirstHexColumn, model_.layout.OtherPaneColumn(model_.grid.Col())),
           model_.grid.Row());
}

void KeyCommands::PageUp(bool ctrl)
{
    const int32_t visible = model_.grid.VisibleRowCount();
    if (ctrl) {
        MoveTo(model_.grid.Col(), model_.grid.TopRow());
        return;
    }
    // Example: row 30, 10 visible rows, top row 25. The caret goes to row 21 and the top row to
    // 16, and neither goes below row 2.
    const int32_t row = std::max(kFirstDataRow, model_.grid.Row() - visible + 1);
    editor_.SetTopRowClamped(std::max(kFirstDataRow, model_.grid.TopRow() - visible + 1));
    MoveTo(model_.grid.Col(), row);
}

void KeyCommands::PageDown(bool ctrl)
{
    const int32_t visible = model_.grid.VisibleRowCount();
    const int32_t lastRow = model_.grid.RowCount() - 1;
    if (ctrl) {
        // Ctrl moves to the bottom visible row and does not scroll.
        MoveTo(model_.grid.Col(), std::min(lastRow, model_.grid.TopRow() + visible - 1));
        return;
    }
    const int32_t row = std::min(lastRow, model_.grid.Row() + visible - 1);
    // The top row stops where the last page fills the view. With 50 rows, 10 visible and top row
    // 45, the new top is min(40, 54) = 40.
    editor_.SetTopRowClamped(std::min(std::max(kFirstDataRow, model_.grid.RowCount() - visible),
                                      model_.grid.TopRow() + visible - 1));
    MoveTo(model_.grid.Col(), row);
}

void KeyCommands::End(bool ctrl)
{
    const bool charPane = model_.layout.IsCharPaneColumn(model_.grid.Col());
    if (ctrl) {
        const GridCoord cell = model_.layout.CellAtOffset(model_.LastPosition(), charPane);
        MoveTo(cell.col, cell.row);
        return;
    }
    // Example: 16 bytes per row, caret on row 3. The row's last byte is (3 - 2 + 1) * 16 - 1 = 31,
    // and LastPosition then limits it.
    const int32_t rowLastByte =
        (model_.grid.Row() - kFirstDataRow + 1) * model_.layout.BytesPerRow() - 1;
    const GridCoord cell =
        model_.layout.CellAtOffset(std::min(rowLastByte, model_.LastPosition()), charPane);
    // In the hex pane End lands on the byte's second column.
    MoveTo(charPane ? cell.col : cell.col + 1, cell.row);
}

void KeyCommands::Home(bool ctrl)
{
    const int32_t col = model_.layout.IsCharPaneColumn(model_.grid.Col())
                            ? model_.layout.FirstCharColumn()
                            : kFirstHexColumn;
    MoveTo(col, ctrl ? kFirstDataRow : model_.grid.Row());
}

void KeyCommands::Left()
{
    const int32_t col = model_.grid.Col();
    const editor::CellOffset at = model_.layout.OffsetAtCell(col, model_.grid.Row());
    // From a byte's second digit, Left first goes to its first digit on the same row.
    if (!at.inCharPane && col % 2 == 1) {
        MoveTo(col - 1, model_.grid.Row());
        return;
    }
    // At offset 0 Left stops. Otherwise it moves to the previous byte, onto its second column in
    // the hex pane.
    if (at.offset <= 0) return;
    const GridCoord cell = model_.layout.CellAtOffset(at.offset - 1, at.inCharPane);
    MoveTo(at.inCharPane ? cell.col : cell.col + 1, cell.row);
}

void KeyCommands::Right()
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
    // From a byte's first column, Right goes to its second, unless the caret stands on the append
    // position.
    if (col % 2 == 0) {
        if (at.offset < size) MoveTo(col + 1, model_.grid.Row());
        return;
    }
    const int32_t next = at.offset + 1;
    // From a byte's second column, Right reaches the next byte only inside the data, or at the
    // append position in insert mode.
    if (next < size || (next == size && model_.Inserting())) {
        const GridCoord cell = model_.layout.CellAtOffset(next, false);
        MoveTo(cell.col, cell.row);
    }
}

void KeyCommands::ToggleBookmark(int32_t index)
{
    // The pane is the editor's: on empty data the caret counts as in the hex pane, whichever
    // column it stands on.
    const editor::CellOffset at = model_.CaretCell();
    // The raw cell offset is stored, so a bookmark set on the append cell holds DataSize.
    editor_.SetBookmark(index, at.offset, model_.InCharPane());
}

bool KeyCommands::JumpToBookmark(int32_t index)
{
    // at throws for an index outside Entries. A negative offset marks the bookmark unset, and then
    // the key passes on.
    const editor::Bookmark bookmark = model_.bookmarks.Entries().at(index);
    if (bookmark.offset < 0) return false;
    // The selection is cancelled before checking whether the bookmark is still inside the data.
    editor_.CancelSelection(true);
    const int32_t size = model_.DataSize();
    if (bookmark.offset < size || (bookmark.offset == size && model_.Inserting())) {
        const GridCoord cell = model_.layout.CellAtOffset(bookmark.offset, bookmark.inCharPane);
        MoveTo(cell.col, cell.row);
    } else {
        // Setting the same place again clears it.
        editor_.SetBookmark(index, bookmark.offset, bookmark.inCharPane);
    }
    // A bookmark past the data, e.g. offset 10 after the data shrank to 8 bytes, is cleared rather
    // than followed, and the key still counts as consumed.
    return true;
}

void KeyCommands::MoveTo(int32_t col, int32_t row)
{
    editor_.MoveCurrentCell(col, row);
}

} // namespace editor
