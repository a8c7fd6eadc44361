// TCustomQzHexEditor: what it reacts to: its construction and window, the input it hands to the
// input chain, the cell selection check, painting and focus, and the document's notifications.
// These are reached through the control's and the document view's virtual handlers; they call
// the editor's operations (QzHexEditor.cpp).
#include "editor/QzHexEditor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/Painter.h"
#include "editor/input/GridInput.h"
#include "editor/input/KeyCommands.h"
#include "editor/input/MouseSelection.h"
#include "editor/input/TypingKeys.h"

using namespace platform;

namespace {

// Sets a flag for its lifetime.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

// ---- Construction, the window's creation and the font.

TCustomQzHexEditor::TCustomQzHexEditor()
    : offsetFormat_(TOffsetFormatRecord::Parse(kDefaultOffsetFormat)), colors_([this] {
          SetColor(colors_.Background());
          Invalidate();
      })
{
    SetThumbTracking(true);
    SetBorder(platform::BorderStyle::Single);
    SetPointer(platform::PointerShape::IBeam);
    SetDoubleBuffered(true);
    SetColor(colors_.Background());
    platform::Font font = Font();
    font.name = "Courier New";
    font.size = 11;
    SetFont(font);
    SetColCount(layout_.ColumnCount());
    SetRowCount(3);
    SetFixedCols(2);
    SetFixedRows(2);
    SetDefaultColWidth(0);
    SetDefaultRowHeight(0);
    InstallInput();
    document_.SetView(this);
}

// The window goes first, while every part its last messages may reach still exists.
TCustomQzHexEditor::~TCustomQzHexEditor()
{
    DestroyHandle();
}

void TCustomQzHexEditor::HandleCreated()
{
    CellGrid::HandleCreated();
    if (FileName() == kNoDocumentName)
        NewDocument("Untitled");
    else
        RecalcMetrics(); // measured without a window before: measure again on the real one
}

void TCustomQzHexEditor::FontChanged()
{
    CellGrid::FontChanged();
    if (!HandleAllocated()) return;
    RecalcMetrics();
    if (Focused()) RebuildCaret();
}

// ---- Input: every key, character, mouse and wheel event goes through the input chain.

void TCustomQzHexEditor::InstallInput()
{
    auto keys = std::make_unique<editor::KeyCommands>(*this, inputModel_);
    keyCommands_ = keys.get();
    inputChain_.Install(editor::InputRole::Keys, std::move(keys));
    inputChain_.Install(editor::InputRole::Typing,
                        std::make_unique<editor::TypingKeys>(*this, inputModel_));
    inputChain_.Install(editor::InputRole::MouseSelection,
                        std::make_unique<editor::MouseSelection>(*this, inputModel_, dragCheck_));
    inputChain_.Install(editor::InputRole::Grid, std::make_unique<editor::GridInput>(*this));
}

bool TCustomQzHexEditor::Navigate(ShiftState shift, KeyCode key)
{
    return keyCommands_->Navigate(shift, key);
}

void TCustomQzHexEditor::EnableShortcuts(editor::ClipboardShortcuts& clipboard)
{
    keyCommands_->EnableShortcuts(clipboard);
}

void TCustomQzHexEditor::KeyDown(KeyCode& key, ShiftState shift)
{
    inputChain_.KeyDown(key, shift);
}

void TCustomQzHexEditor::KeyUp(KeyCode& key, ShiftState shift)
{
    if (!inputChain_.KeyUp(key, shift)) CellGrid::KeyUp(key, shift);
}

void TCustomQzHexEditor::KeyPress(char& key)
{
    if (OnKeyPress) OnKeyPress(*this, key);
    if (key != 0) inputChain_.KeyPress(key);
}

DialogKeys TCustomQzHexEditor::WantedDialogKeys() const
{
    return kWantArrows | kWantAllKeys | kWantChars | (modes_.wantTabs ? kWantTab : 0);
}

void TCustomQzHexEditor::TopLeftChanged()
{
    CellGrid::TopLeftChanged();
    if (OnTopLeftChanged) OnTopLeftChanged(*this);
}

void TCustomQzHexEditor::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    inputChain_.MouseDown(button, shift, x, y);
}

