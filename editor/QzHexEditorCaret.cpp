// TCustomQzHexEditor: the system caret, shaped by CaretKind from a bitmap of one character cell.
#include "editor/QzHexEditor.h"

namespace {

constexpr int32_t kCaretBarThickness = 2;

} // namespace

void TCustomQzHexEditor::PlaceCaret(int32_t x, int32_t y)
{
    if (Focused()) SetCaretPos({x, y});
}

// White pixels invert the screen under the caret; black ones leave it.
void TCustomQzHexEditor::RebuildCaret()
{
    DestroyCaret();
    const int32_t width = layout_.CharWidth(), height = layout_.RowHeight() - 2;
    platform::Bitmap bitmap(width, height, platform::kBlack);
    const TQzHCaretKind shape = caretKind_ == ckAuto ? (insertMode_ ? ckLeft : ckFull) : caretKind_;
    if (shape == ckFull)
        bitmap.FillRectClipped({0, 0, width, height}, platform::kWhite);
    else if (shape == ckLeft)
        bitmap.FillRectClipped({0, 0, kCaretBarThickness, height}, platform::kWhite);
    else
        bitmap.FillRectClipped({0, height - kCaretBarThickness, width, height}, platform::kWhite);
    CreateCaret(bitmap);
    ShowCaret();
}
