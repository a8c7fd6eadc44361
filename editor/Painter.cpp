// editor::Painter: the paint passes over the ruler, the gutter and the data cells, the fills beyond
// the last column and row, and the 3D or grid-line edges of the gutter and the ruler.
#include "editor/Painter.h"

#include "editor/Caret.h"

#include <utility>

namespace {

using platform::AxisExtents;
using platform::Canvas;
using platform::GridCoord;
using platform::Rect;

// The cells of one axis that a pass walks: from index first at pixel start while the pixel is
// below end, never past index last.
struct PassSpan {
    // Indexes of the first and last cell to walk; the loop stops at last or at the pixel end,
    // whichever comes first.
    int32_t first = 0;
    int32_t last = 0;
    // Pixel positions along the axis: start is where cell first begins and end is exclusive, so
    // the last cell walked may reach past end.
    int32_t start = 0;
    int32_t end = 0;
};

// Calls paintCell (col, row, rect) for each cell of the pass that has pixels and meets both the
// update rectangle and the canvas's clipping region (the update region while a window paints).
template <typename PaintCell>
void WalkPass(const platform::CellGrid& grid, const Canvas& canvas, const Rect& updateRect,
              const PassSpan& cols, const PassSpan& rows, PaintCell paintCell)
{
    // Each row and column starts where the previous one ended, so positions are running sums of
    // RowHeight and ColWidth from the span's start.
    int32_t y = rows.start;
    for (int32_t row = rows.first; row <= rows.last && y < rows.end; ++row) {
        const int32_t height = grid.RowHeight(row);
        int32_t x = cols.start;
        for (int32_t col = cols.first; col <= cols.last && x < cols.end; ++col) {
            const int32_t width = grid.ColWidth(col);
            const Rect rect{x, y, x + width, y + height};
            // A zero-sized cell is skipped, and the update rectangle is tested before the canvas,
            // so a cell outside it never reaches RectVisible.
            if (!rect.IsEmpty() && rect.Intersects(updateRect) && canvas.RectVisible(rect))
                paintCell(col, row, rect);
            x += width;
        }
        y += height;
    }
}

// System colours for the 3D edges, built once at static initialisation.
const TColor kShadow = platform::SystemColor(platform::kColorBtnShadow);
const TColor kHighlight = platform::SystemColor(platform::kColorBtnHighlight);

} // namespace