void TCustomQzHexEditor::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    inputChain_.MouseMove(shift, x, y);
}

void TCustomQzHexEditor::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    inputChain_.MouseUp(button, shift, x, y);
}

bool TCustomQzHexEditor::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    return inputChain_.MouseWheel(shift, delta, point);
}

bool TCustomQzHexEditor::MouseWheelDown(ShiftState shift, Point point)
{
    return inputChain_.MouseWheelDown(shift, point);
}

bool TCustomQzHexEditor::MouseWheelUp(ShiftState shift, Point point)
{
    return inputChain_.MouseWheelUp(shift, point);
}

void TCustomQzHexEditor::Timer(uint32_t id)
{
    inputChain_.Timer(id);
}

void TCustomQzHexEditor::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    inputChain_.Scroll(bar, code, position);
}

// ---- The cell selection check that decides which cell the caret may occupy.

void TCustomQzHexEditor::MoveCaretToFirstHexCell()
{
    MoveCurrentCell(2, 2);
}

bool TCustomQzHexEditor::SelectCell(int32_t col, int32_t row)
{
    if (DataSize() < 1) return row == 2 && (col == 2 || col == layout_.FirstCharColumn());
    if (!CellGrid::SelectCell(col, row)) return false;
    // A move that the rules below make themselves (to the cell they redirect to) passes them
    // unchecked, but repaints, selects and places the caret like any other.
    if (!inSelectCell_) {
        FlagScope guard(inSelectCell_);
        if (!AcceptCaretMove(col, row)) return false;
    }
    InvalidateCaretMarks(Col(), Row());
    InvalidateCaretMarks(col, row);
    if (ShowRuler()) InvalidateBlock(0, 0, ColCount() - 1, 1);

    const int32_t target = OffsetAtCell(col, row).offset;
    if (!selection_.Extension())
        CancelSelection(true);
    else if (InsertMode())
        ExtendSelectionInInsertMode(target, col);
    else
        ExtendSelection(Col(), Row(), row, col);

    caret_.PlaceOnCell(col, row);
    return true;
}

