// TCustomQzHexEditor: painting, handed to a editor::Painter, and the caret across focus changes and
// resizes. The caret exists only while the editor has the focus; a resize places it again once
// the window has its new size.
#include "editor/QzHexEditor.h"

#include "editor/Painter.h"

#include <algorithm>
#include <utility>
#include <vector>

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
        .bookmarkIcons = bookmarkIcons_,
        .offsetText = [this](uint32_t offset) { return GetOffsetText(offset); },
        .options = options_,
    };
}

void TCustomQzHexEditor::ShowDropMarker(platform::GridCoord cell)
{
    if (dropMarkerCell_ == cell) return;
    if (dropMarkerCell_) InvalidateCell(dropMarkerCell_->col, dropMarkerCell_->row);
    dropMarkerCell_ = cell;
    InvalidateCell(cell.col, cell.row);
}

void TCustomQzHexEditor::HideDropMarker()
{
    dropMarkerCell_.reset();
    Invalidate();
}

void TCustomQzHexEditor::PlaceCaret(int32_t x, int32_t y)
{
    caret_.Place(x, y);
}

// Shaped for CaretKind and the stored insert flag, which ckAuto follows.
void TCustomQzHexEditor::RebuildCaret()
{
    caret_.Rebuild(modes_.insert);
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
