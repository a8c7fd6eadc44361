// CellGrid: structure, view, geometry and painting. The input handling is in CellGridInput.cpp.
#include "platform/CellGrid.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// A new grid has 5 columns and 5 rows, the first of each fixed, with 64-pixel columns and 24-pixel
// rows.
constexpr int32_t kInitialCount = 5;
constexpr int32_t kInitialFixedCount = 1;
constexpr int32_t kInitialColWidth = 64;
constexpr int32_t kInitialRowHeight = 24;

} // namespace

CellGrid::CellGrid()
    : cols_(kInitialCount, kInitialFixedCount, kInitialColWidth),
      rows_(kInitialCount, kInitialFixedCount, kInitialRowHeight)
{
    // The first scrolling cell.
    current_ = GridCoord{kInitialFixedCount, kInitialFixedCount};
    SetBorder(BorderStyle::Single);
    SetDoubleBuffered(true);
}

void CellGrid::SetColCount(int32_t count)
{
    cols_.SetCount(count);
    LayoutChanged();
}

void CellGrid::SetRowCount(int32_t count)
{
    rows_.SetCount(count);
    LayoutChanged();
}

void CellGrid::SetFixedCols(int32_t count)
{
    cols_.SetFixedCount(count);
    LayoutChanged();
}

void CellGrid::SetFixedRows(int32_t count)
{
    rows_.SetFixedCount(count);
    LayoutChanged();
}

void CellGrid::SetDefaultColWidth(int32_t width)
{
    cols_.SetDefaultSize(width);
    LayoutChanged();
}

void CellGrid::SetDefaultRowHeight(int32_t height)
{
    rows_.SetDefaultSize(height);
    LayoutChanged();
}

void CellGrid::SetColWidth(int32_t col, int32_t width)
{
    // An out-of-range column or an unchanged width returns early, so a no-op triggers no relayout,
    // scroll-bar update or repaint.
    if (col < 0 || col >= ColCount() || width == ColWidth(col)) {
        return;
    }
    cols_.SetSize(col, width);
    LayoutChanged();
}

void CellGrid::SetRowHeight(int32_t row, int32_t height)
{
    if (row < 0 || row >= RowCount() || height == RowHeight(row)) {
        return;
    }
    rows_.SetSize(row, height);
    LayoutChanged();
}

// After any count or size change, the current cell is pulled back into the scrolling cells, and
// the top-left is pulled under the new maximum. For example, if ColCount drops from 5 to 3 with
// the current column at 4, it becomes column 2. TopLeftChanged fires only when the first visible
// column or row actually moved, after the bars are already updated.
void CellGrid::LayoutChanged()
{
    current_.col = std::clamp(current_.col, FixedCols(), ColCount() - 1);
    current_.row = std::clamp(current_.row, FixedRows(), RowCount() - 1);
    const int32_t oldLeft = LeftCol();
    const int32_t oldTop = TopRow();
    cols_.SetFirstWithinCells(std::min(oldLeft, MaxLeftCol()));
    rows_.SetFirstWithinCells(std::min(oldTop, MaxTopRow()));
    UpdateScrollBars();
    Invalidate();
    if (LeftCol() != oldLeft || TopRow() != oldTop) {
        TopLeftChanged();
    }
}

void CellGrid::SetTopRowClamped(int32_t row)
{
    SetTopLeftClamped(LeftCol(), row);
}

void CellGrid::SetLeftColClamped(int32_t col)
{
    SetTopLeftClamped(col, TopRow());
}

// Both coordinates are clamped to FixedCount..MaxFirst. An unchanged result returns before
// anything is invalidated, so TopLeftChanged is called only on a real scroll.
void CellGrid::SetTopLeftClamped(int32_t col, int32_t row)
{
    col = std::clamp(col, FixedCols(), MaxLeftCol());
    row = std::clamp(row, FixedRows(), MaxTopRow());
    if (col == LeftCol() && row == TopRow()) {
        return;
    }
    cols_.SetFirstWithinCells(col);
    rows_.SetFirstWithinCells(row);
    Invalidate();
    UpdateScrollBars();
    TopLeftChanged();
}

int32_t CellGrid::MaxTopRow() const
{
    return rows_.MaxFirst(ClientHeight());
}

