// TCustomQzHexEditor: painting, handed to a editor::Painter, and the caret across focus changes and
// resizes. The caret exists only while the editor has the focus; a resize places it again once
// the window has its new size.
#include "editor/QzHexEditor.h"

#include "editor/Painter.h"

void TCustomQzHexEditor::Paint(platform::Canvas& canvas, const platform::Rect& updateRect)
{
    editor::Painter(View(), caret_, canvas, dropMarkerCell_).Paint(updateRect);
}

editor::ViewModel TCustomQzHexEditor::View() const
{
    return editor::ViewModel{
        .grid = *this,
        .layout = layout_,
        .colors = colors_,
        .font = Font(),
        .background = Color(),
        .focused = Focused(),
        .caretCell = CurrentCell(),
        .data = DataPointer(),
        .dataSize = DataSize(),
        .modifiedBytes = document_.ModifiedBytes(),
        .marksChangedBytes = !InsertMode(),
        .selection = selection_,
        .bookmarks = bookmarks_.Entries(),
        .bookmarkIcons = bookmarkIcons_,
        .offsetText = [this](uint32_t offset) { return GetOffsetText(offset); },
        .options = options_,
    };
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