bool TCustomQzHexEditor::AcceptCaretMove(int32_t col, int32_t row)
{
    const platform::ShiftState shift = CurrentShiftState();
    // The selecting state's last move runs from the release, when the button is already up: it
    // still belongs to the press.
    const bool leftButton = (shift & platform::kShiftLeftButton) != 0 || Selecting();
    if ((shift & platform::kShiftShift) == 0 && !leftButton) CancelSelection(true);

    const int32_t target = OffsetAtCell(col, row).offset;
    const int32_t size = DataSize();
    const bool firstCellOfByte = layout_.IsCharPaneColumn(col) || col % 2 == 0;
    const bool acceptable = target < size || (InsertMode() && target == size && firstCellOfByte);
    if (acceptable && col == layout_.SeparatorColumn()) {
        if (leftButton) MoveCurrentCell(std::max(2, col - 1), row);
        return false;
    }
    if (!acceptable) {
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
    if (selection_.Origin() < 0) selection_.SetOrigin(OffsetAtCell(Col(), Row()).offset);
    const int32_t origin = selection_.Origin();
    const bool afterSecondDigit =
        target >= origin && !layout_.IsCharPaneColumn(Col()) && col % 2 == 1;
    const int32_t gap = target + (afterSecondDigit ? 1 : 0);
    if (gap == origin) {
        CancelSelection(true);
        selection_.SetOrigin(gap);
    } else if (origin >= gap) {
        SelectRange(origin - 1, gap);
    } else {
        SelectRange(origin, gap - 1);
    }
    selection_.SetExtension(true);
}

// ---- Painting, handed to an editor::Painter, and the caret across focus changes and resizes.

void TCustomQzHexEditor::Paint(platform::Canvas& canvas, const platform::Rect& updateRect)
{
    editor::Painter(View(), caret_, canvas, dropMarkerCell_).Paint(updateRect);
}

editor::ViewModel TCustomQzHexEditor::View() const
{
    // The rows in view, the last one partly shown included.
    const int64_t first = std::min<int64_t>(layout_.RowStartOffset(TopRow()), DataSize());
    const int64_t end =
        std::min<int64_t>(first + int64_t{VisibleRowCount() + 1} * BytesPerRow(), DataSize());
    std::vector<uint8_t> visible(static_cast<size_t>(end - first));
    document_.ReadBytes(visible.data(), static_cast<int32_t>(first),
                        static_cast<int32_t>(end - first));
    return editor::ViewModel{
        .grid = *this,
        .layout = layout_,
        .colors = colors_,
        .font = Font(),
        .background = Color(),
        .focused = Focused(),
        .caretCell = CurrentCell(),
        .document = document_,
        .dataSize = DataSize(),
        .visibleFirst = static_cast<int32_t>(first),
        .visibleBytes = std::move(visible),
        .modifiedBytes = document_.ModifiedBytes(),
        .marksChangedBytes = !InsertMode(),
        .selection = selection_,
        .bookmarks = bookmarks_.Entries(),
        .bookmarkIcons = bookmarkIcons_.Images(),
        .offsetText = [this](uint32_t offset) { return GetOffsetText(offset); },
        .options = options_,
    };
}

void TCustomQzHexEditor::FocusGained()
{
    CellGrid::FocusGained();
    RebuildCaret();
    PlaceCaretOnItsCell();
    Invalidate();
}

// The repaint lets HideSelection and GraySelectionIfNotFocused take effect.
void TCustomQzHexEditor::FocusLost()
{
    CellGrid::FocusLost();
    caret_.Destroy();
    selection_.SetExtension(false);
    Invalidate();
}

void TCustomQzHexEditor::Resize()
{
    PostMessageToSelf(kPlaceCaretMessage, kPlaceCaretMessageParam,
                      static_cast<intptr_t>(kPlaceCaretMessageParam));
    CellGrid::Resize();
}

bool TCustomQzHexEditor::CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                                       intptr_t& result)
{
    if (message != kPlaceCaretMessage)
        return CellGrid::CustomMessage(message, wParam, lParam, result);
    if (wParam == kPlaceCaretMessageParam) PlaceCaretOnItsCell();
    result = 0;
    return true;
}

// ---- The one reaction to the document's changes.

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
    const bool newBytes = change.inserted > 0;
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
        // The caret on the last new byte; a disabled control keeps its caret and selection.
        if (Enabled() && newBytes) SelectNewBytes(first, last, last, first, inCharPane);
        break;
    case ukAppendBuffer:
        RecalcGrid();
        // The caret on the first appended byte.
        SelectNewBytes(first, last, first, first, inCharPane);
        break;
    case ukReplaceSelection:
        RecalcGrid();
        ShowRemoval({change.plan.col, change.plan.row});
        // Anchored at the last new byte, which the caret is on.
        if (newBytes)
            SelectNewBytes(first, last, last, last, inCharPane);
        else
            Invalidate();
        break;
    default:
        break;
    }
    MoveBookmarksWith(change);
}

void TCustomQzHexEditor::SelectNewBytes(int32_t first, int32_t last, int32_t caretOffset,
                                        int32_t anchor, bool inCharPane)
{
    const platform::GridCoord cell = CellAtOffset(caretOffset, inCharPane);
    MoveCurrentCell(cell.col, cell.row);
    StoreSelection(anchor, first, last);
    Invalidate();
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
