// TCustomQzHexEditor: the paint passes over the ruler, the gutter and the data cells, the fills
// beyond the last column and row, and the 3D or grid-line edges of the gutter and the ruler.
#include "editor/QzHexEditor.h"

namespace {

using platform::AxisExtents;
using platform::Canvas;
using platform::Rect;

// The cells of one axis that a pass walks: from index first at pixel start while the pixel is
// below end, never past index last.
struct PassSpan {
    int32_t first = 0;
    int32_t last = 0;
    int32_t start = 0;
    int32_t end = 0;
};

// Calls paintCell (col, row, rect) for each cell of the pass that has pixels and meets both the
// update rectangle and the canvas's clipping region (the update region while a window paints).
template <typename PaintCell>
void WalkPass(const platform::CellGrid& grid, const Canvas& canvas, const Rect& updateRect,
              const PassSpan& cols, const PassSpan& rows, PaintCell paintCell)
{
    int32_t y = rows.start;
    for (int32_t row = rows.first; row <= rows.last && y < rows.end; ++row) {
        const int32_t height = grid.RowHeight(row);
        int32_t x = cols.start;
        for (int32_t col = cols.first; col <= cols.last && x < cols.end; ++col) {
            const int32_t width = grid.ColWidth(col);
            const Rect rect{x, y, x + width, y + height};
            if (!rect.IsEmpty() && rect.Intersects(updateRect) && canvas.RectVisible(rect))
                paintCell(col, row, rect);
            x += width;
        }
        y += height;
    }
}

void Fill(Canvas& canvas, const Rect& rect, TColor color)
{
    canvas.SetBrushColor(color);
    canvas.FillRect(rect);
}

// From (x1, y1) up to, not including, (x2, y2).
void Line(Canvas& canvas, TColor color, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    canvas.SetPenColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

const TColor kShadow = platform::SystemColor(platform::kColorBtnShadow);
const TColor kHighlight = platform::SystemColor(platform::kColorBtnHighlight);

} // namespace

void TCustomQzHexEditor::Paint(Canvas& canvas, const Rect& updateRect)
{
    // Cells that draw nothing (the spacer and separator columns, cells beyond the data) show the
    // background: the erase that a double-buffered paint of the window system does first.
    Fill(canvas, updateRect, Color());
    canvas.SetFont(Font());
    // Asked once: the window system answers it for the whole paint.
    const bool focused = Focused();
    const AxisExtents cols = HorizontalExtents();
    const AxisExtents rows = VerticalExtents();
    const PassSpan fixedCols{0, FixedCols() - 1, 0, cols.fixedBoundary};
    const PassSpan scrollingCols{LeftCol(), ColCount() - 1, cols.fixedBoundary, cols.gridBoundary};
    const PassSpan rulerRow{0, 0, 0, RowHeight(0)};
    const PassSpan scrollingRows{TopRow(), RowCount() - 1, rows.fixedBoundary, rows.gridBoundary};
    if (ShowRuler()) {
        WalkPass(*this, canvas, updateRect, fixedCols, rulerRow,
                 [&](int32_t, int32_t, const Rect& rect) {
                     Fill(canvas, rect, colors_.OffsetBackGround());
                 });
        WalkPass(
            *this, canvas, updateRect, scrollingCols, rulerRow,
            [&](int32_t col, int32_t, const Rect& rect) { PaintRulerCell(canvas, col, rect); });
    }
    WalkPass(*this, canvas, updateRect, fixedCols, scrollingRows,
             [&](int32_t col, int32_t row, const Rect& rect) {
                 PaintGutterPassCell(canvas, col, row, rect);
             });
    WalkPass(*this, canvas, updateRect, scrollingCols, scrollingRows,
             [&](int32_t col, int32_t row, const Rect& rect) {
                 PaintDataPassCell(canvas, col, row, rect, focused);
             });
    PaintBeyondCells(canvas, cols, rows);
    PaintGutterAndRulerEdges(canvas);
}

void TCustomQzHexEditor::PaintBeyondCells(Canvas& canvas, const AxisExtents& cols,
                                          const AxisExtents& rows)
{
    const int32_t clientWidth = ClientWidth(), clientHeight = ClientHeight();
    if (cols.gridBoundary < clientWidth) {
        Fill(canvas, Rect{cols.gridBoundary, 0, clientWidth, rows.gridBoundary},
             colors_.Background());
        Fill(canvas, Rect{cols.gridBoundary, 0, clientWidth, rows.fixedBoundary},
             colors_.OffsetBackGround());
    }
    if (rows.gridBoundary < clientHeight) {
        const int32_t gutterWidth = ColWidth(0);
        Fill(canvas, Rect{gutterWidth + 1, rows.gridBoundary, clientWidth, clientHeight},
             colors_.Background());
        Fill(canvas, Rect{0, rows.gridBoundary, gutterWidth, clientHeight},
             colors_.OffsetBackGround());
    }
}

void TCustomQzHexEditor::PaintGutterAndRulerEdges(Canvas& canvas)
{
    const int32_t gutterWidth = ColWidth(0);
    const int32_t rulerHeight = RowHeight(0) + RowHeight(1);
    const int32_t clientWidth = ClientWidth(), clientHeight = ClientHeight();
    if (gutterWidth != 0) {
        if (drawGutter3D_) {
            Line(canvas, kShadow, gutterWidth, rulerHeight, gutterWidth, clientHeight);
            Line(canvas, kHighlight, gutterWidth - 1, rulerHeight, gutterWidth - 1, clientHeight);
        } else if (drawGridLines_) {
            Line(canvas, colors_.Grid(), gutterWidth - 1, rulerHeight, gutterWidth - 1,
                 clientHeight);
        }
    }
    if (!ShowRuler()) return;
    if (drawGutter3D_) {
        Line(canvas, kShadow, gutterWidth - 1, rulerHeight - 1, clientWidth, rulerHeight - 1);
        Line(canvas, kHighlight, gutterWidth - 1, rulerHeight - 2, clientWidth, rulerHeight - 2);
    } else if (drawGridLines_) {
        Line(canvas, colors_.Grid(), gutterWidth - 1, rulerHeight - 1, clientWidth,
             rulerHeight - 1);
    }
}

void TCustomQzHexEditor::PaintGutterPassCell(Canvas& canvas, int32_t col, int32_t row,
                                             const Rect& rect)
{
    if (col == 0)
        PaintGutterCell(canvas, row, rect);
    else if (drawGridLines_)
        Line(canvas, colors_.Grid(), rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
}

void TCustomQzHexEditor::PaintDataPassCell(Canvas& canvas, int32_t col, int32_t row,
                                           const Rect& rect, bool focused)
{
    if (col != SeparatorColumn())
        PaintDataCell(canvas, col, row, rect, focused);
    else if (drawGridLines_)
        Line(canvas, colors_.Grid(), rect.left, rect.top, rect.left, rect.bottom - 1);
    if (drawGridLines_)
        Line(canvas, colors_.Grid(), rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
}

void TCustomQzHexEditor::PaintDataCell(Canvas& canvas, int32_t col, int32_t row, const Rect& rect,
                                       bool focused)
{
    if (col == Col() && row == Row()) PlaceCaret(rect.left, rect.top);
    if (OffsetAtCell(col, row).offset < DataSize()) PaintByteCell(canvas, col, row, rect, focused);
    if (focused && row == Row() && col == OtherPaneColumn(Col())) PaintCaretTwinFrame(canvas, rect);
    if (drawGridLines_ && col == ColCount() - 1)
        Line(canvas, colors_.Grid(), rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
}

void TCustomQzHexEditor::PaintByteCell(Canvas& canvas, int32_t col, int32_t row, const Rect& rect,
                                       bool focused)
{
    const TQzHCellOffset cell = OffsetAtCell(col, row);
    const uint8_t value = DataPointer()[cell.offset];
    CellPaint paint{.cell = {col, row}, .rect = rect, .text = {}, .fill = colors_.Background()};
    if (cell.inCharPane) {
        paint.text = std::string(1, static_cast<char>(ByteToChar(translation_, maskChar_, value)));
    } else {
        // Without SwapNibbles a byte's first digit cell shows its high nibble.
        const bool highNibble = (col - 2) % 2 == swapNibbles_;
        paint.text = std::string(1, HexDigit(highNibble ? value >> 4 : value));
    }

    if (IsByteModified(cell.offset)) {
        paint.textColor = colors_.ChangedText();
        paint.textBackground = colors_.ChangedBackground();
    } else {
        paint.textBackground = colors_.Background();
        // The 1st, 3rd ... group of BytesPerColumn bytes in the row.
        const bool oddGroup = (col - 2) / layout_.DigitCellsPerGroup() % 2 == 0;
        paint.textColor = cell.inCharPane ? Font().color
                          : oddGroup      ? colors_.OddColumn()
                                          : colors_.EvenColumn();
    }

    if (IsSelected(cell.offset) && (!hideSelection_ || focused)) {
        // The fill shows in the right half of 2w cells: inverted it joins the selected bytes
        // across their gaps, but not past the selection's last byte or a row's end.
        const bool joinsNext =
            col != ColCount() - 1 && col != LastHexColumn() && cell.offset != SelEnd();
        if (joinsNext) paint.fill = InverseColor(paint.fill);
        paint.textBackground = InverseColor(paint.textBackground);
        paint.textColor = InverseColor(paint.textColor);
        if (!focused && graySelectionIfNotFocused_) {
            paint.textBackground = GrayColor(paint.textBackground);
            paint.textColor = GrayColor(paint.textColor);
        }
    }
    PaintCellText(canvas, paint);
}

void TCustomQzHexEditor::PaintCaretTwinFrame(Canvas& canvas, const Rect& rect)
{
    const Rect frame{rect.left, rect.top, rect.left + CharWidth(), rect.bottom - 1};
    if (focusFrame_) {
        canvas.DrawFocusRect(frame);
    } else {
        canvas.SetPenColor(colors_.CursorFrame());
        canvas.FrameRect(frame);
    }
}

void TCustomQzHexEditor::PaintGutterCell(Canvas& canvas, int32_t row, const Rect& rect)
{
    const bool current = row == Row();
    const auto rowOffset = layout_.RowStartOffset(row);
    const TColor background =
        current ? colors_.CurrentOffsetBackground() : colors_.OffsetBackGround();
    const TColor text = current ? colors_.CurrentOffset() : colors_.Offset();
    const CellPaint paint{.cell = {0, row},
                          .rect = rect,
                          .text = GetOffsetText(rowOffset),
                          .fill = background,
                          .textColor = text,
                          .textBackground = background};
    PaintCellText(canvas, paint);

    const int32_t iconTop = rect.top + (rect.Height() - bookmarkIcons_.Height()) / 2;
    for (int32_t k = 0; k < kBookmarkCount; ++k) {
        const TQzHBookmark& bookmark = Bookmarks()[static_cast<size_t>(k)];
        if (bookmark.offset < 0 || RowAtOffset(bookmark.offset) != row) continue;
        const int32_t icon = k + (bookmark.inCharPane ? kBookmarkCount : 0);
        canvas.DrawImage(bookmarkIcons_, icon, platform::Point{rect.left + 3, iconTop});
    }
}

void TCustomQzHexEditor::PaintRulerCell(Canvas& canvas, int32_t col, const Rect& rect)
{
    std::string text;
    if (col == SeparatorColumn()) {
        text = "  ";
    } else if (IsCharPaneColumn(col)) {
        text = std::string(1, HexDigit((col - FirstCharColumn()) % 16));
    } else {
        // A byte's two digit cells show its index in the row as two hex digits.
        const int32_t index = (col - 2) / 2;
        text = std::string(1, HexDigit(col % 2 == 0 ? index / 16 : index % 16));
    }
    const bool current = col == Col();
    const TColor textColor = current ? colors_.CurrentOffset() : colors_.Offset();
    const TColor textBackground =
        current ? colors_.CurrentOffsetBackground() : colors_.OffsetBackGround();
    const CellPaint paint{.cell = {col, 0},
                          .rect = rect,
                          .text = std::move(text),
                          .fill = colors_.OffsetBackGround(),
                          .textColor = textColor,
                          .textBackground = textBackground};
    PaintCellText(canvas, paint);
}

void TCustomQzHexEditor::PaintCellText(Canvas& canvas, const CellPaint& paint)
{
    const Rect& rect = paint.rect;
    Fill(canvas, rect, paint.fill);
    canvas.SetTextColor(paint.textColor);
    canvas.SetTextBackground(paint.textBackground);
    if (paint.cell.col == 0) {
        const int32_t x = rect.right - canvas.TextWidth(paint.text) - 4;
        canvas.DrawTextOpaque(rect, platform::Point{x, rect.top}, paint.text);
    } else {
        canvas.DrawTextOpaque(Rect{rect.left, rect.top, rect.left + CharWidth(), rect.bottom},
                              platform::Point{rect.left, rect.top}, paint.text);
    }
    if (dropMarkerCell_ == paint.cell) {
        canvas.SetPenWidth(2);
        Line(canvas, paint.textColor, rect.left + 1, rect.top + 1, rect.left + 1, rect.bottom - 1);
        canvas.SetPenWidth(1);
    }
}

TColor TCustomQzHexEditor::InverseColor(TColor color)
{
    return platform::ColorToRGB(color) ^ 0x00FFFFFFu;
}

TColor TCustomQzHexEditor::GrayColor(TColor color)
{
    const TColor rgb = platform::ColorToRGB(color);
    const auto gray = static_cast<uint8_t>(
        (74 * platform::RedOf(rgb) + 146 * platform::GreenOf(rgb) + 36 * platform::BlueOf(rgb)) /
        256);
    return platform::Rgb(gray, gray, gray);
}
