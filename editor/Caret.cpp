// editor::Caret: the caret's shape and its place on the grid.
#include "editor/Caret.h"

namespace {

constexpr int32_t kCaretBarThickness = 2;
// Where the caret waits while its cell is not in view.
constexpr int32_t kParkedCaret = -50;

} // namespace

namespace editor {

platform::Bitmap Caret::Shape(TQzHCaretKind kind, bool insertFlag, int32_t charWidth,
                              int32_t rowHeight)
{
    const int32_t width = charWidth, height = rowHeight - 2;
    platform::Bitmap bitmap(width, height, platform::kBlack);
    const TQzHCaretKind shape = kind == ckAuto ? (insertFlag ? ckLeft : ckFull) : kind;
    if (shape == ckFull)
        bitmap.FillRectClipped({0, 0, width, height}, platform::kWhite);
    else if (shape == ckLeft)
        bitmap.FillRectClipped({0, 0, kCaretBarThickness, height}, platform::kWhite);
    else
        bitmap.FillRectClipped({0, height - kCaretBarThickness, width, height}, platform::kWhite);
    return bitmap;
}

void Caret::Rebuild(bool insertFlag)
{
    grid_.DestroyCaret();
    grid_.CreateCaret(Shape(kind_, insertFlag, layout_.CharWidth(), layout_.RowHeight()));
    grid_.ShowCaret();
}

void Caret::Destroy()
{
    grid_.HideCaret();
    grid_.DestroyCaret();
}

void Caret::Place(int32_t x, int32_t y)
{
    if (grid_.Focused()) grid_.SetCaretPos({x, y});
}

void Caret::PlaceOnCell(int32_t col, int32_t row)
{
    const platform::Rect rect = grid_.CellRect(col, row);
    if (rect.IsEmpty())
        Park();
    else
        Place(rect.left, rect.top);
}

void Caret::Park()
{
    Place(kParkedCaret, kParkedCaret);
}

} // namespace editor