namespace editor {

// grid_, layout_ and colors_ bind to members of view_ after the view has been moved in, so they
// refer to the painter's own view; this needs view_ declared before them, as it is.
Painter::Painter(ViewModel view, Caret& caret, Canvas& canvas,
                 std::optional<platform::GridCoord> dropMarkerCell)
    : view_(std::move(view)), grid_(view_.grid), layout_(view_.layout), colors_(view_.colors),
      caret_(caret), canvas_(canvas), dropMarkerCell_(dropMarkerCell)
{
}

void Painter::Paint(const Rect& updateRect)
{
    // Cells that draw nothing (the spacer and separator columns, cells beyond the data) show the
    // background: the erase that a double-buffered paint of the window system does first.
    Fill(updateRect, view_.background);
    // The font is set once for all the text the passes draw.
    canvas_.SetFont(view_.font);
    const AxisExtents cols = grid_.HorizontalExtents();
    const AxisExtents rows = grid_.VerticalExtents();
    // Fixed columns run from pixel 0 to the fixed boundary; scrolling columns start at LeftCol
    // right of that boundary, so columns scrolled out of view are never walked.
    const PassSpan fixedCols{0, grid_.FixedCols() - 1, 0, cols.fixedBoundary};
    const PassSpan scrollingCols{grid_.LeftCol(), grid_.ColCount() - 1, cols.fixedBoundary,
                                 cols.gridBoundary};
    // Only row 0 of the ruler is walked; any band between its bottom and rows.fixedBoundary keeps
    // the first background fill.
    const PassSpan rulerRow{0, 0, 0, grid_.RowHeight(0)};
    const PassSpan scrollingRows{grid_.TopRow(), grid_.RowCount() - 1, rows.fixedBoundary,
                                 rows.gridBoundary};
    // Ruler cells above the fixed columns get only the offset background; the scrolling ruler
    // cells get their digits.
    if (layout_.ShowRuler()) {
        WalkPass(
            grid_, canvas_, updateRect, fixedCols, rulerRow,
            [&](int32_t, int32_t, const Rect& rect) { Fill(rect, colors_.OffsetBackGround()); });
        WalkPass(grid_, canvas_, updateRect, scrollingCols, rulerRow,
                 [&](int32_t col, int32_t, const Rect& rect) { PaintRulerCell(col, rect); });
    }
    // The gutter pass: the fixed columns across the scrolling rows, starting at TopRow.
    WalkPass(
        grid_, canvas_, updateRect, fixedCols, scrollingRows,
        [&](int32_t col, int32_t row, const Rect& rect) { PaintGutterPassCell(col, row, rect); });
    WalkPass(
        grid_, canvas_, updateRect, scrollingCols, scrollingRows,
        [&](int32_t col, int32_t row, const Rect& rect) { PaintDataPassCell(col, row, rect); });
    // The fills and edges come after the cell passes, so they lie over anything the cells drew
    // near the grid's borders.
    PaintBeyondCells(cols, rows);
    PaintGutterAndRulerEdges();
}

void Painter::PaintBeyondCells(const AxisExtents& cols, const AxisExtents& rows)
{
    const int32_t clientWidth = grid_.ClientWidth(), clientHeight = grid_.ClientHeight();
    // Right of the last column: the data background down to the grid's bottom, then the header
    // band repainted in the offset background so the ruler's colour runs to the right edge; a grid
    // boundary of 500 with client width 640 fills x 500 to 640.
    if (cols.gridBoundary < clientWidth) {
        Fill(Rect{cols.gridBoundary, 0, clientWidth, rows.gridBoundary}, colors_.Background());
        Fill(Rect{cols.gridBoundary, 0, clientWidth, rows.fixedBoundary},
             colors_.OffsetBackGround());
    }
    // Below the last row the gutter strip keeps the offset background; the pixel column at x =
    // gutterWidth is left to the first fill or to the shadow line drawn by
    // PaintGutterAndRulerEdges.
    if (rows.gridBoundary < clientHeight) {
        const int32_t gutterWidth = grid_.ColWidth(0);
        Fill(Rect{gutterWidth + 1, rows.gridBoundary, clientWidth, clientHeight},
             colors_.Background());
        Fill(Rect{0, rows.gridBoundary, gutterWidth, clientHeight}, colors_.OffsetBackGround());
    }
}

void Painter::PaintGutterAndRulerEdges()
{
    const int32_t gutterWidth = grid_.ColWidth(0);
    // The ruler band counts rows 0 and 1, so its edges lie along the bottom of row 1.
    const int32_t rulerHeight = grid_.RowHeight(0) + grid_.RowHeight(1);
    const int32_t clientWidth = grid_.ClientWidth(), clientHeight = grid_.ClientHeight();
    const bool gutter3D = view_.options.drawGutter3D, gridLines = view_.options.drawGridLines;
    // A zero-width gutter gets no vertical edge.
    if (gutterWidth != 0) {
        if (gutter3D) {
            // In 3D the highlight sits on the gutter's last pixel column and the shadow just right
            // of it, from below the ruler to the client bottom.
            Line(kShadow, gutterWidth, rulerHeight, gutterWidth, clientHeight);
            Line(kHighlight, gutterWidth - 1, rulerHeight, gutterWidth - 1, clientHeight);
        } else if (gridLines) {
            Line(colors_.Grid(), gutterWidth - 1, rulerHeight, gutterWidth - 1, clientHeight);
        }
    }
    if (!layout_.ShowRuler()) return;
    if (gutter3D) {
        // The shadow goes on the ruler band's last pixel row and the highlight one row above, both
        // starting at the gutter's last pixel column.
        Line(kShadow, gutterWidth - 1, rulerHeight - 1, clientWidth, rulerHeight - 1);
        Line(kHighlight, gutterWidth - 1, rulerHeight - 2, clientWidth, rulerHeight - 2);
    } else if (gridLines) {
        Line(colors_.Grid(), gutterWidth - 1, rulerHeight - 1, clientWidth, rulerHeight - 1);
    }
}

void Painter::PaintGutterPassCell(int32_t col, int32_t row, const Rect& rect)
{
    // Column 0 is the offset gutter; any other fixed column draws only a bottom grid line.
    if (col == 0)
        PaintGutterCell(row, rect);
    else if (view_.options.drawGridLines)
        Line(colors_.Grid(), rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
}

void Painter::PaintDataPassCell(int32_t col, int32_t row, const Rect& rect)
{
    const bool gridLines = view_.options.drawGridLines;
    // The separator column has no byte and shows only a grid line at its left edge; every
    // data-pass cell, the separator included, gets a bottom grid line.
    if (col != layout_.SeparatorColumn())
        PaintDataCell(col, row, rect);
    else if (gridLines)
        Line(colors_.Grid(), rect.left, rect.top, rect.left, rect.bottom - 1);
    if (gridLines) Line(colors_.Grid(), rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
}

void Painter::PaintDataCell(int32_t col, int32_t row, const Rect& rect)
{
    const int32_t caretCol = view_.caretCell.col, caretRow = view_.caretCell.row;
    // The caret is placed only when its cell is painted, that is, when the cell lies in the
    // walked, visible part of this paint.
    if (col == caretCol && row == caretRow) caret_.Place(rect.left, rect.top);
    const CellOffset cell = layout_.OffsetAtCell(col, row);
    // Offsets below dataSize are bytes; the cell at offset dataSize is the append position, and
    // cells past it draw nothing over the background.
    if (cell.offset < view_.dataSize)
        PaintByteCell(col, row, cell, rect);
    else if (cell.offset == view_.dataSize && dropMarkerCell_ == GridCoord{col, row})
        // A drop past the last byte appends: the marker shows on the empty cell where it goes.
        PaintDropMarker(rect, ByteTextColor(col, cell.inCharPane));
    // The twin frame marks the caret's position in the other pane, and only while the editor is
    // focused.
    if (view_.focused && row == caretRow && col == layout_.OtherPaneColumn(caretCol))
        PaintCaretTwinFrame(rect);
    // The last column closes the grid with a line on its right edge.
    if (view_.options.drawGridLines && col == layout_.LastColumn())
        Line(colors_.Grid(), rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
}

void Painter::PaintByteCell(int32_t col, int32_t row, CellOffset cell, const Rect& rect)
{
    const uint8_t value = view_.ByteAt(cell.offset);
    // The fill starts as the plain background; only the selection below may change it.
    CellPaint paint{.cell = {col, row}, .rect = rect, .text = {}, .fill = colors_.Background()};
    if (cell.inCharPane) {
        const uint8_t shown = ByteToChar(view_.options.translation, view_.options.maskChar, value);
        paint.text = std::string(1, static_cast<char>(shown));
    } else {
        // Without SwapNibbles a byte's first digit cell shows its high nibble.
        const bool highNibble = (col - 2) % 2 == (view_.options.swapNibbles ? 1 : 0);
        // Digit cells begin at column 2, two per byte: column 2 gives (2 - 2) % 2 = 0 and shows
        // the high nibble, column 3 the low one; SwapNibbles reverses the pair.
        paint.text = std::string(1, layout_.HexDigit(highNibble ? value >> 4 : value));
    }

    // A changed byte shows the changed colours in place of its group colour.
    if (view_.IsByteModified(cell.offset)) {
        paint.textColor = colors_.ChangedText();
        paint.textBackground = colors_.ChangedBackground();
    } else {
        paint.textBackground = colors_.Background();
        paint.textColor = ByteTextColor(col, cell.inCharPane);
    }

    if (view_.selection.Contains(cell.offset) && (!view_.options.hideSelection || view_.focused)) {
        // The fill shows in the right half of 2w cells: inverted it joins the selected bytes
        // across their gaps, but not past the selection's last byte or a row's end.
        const bool joinsNext = col != layout_.LastColumn() && col != layout_.LastHexColumn() &&
                               cell.offset != view_.selection.End();
        if (joinsNext) paint.fill = InverseColor(paint.fill);
        // Text and text background are inverted for every selected cell; when grey is used, it is
        // taken from the already inverted colours.
        paint.textBackground = InverseColor(paint.textBackground);
        paint.textColor = InverseColor(paint.textColor);
        if (!view_.focused && view_.options.graySelectionIfNotFocused) {
            paint.textBackground = GrayColor(paint.textBackground);
            paint.textColor = GrayColor(paint.textColor);
        }
    }
    PaintCellText(paint);
}

TColor Painter::ByteTextColor(int32_t col, bool inCharPane) const
{
    if (inCharPane) return view_.font.color;
    // The 1st, 3rd ... group of BytesPerColumn bytes in the row.
    const bool oddGroup = (col - 2) / layout_.DigitCellsPerGroup() % 2 == 0;
    return oddGroup ? colors_.OddColumn() : colors_.EvenColumn();
}

void Painter::PaintCaretTwinFrame(const Rect& rect)
{
    // The frame covers one character width and ends one pixel above the cell's bottom, the row
    // where a grid line may lie.
    const Rect frame{rect.left, rect.top, rect.left + layout_.CharWidth(), rect.bottom - 1};
    if (view_.options.focusFrame) {
        canvas_.DrawFocusRect(frame);
    } else {
        canvas_.SetPenColor(colors_.CursorFrame());
        canvas_.FrameRect(frame);
    }
}

void Painter::PaintGutterCell(int32_t row, const Rect& rect)
{
    // The caret's row shows in the current-offset colours.
    const bool current = row == view_.caretCell.row;
    const TColor background =
        current ? colors_.CurrentOffsetBackground() : colors_.OffsetBackGround();
    const TColor text = current ? colors_.CurrentOffset() : colors_.Offset();
    const CellPaint paint{.cell = {0, row},
                          .rect = rect,
                          .text = view_.offsetText(layout_.RowStartOffset(row)),
                          .fill = background,
                          .textColor = text,
                          .textBackground = background};
    PaintCellText(paint);

    const platform::ImageList& icons = view_.bookmarkIcons;
    // Icons are centred vertically: a 20-pixel row with 16-pixel icons puts them 2 pixels below
    // the top.
    const int32_t iconTop = rect.top + (rect.Height() - icons.Height()) / 2;
    const editor::Bookmarks& bookmarks = view_.bookmarks;
    for (int32_t k = 0; k < kBookmarkCount; ++k) {
        const editor::Bookmark& bookmark = bookmarks[static_cast<size_t>(k)];
        // Unset bookmarks (negative offset) and those on other rows are skipped; several on one
        // row draw at the same point, a later index over an earlier one.
        if (bookmark.offset < 0 || layout_.RowAtOffset(bookmark.offset) != row) continue;
        // Character-pane bookmarks use the second run of images: with 10 bookmarks, bookmark 3 set
        // in the character pane draws image 13.
        const int32_t icon = k + (bookmark.inCharPane ? kBookmarkCount : 0);
        canvas_.DrawImage(icons, icon, platform::Point{rect.left + 3, iconTop});
    }
}

void Painter::PaintRulerCell(int32_t col, const Rect& rect)
{
    std::string text;
    // The separator's ruler cell shows two spaces, which blank it in the text background.
    if (col == layout_.SeparatorColumn()) {
        text = "  ";
    } else if (layout_.IsCharPaneColumn(col)) {
        // Character-pane columns count 0 to F from the first character column and then repeat:
        // FirstCharColumn + 17 shows 1.
        text = std::string(1, layout_.HexDigit((col - layout_.FirstCharColumn()) % 16));
    } else {
        // A byte's two digit cells show its index in the row as two hex digits.
        const int32_t index = (col - 2) / 2;
        // Column 54 gives index (54 - 2) / 2 = 26 = 0x1A and, being even, shows 1; column 55 has
        // the same index and shows A.
        text = std::string(1, layout_.HexDigit(col % 2 == 0 ? index / 16 : index % 16));
    }
    // Only the caret's own column is highlighted, not its twin; the fill stays in the offset
    // background, so the current colours cover only the text clip.
    const bool current = col == view_.caretCell.col;
    const TColor textColor = current ? colors_.CurrentOffset() : colors_.Offset();
    const TColor textBackground =
        current ? colors_.CurrentOffsetBackground() : colors_.OffsetBackGround();
    const CellPaint paint{.cell = {col, 0},
                          .rect = rect,
                          .text = std::move(text),
                          .fill = colors_.OffsetBackGround(),
                          .textColor = textColor,
                          .textBackground = textBackground};
    PaintCellText(paint);
}

void Painter::PaintCellText(const CellPaint& paint)
{
    const Rect& rect = paint.rect;
    Fill(rect, paint.fill);
    canvas_.SetTextColor(paint.textColor);
    canvas_.SetTextBackground(paint.textBackground);
    // Gutter text is right-aligned with a 4-pixel margin: a right edge of 80 and a text width of
    // 48 start it at x 28.
    if (paint.cell.col == 0) {
        const int32_t x = rect.right - canvas_.TextWidth(paint.text) - 4;
        canvas_.DrawTextOpaque(rect, platform::Point{x, rect.top}, paint.text);
    } else {
        // Other cells clip the text to one character width from their left edge.
        const Rect clip{rect.left, rect.top, rect.left + layout_.CharWidth(), rect.bottom};
        canvas_.DrawTextOpaque(clip, platform::Point{rect.left, rect.top}, paint.text);
    }
    // Any cell whose coordinates match the drop marker gets it after its text, drawn in the text
    // colour.
    if (dropMarkerCell_ == paint.cell) PaintDropMarker(rect, paint.textColor);
}

void Painter::PaintDropMarker(const Rect& rect, TColor color)
{
    // The marker draws at pen width 2, then the width returns to 1, so later lines are drawn at
    // width 1.
    canvas_.SetPenWidth(2);
    Line(color, rect.left + 1, rect.top + 1, rect.left + 1, rect.bottom - 1);
    canvas_.SetPenWidth(1);
}

void Painter::Fill(const Rect& rect, TColor color)
{
    canvas_.SetBrushColor(color);
    canvas_.FillRect(rect);
}

void Painter::Line(TColor color, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    canvas_.SetPenColor(color);
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
}

TColor Painter::InverseColor(TColor color)
{
    // 0x00A0B0C0 becomes 0x005F4F3F.
    return platform::ColorToRGB(color) ^ 0x00FFFFFFu;
}

TColor Painter::GrayColor(TColor color)
{
    const TColor rgb = platform::ColorToRGB(color);
    // The weights sum to 256, so white stays 255 and the value always fits a byte; pure red 255
    // gives 74 * 255 / 256 = 73.
    const auto gray = static_cast<uint8_t>(
        (74 * platform::RedOf(rgb) + 146 * platform::GreenOf(rgb) + 36 * platform::BlueOf(rgb)) /
        256);
    return platform::Rgb(gray, gray, gray);
}

} // namespace editor