int32_t CellGrid::MaxLeftCol() const
{
    return cols_.MaxFirst(ClientWidth());
}

// Counts only fully visible rows, but never less than 1, so a client area that shows part of a
// single row still reports one.
int32_t CellGrid::VisibleRowCount() const
{
    const AxisExtents extents = VerticalExtents();
    return std::max(extents.lastFullyVisible - extents.first + 1, 1);
}

int32_t CellGrid::VisibleColCount() const
{
    const AxisExtents extents = HorizontalExtents();
    return std::max(extents.lastFullyVisible - extents.first + 1, 1);
}

bool CellGrid::IsScrollingCell(int32_t col, int32_t row) const
{
    return col >= FixedCols() && col < ColCount() && row >= FixedRows() && row < RowCount();
}

bool CellGrid::MoveCurrentCell(int32_t col, int32_t row)
{
    // The target must be a scrolling cell and SelectCell must accept it. The check is repeated
    // after the virtual SelectCell call, so a target made invalid by what the override did is
    // still refused.
    if (!IsScrollingCell(col, row) || !SelectCell(col, row) || !IsScrollingCell(col, row)) {
        return false;
    }
    const GridCoord old = current_;
    current_ = GridCoord{col, row};
    // The old cell is invalidated before scrolling, while CellRect still gives its on-screen
    // place. The new cell is invalidated after scrolling, at its new place.
    InvalidateCell(old.col, old.row);
    ScrollCellIntoView(col, row);
    InvalidateCell(col, row);
    return true;
}

void CellGrid::ScrollCellIntoView(int32_t col, int32_t row)
{
    // FirstToShow gives a first column and row that bring the cell into view. SetTopLeftClamped
    // then keeps them within range.
    SetTopLeftClamped(cols_.FirstToShow(col, ClientWidth()),
                      rows_.FirstToShow(row, ClientHeight()));
}

Rect CellGrid::CellRect(int32_t col, int32_t row) const
{
    return BlockRect(col, row, col, row);
}

Rect CellGrid::BlockRect(int32_t leftCol, int32_t topRow, int32_t rightCol, int32_t bottomRow) const
{
    const std::optional<PixelSpan> xs = cols_.VisiblePixels(leftCol, rightCol, ClientWidth());
    const std::optional<PixelSpan> ys = rows_.VisiblePixels(topRow, bottomRow, ClientHeight());
    // A block that is wholly out of view on either axis yields an empty Rect, so invalidating it
    // repaints nothing.
    if (!xs || !ys) {
        return Rect{};
    }
    return Rect{xs->start, ys->start, xs->end, ys->end};
}

GridCoord CellGrid::MouseToCell(int32_t x, int32_t y) const
{
    const int32_t col = cols_.IndexAt(x, ClientWidth());
    const int32_t row = rows_.IndexAt(y, ClientHeight());
    // A point beyond the cells on either axis gives a default GridCoord rather than a half-valid
    // one.
    if (col < 0 || row < 0) {
        return GridCoord{};
    }
    return GridCoord{col, row};
}

void CellGrid::InvalidateCell(int32_t col, int32_t row)
{
    InvalidateRect(CellRect(col, row));
}

void CellGrid::InvalidateBlock(int32_t leftCol, int32_t topRow, int32_t rightCol, int32_t bottomRow)
{
    InvalidateRect(BlockRect(leftCol, topRow, rightCol, bottomRow));
}

bool CellGrid::SelectCell(int32_t, int32_t)
{
    // The default accepts every move; MoveCurrentCell treats false as a refusal.
    return true;
}

void CellGrid::DrawCell(Canvas& canvas, int32_t, int32_t, const Rect& rect, CellDrawState state)
{
    // By default, fixed cells are filled with the button-face colour and the other cells with the
    // control colour.
    canvas.SetBrushColor((state & kCellFixed) != 0 ? SystemColor(kColorBtnFace) : Color());
    canvas.FillRect(rect);
}

void CellGrid::TopLeftChanged() {}

void CellGrid::HandleCreated()
{
    // Forgetting the states last sent makes UpdateScrollBar send both bars to the new window, even
    // when they equal the cached values.
    horizontalBar_.reset();
    verticalBar_.reset();
    UpdateScrollBars();
}

