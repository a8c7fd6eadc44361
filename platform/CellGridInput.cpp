// CellGrid: keys, mouse, wheel, the selecting state with its auto-scroll timer, and scroll bars.
#include "platform/CellGrid.h"

#include <algorithm>

namespace platform {

// Turns keys, mouse presses, moves and releases, wheel notches, timer ticks and scroll-bar actions
// into moves of the current cell and of the view. Each path computes a target cell or first row or
// column and hands it to MoveCurrentCell or to the clamping view setters, which do the checking,
// so a handler may produce a target outside the grid. The selecting state is shared by MouseDown,
// MouseMove, MouseUp, Timer and CaptureLost: StartSelecting sets the flag, capture and timer
// together and StopSelecting undoes all three, so a move or tick after the release finds the flag
// cleared and does nothing. Click follows key, wheel and release handling, but not moves made
// during a drag or by the timer.
std::optional<GridCoord> CellGrid::KeyTarget(KeyCode key, ShiftState shift) const
{
    // Only Ctrl changes a result, and only for Home and End; with Shift or Alt held as well, a key
    // moves the same way.
    const bool ctrl = (shift & kShiftCtrl) != 0;
    GridCoord target = current_;
    switch (key) {
    case kKeyUp:
        --target.row;
        break;
    case kKeyDown:
        ++target.row;
        break;
    case kKeyLeft:
        --target.col;
        break;
    case kKeyRight:
        ++target.col;
        break;
    case kKeyPrior:
        // Paging moves by the rows fully visible now; for example, 10 visible rows from row 3 give
        // row 13 before clamping.
        target.row -= VisibleRowCount();
        break;
    case kKeyNext:
        target.row += VisibleRowCount();
        break;
    case kKeyHome:
        target.col = FixedCols();
        target.row = ctrl ? FixedRows() : target.row;
        break;
    case kKeyEnd:
        target.col = ColCount() - 1;
        target.row = ctrl ? RowCount() - 1 : target.row;
        break;
    default:
        return std::nullopt;
    }
    // Clamping lands every case on a scrolling cell: Up at row 1 with one fixed row gives 0, which
    // is clamped back to 1, so the current cell stays.
    target.col = std::clamp(target.col, FixedCols(), ColCount() - 1);
    target.row = std::clamp(target.row, FixedRows(), RowCount() - 1);
    return target;
}

void CellGrid::KeyDown(KeyCode& key, ShiftState shift)
{
    const std::optional<GridCoord> target = KeyTarget(key, shift);
    if (!target) {
        return;
    }
    // The page keys scroll the view by the same page that the cell moved, so the cell keeps its
    // place on screen unless either one is clamped.
    if (key == kKeyPrior || key == kKeyNext) {
        const int32_t page = VisibleRowCount();
        SetTopRowClamped(TopRow() + (key == kKeyPrior ? -page : page));
    }
    // The key is consumed and Click is raised even when SelectCell refuses the move or the target
    // is the current cell.
    key = 0;
    MoveCurrentCell(target->col, target->row);
    Click();
}

DialogKeys CellGrid::WantedDialogKeys() const
{
    return kWantArrows;
}

void CellGrid::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    // A press of any button takes the focus before the button is checked.
    if (!Focused()) {
        SetFocus();
    }
    if (button != MouseButton::Left) {
        return;
    }
    // The first press of the double click already moved the current cell, so the second press only
    // raises DblClick.
    if ((shift & kShiftDoubleClick) != 0) {
        DblClick();
        return;
    }
    const GridCoord cell = MouseToCell(x, y);
    // A press on a fixed cell, or outside every cell at (-1, -1), neither moves the cell nor
    // starts selecting.
    if (!IsScrollingCell(cell.col, cell.row)) {
        return;
    }
    MoveCurrentCell(cell.col, cell.row);
    // Selecting starts even when SelectCell refused the move, so the drag can still move the
    // current cell.
    StartSelecting();
}

void CellGrid::MouseMove(ShiftState, int32_t x, int32_t y)
{
    if (!selecting_) {
        return;
    }
    const GridCoord cell = MouseToCell(x, y);
    // Skipping the current cell keeps SelectCell from being asked again for every move inside the
    // same cell.
    if (IsScrollingCell(cell.col, cell.row) && cell != current_) {
        MoveCurrentCell(cell.col, cell.row);
    }
}

void CellGrid::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    // A release of another button, or one not preceded by a press on a scrolling cell, raises no
    // Click.
    if (!selecting_ || button != MouseButton::Left) {
        return;
    }
    // The release point counts as a last move, through the derived control's handler too.
    MouseMove(shift, x, y);
    StopSelecting();
    // Click comes after the capture is released, so a Click handler already sees Selecting() as
    // false.
    Click();
}

