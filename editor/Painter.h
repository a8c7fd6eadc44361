// editor::Painter: draws a hex editor onto a canvas, reading everything it shows from the editor's
// view model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/Layout.h"
#include "editor/QzHColors.h"
#include "editor/ViewModel.h"
#include "platform/Canvas.h"
#include "platform/CellGrid.h"

namespace editor {
class Caret;
}

namespace editor {

// Lives for one paint. It draws the ruler, the gutter with its bookmark icons and the data cells
// that meet the update region, then the fills beyond the last column and row and the 3D or
// grid-line edges of the gutter and the ruler. Painting the caret's cell places the caret there.
class Painter {
public:
    // The editor the view points into, the caret and the canvas outlive the painter.
    // dropMarkerCell: the cell where drag and drop shows its marker, or nullopt.
    Painter(ViewModel view, Caret& caret, platform::Canvas& canvas,
            std::optional<platform::GridCoord> dropMarkerCell);

    void Paint(const platform::Rect& updateRect);

    // The RGB value of color (system colours resolved) with all 24 bits flipped.
    static TColor InverseColor(TColor color);
    // The grey of the same brightness: g = (74 R + 146 G + 36 B) div 256 in all three channels.
    static TColor GrayColor(TColor color);

private:
    // What one cell shows: the text in its colours over the fill of the whole rectangle.
    struct CellPaint {
        platform::GridCoord cell;
        platform::Rect rect;
        std::string text;
        TColor fill = 0;
        TColor textColor = 0;
        TColor textBackground = 0;
    };

    // The cells of one pass, by kind.
    void PaintDataPassCell(int32_t col, int32_t row, const platform::Rect& rect);
    void PaintGutterPassCell(int32_t col, int32_t row, const platform::Rect& rect);
    void PaintRulerCell(int32_t col, const platform::Rect& rect);
    void PaintDataCell(int32_t col, int32_t row, const platform::Rect& rect);
    // A cell of a byte in the data: its digit or character in the colours of its group, its
    // changed mark and the selection.
    void PaintByteCell(int32_t col, int32_t row, CellOffset cell, const platform::Rect& rect);
    // The colour of a byte's unselected, unchanged text in that column: its group's, or the
    // font's in the character pane.
    TColor ByteTextColor(int32_t col, bool inCharPane) const;
    // The 2-pixel line down the left edge of the drop marker's cell.
    void PaintDropMarker(const platform::Rect& rect, TColor color);
    void PaintGutterCell(int32_t row, const platform::Rect& rect);
    // Fills the cell, then writes the text opaquely: right-aligned in the gutter, else at the
    // cell's left in a w-wide clip, so a 2w cell shows its fill in its right half.
    void PaintCellText(const CellPaint& paint);
    // The frame around the caret's twin cell in the other pane.
    void PaintCaretTwinFrame(const platform::Rect& rect);
    // The fills right of the last column and below the last row.
    void PaintBeyondCells(const platform::AxisExtents& cols, const platform::AxisExtents& rows);
    // The 3D edges, or the grid lines, along the gutter and the ruler.
    void PaintGutterAndRulerEdges();
    void Fill(const platform::Rect& rect, TColor color);
    // From (x1, y1) up to, not including, (x2, y2).
    void Line(TColor color, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    const ViewModel view_;
    const platform::CellGrid& grid_;
    const Layout& layout_;
    const TQzHColors& colors_;
    Caret& caret_;
    platform::Canvas& canvas_;
    std::optional<platform::GridCoord> dropMarkerCell_;
};

} // namespace editor