void CellGrid::Resize()
{
    // A larger client area can lower MaxFirst, so the top-left is re-clamped. The bars are updated
    // again because their page can change even when SetTopLeftClamped returns early.
    SetTopLeftClamped(LeftCol(), TopRow());
    UpdateScrollBars();
}

void CellGrid::FocusGained()
{
    // The current cell's draw state carries kCellFocused, so it must repaint whenever focus
    // changes.
    InvalidateCell(Col(), Row());
}

void CellGrid::FocusLost()
{
    InvalidateCell(Col(), Row());
}

void CellGrid::UpdateScrollBars()
{
    // Without a window there is nothing to send; HandleCreated sends the bars once the window
    // exists.
    if (!HandleAllocated()) {
        return;
    }
    UpdateScrollBar(ScrollBarKind::Horizontal, cols_, ClientWidth());
    UpdateScrollBar(ScrollBarKind::Vertical, rows_, ClientHeight());
}

void CellGrid::UpdateScrollBar(ScrollBarKind bar, const GridAxis& axis, int32_t clientExtent)
{
    // Positions count scrolling cells: position p shows cell FixedCount() + p first.
    ScrollBarState state;
    // For example, with 5 rows and 1 fixed, the maximum is 3. A first row of 2 gives position 1.
    // The page is the count of fully visible rows, at least 1.
    state.maximum = axis.Count() - axis.FixedCount() - 1;
    state.position = axis.First() - axis.FixedCount();
    const AxisExtents extents = axis.Extents(clientExtent);
    state.page = std::max(extents.lastFullyVisible - extents.first + 1, 1);
    if (axis.MaxFirst(clientExtent) == axis.FixedCount()) {
        // Everything fits: a page larger than the range hides the bar.
        state.page = state.maximum - state.minimum + 1;
    }
    std::optional<ScrollBarState>& sent =
        bar == ScrollBarKind::Horizontal ? horizontalBar_ : verticalBar_;
    // The bar is sent only when its state differs from the last one sent.
    if (sent != state) {
        sent = state;
        SetScrollBar(bar, state);
    }
}

void CellGrid::Paint(Canvas& canvas, const Rect& updateRect)
{
    const std::vector<CellSpan> cols = cols_.CellsInView(ClientWidth());
    const bool focused = Focused();
    for (const CellSpan& row : rows_.CellsInView(ClientHeight())) {
        // Whole rows outside the update rectangle are skipped first. Then each cell is skipped
        // unless it meets both the update rectangle and the canvas clip.
        if (row.pixels.end <= updateRect.top || row.pixels.start >= updateRect.bottom) {
            continue;
        }
        for (const CellSpan& col : cols) {
            const Rect rect{col.pixels.start, row.pixels.start, col.pixels.end, row.pixels.end};
            if (!rect.Intersects(updateRect) || !canvas.RectVisible(rect)) {
                continue;
            }
            CellDrawState state = focused ? kCellFocused : 0;
            if (col.index < FixedCols() || row.index < FixedRows()) {
                state |= kCellFixed;
            }
            if (GridCoord{col.index, row.index} == current_) {
                state |= kCellCurrent;
            }
            DrawCell(canvas, col.index, row.index, rect, state);
        }
    }
    // This runs after the cells, so the area past the last column and row is cleared even when no
    // cell was drawn.
    PaintBackgroundBeyondCells(canvas, updateRect);
}

void CellGrid::PaintBackgroundBeyondCells(Canvas& canvas, const Rect& updateRect)
{
    const int32_t right = HorizontalExtents().gridBoundary;
    const int32_t bottom = VerticalExtents().gridBoundary;
    const Rect client = ClientRect();
    canvas.SetBrushColor(Color());
    // The right strip spans the full client height. The bottom strip stops at the grid's right
    // boundary, so the bottom-right corner is filled only once.
    const Rect rightStrip = Rect{right, 0, client.right, client.bottom}.Intersection(updateRect);
    if (!rightStrip.IsEmpty()) {
        canvas.FillRect(rightStrip);
    }
    const Rect bottomStrip = Rect{0, bottom, right, client.bottom}.Intersection(updateRect);
    if (!bottomStrip.IsEmpty()) {
        canvas.FillRect(bottomStrip);
    }
}

} // namespace platform