bool CellGrid::MouseWheelDown(ShiftState, Point)
{
    // The wheel moves the current cell, not the view, and MoveCurrentCell scrolls the cell into
    // view; the notch is reported as handled at either end too.
    if (Row() < RowCount() - 1) {
        MoveCurrentCell(Col(), Row() + 1);
        Click();
    }
    return true;
}

bool CellGrid::MouseWheelUp(ShiftState, Point)
{
    if (Row() > FixedRows()) {
        MoveCurrentCell(Col(), Row() - 1);
        Click();
    }
    return true;
}

void CellGrid::CaptureLost()
{
    // Losing the capture to another window ends a drag with no Click, unlike a release.
    StopSelecting();
}

void CellGrid::StartSelecting()
{
    selecting_ = true;
    SetCapture();
    SetTimer(kSelectingTimerId, kSelectingTimerMilliseconds);
}

void CellGrid::StopSelecting()
{
    // A second stop does nothing, so both MouseUp and CaptureLost can reach this point.
    if (!selecting_) {
        return;
    }
    // Cleared first: releasing the capture reports CaptureLost, which must find nothing to stop.
    selecting_ = false;
    KillTimer(kSelectingTimerId);
    ReleaseCapture();
}

void CellGrid::Timer(uint32_t id)
{
    if (id == kSelectingTimerId && selecting_) {
        // The pointer is read at each tick rather than taken from the last move, so a pointer held
        // still beyond an edge keeps scrolling every 60 ms.
        AutoScrollToward(CursorClientPos());
    }
}

void CellGrid::AutoScrollToward(Point point)
{
    const AxisExtents h = HorizontalExtents();
    const AxisExtents v = VerticalExtents();
    int32_t left = LeftCol();
    int32_t top = TopRow();
    // Over the fixed cells the view goes back one, and at or past the last fully visible cell it
    // goes forward one; both axes can move in one tick.
    if (point.x < h.fixedBoundary) {
        --left;
    } else if (point.x >= h.fullBoundary) {
        ++left;
    }
    if (point.y < v.fixedBoundary) {
        --top;
    } else if (point.y >= v.fullBoundary) {
        ++top;
    }
    // Each part is clamped, so at the first or last position the view stays and no TopLeftChanged
    // is raised.
    SetTopLeftClamped(left, top);
    // The current cell follows to the edge of the view it scrolled toward.
    GridCoord target = current_;
    if (point.x < h.fixedBoundary) {
        target.col = LeftCol();
    } else if (point.x >= h.fullBoundary) {
        // The extents are read again after scrolling; the max keeps the target no further left
        // than LeftCol.
        target.col = std::max(HorizontalExtents().lastFullyVisible, LeftCol());
    }
    if (point.y < v.fixedBoundary) {
        target.row = TopRow();
    } else if (point.y >= v.fullBoundary) {
        target.row = std::max(VerticalExtents().lastFullyVisible, TopRow());
    }
    if (target != current_) {
        MoveCurrentCell(target.col, target.row);
    }
}

void CellGrid::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    // With tracking off, drag positions are ignored and only the final ThumbPosition moves the
    // view.
    if (code == ScrollCode::ThumbTrack && !thumbTracking_) {
        return;
    }
    if (bar == ScrollBarKind::Vertical) {
        SetTopRowClamped(ScrollTarget(rows_, MaxTopRow(), VisibleRowCount(), code, position));
    } else {
        SetLeftColClamped(ScrollTarget(cols_, MaxLeftCol(), VisibleColCount(), code, position));
    }
}

// Returns an unclamped target, so LineUp at the first scrolling row asks for one row too few and
// the caller's setter clamps it back.
int32_t CellGrid::ScrollTarget(const GridAxis& axis, int32_t maxFirst, int32_t visibleCount,
                               ScrollCode code, int32_t position) const
{
    switch (code) {
    case ScrollCode::LineUp:
        return axis.First() - 1;
    case ScrollCode::LineDown:
        return axis.First() + 1;
    case ScrollCode::PageUp:
        return axis.First() - visibleCount;
    case ScrollCode::PageDown:
        return axis.First() + visibleCount;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        // The thumb position counts from the first scrolling row or column: with one fixed row,
        // position 3 asks for TopRow 4.
        return axis.FixedCount() + position;
    case ScrollCode::Top:
        return axis.FixedCount();
    case ScrollCode::Bottom:
        return maxFirst;
    // EndScroll keeps the current first row or column, which the setter then leaves unchanged.
    case ScrollCode::EndScroll:
        break;
    }
    return axis.First();
}

} // namespace platform
