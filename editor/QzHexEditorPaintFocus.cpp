// TCustomQzHexEditor: the caret across focus changes and resizes. The caret exists only while the
// editor has the focus; a resize places it again once the window has its new size.
#include "editor/QzHexEditor.h"

namespace {

// Where the caret waits while its cell is not in view.
constexpr int32_t kParkedCaret = -50;

} // namespace

void TCustomQzHexEditor::PlaceCaretOnItsCell()
{
    const platform::Rect rect = CellRect(Col(), Row());
    if (rect.IsEmpty())
        PlaceCaret(kParkedCaret, kParkedCaret);
    else
        PlaceCaret(rect.left, rect.top);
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
    HideCaret();
    DestroyCaret();
    ClearSelectionExtension();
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
