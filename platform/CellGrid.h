// CellGrid: a control that shows a grid of cells with leading fixed rows and columns, scrolls the
// others, and keeps a current cell. It draws nothing of its own but asks DrawCell for every cell
// in the update region; it has no range selection, no grid lines and no in-place editing.
//
// What derived controls override: SelectCell (may refuse a move of the current cell), DrawCell,
// Click (after the user selected a cell or moved the current cell through the grid's own key,
// wheel or mouse handling), TopLeftChanged (after scrolling), and any Control handler; an
// override that wants the grid's behaviour as well calls the CellGrid one.
//
// Mouse protocol: a left press on a scrolling cell moves the current cell there and starts the
// selecting state: the grid captures the mouse and runs a 60 ms timer; while selecting, moves of
// the pointer over scrolling cells move the current cell, and timer ticks scroll toward a pointer
// over the fixed cells or beyond the last fully visible cell; the release ends the state and raises
// Click. The second press of a double click raises DblClick and moves nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Control.h"
#include "platform/GridAxis.h"

namespace platform {

// A cell of the grid; (-1, -1) for none.
struct GridCoord {
    int32_t col = -1;
    int32_t row = -1;

    friend bool operator==(const GridCoord&, const GridCoord&) = default;
};

// How DrawCell should show a cell, as a set of bits.
using CellDrawState = uint8_t;
// In a fixed row or column.
constexpr CellDrawState kCellFixed = 0x01;
// The current cell.
constexpr CellDrawState kCellCurrent = 0x02;
// The grid has the keyboard focus.
constexpr CellDrawState kCellFocused = 0x04;

class CellGrid : public Control {
public:
    static constexpr uint32_t kSelectingTimerId = 1;
    static constexpr uint32_t kSelectingTimerMilliseconds = 60;

    // 5 x 5 cells, one fixed row and column, cells 64 x 24 pixels, a single-line border, double
    // buffered, thumb tracking on.
    CellGrid();

    // Counts. A count is at least 1; the fixed counts are at most the count - 1 (one scrolling
    // cell always exists). Changing them clamps the current cell and the view into the new range.
    int32_t ColCount() const { return cols_.Count(); }
    void SetColCount(int32_t count);
    int32_t RowCount() const { return rows_.Count(); }
    void SetRowCount(int32_t count);
    int32_t FixedCols() const { return cols_.FixedCount(); }
    void SetFixedCols(int32_t count);
    int32_t FixedRows() const { return rows_.FixedCount(); }
    void SetFixedRows(int32_t count);

    // Sizes in pixels, at least 0. Setting a default gives every column (row) that size.
    int32_t DefaultColWidth() const { return cols_.DefaultSize(); }
    void SetDefaultColWidth(int32_t width);
    int32_t DefaultRowHeight() const { return rows_.DefaultSize(); }
    void SetDefaultRowHeight(int32_t height);
    // col and row must lie inside the grid; setters ignore an index outside it.
    int32_t ColWidth(int32_t col) const { return cols_.Size(col); }
    void SetColWidth(int32_t col, int32_t width);
    int32_t RowHeight(int32_t row) const { return rows_.Size(row); }
    void SetRowHeight(int32_t row, int32_t height);

    // The view: the first scrolling row and column shown. The setters clamp into
    // FixedRows() .. MaxTopRow() (FixedCols() .. MaxLeftCol()) and raise TopLeftChanged when the
    // view moved.
    int32_t TopRow() const { return rows_.First(); }
    void SetTopRowClamped(int32_t row);
    int32_t LeftCol() const { return cols_.First(); }
    void SetLeftColClamped(int32_t col);
    // The last TopRow (LeftCol) at which the last row (column) is still fully visible.
    int32_t MaxTopRow() const;
    int32_t MaxLeftCol() const;
    // Scrolling rows (columns) fully visible from TopRow (LeftCol); at least 1, so that paging
    // always advances.
    int32_t VisibleRowCount() const;
    int32_t VisibleColCount() const;
    // The pixel layout of the columns (rows) for the current client area and view.
    AxisExtents HorizontalExtents() const { return cols_.Extents(ClientWidth()); }
    AxisExtents VerticalExtents() const { return rows_.Extents(ClientHeight()); }
    // When on, the view follows the scroll-bar thumb while it is dragged; when off, only when
    // it is released.
    bool ThumbTracking() const { return thumbTracking_; }
    void SetThumbTracking(bool value) { thumbTracking_ = value; }

    // The current cell; always a scrolling cell.
    int32_t Col() const { return current_.col; }
    int32_t Row() const { return current_.row; }
    GridCoord CurrentCell() const { return current_; }
    // Asks SelectCell whether the current cell may move to (col, row); when it may, moves it
    // there and scrolls it into view. False, and nothing changed by the grid, for a cell that is
    // not a scrolling cell or when SelectCell refused. SelectCell may itself move the current cell
    // (a nested MoveCurrentCell) and refuse. Raises no Click.
    bool MoveCurrentCell(int32_t col, int32_t row);
    // Scrolls the least needed to show the cell fully (its leading edge, when it is larger than
    // the view); a fixed row or column needs no scrolling.
    void ScrollCellIntoView(int32_t col, int32_t row);
    bool IsScrollingCell(int32_t col, int32_t row) const;

    // The cell's rectangle in client pixels when the cell is in view (not clipped to the client
    // area); the all-zero rectangle when it is not, or lies outside the grid.
    Rect CellRect(int32_t col, int32_t row) const;
    // The rectangle around the cells of the block (leftCol, topRow) .. (rightCol, bottomRow),
    // inclusive, that are in view; the all-zero rectangle when none is.
    Rect BlockRect(int32_t leftCol, int32_t topRow, int32_t rightCol, int32_t bottomRow) const;
    // The cell in view under a client point; (-1, -1) when the point lies outside every cell or
    // outside the client area.
    GridCoord MouseToCell(int32_t x, int32_t y) const;
    void InvalidateCell(int32_t col, int32_t row);
    void InvalidateBlock(int32_t leftCol, int32_t topRow, int32_t rightCol, int32_t bottomRow);

    // Between a left press on a scrolling cell and its release.
    bool Selecting() const { return selecting_; }

    // Where the default key handling moves the current cell for key; nullopt for a key it does
    // not handle. Arrows move by one cell, Page Up and Page Down by VisibleRowCount rows, Home and
    // End to the first and last scrolling column of the row, Ctrl+Home and Ctrl+End to the first
    // and last scrolling cell; always clamped into the scrolling cells. Other modifiers are
    // ignored.
    std::optional<GridCoord> KeyTarget(KeyCode key, ShiftState shift) const;

    // Hooks.

    // Asked before the current cell moves to (col, row), a scrolling cell; true allows the move.
    virtual bool SelectCell(int32_t col, int32_t row);
    // Draws one cell into rect (its full rectangle in client pixels). The default fills it with
    // the button face colour for a fixed cell and Color() otherwise.
    virtual void DrawCell(Canvas& canvas, int32_t col, int32_t row, const Rect& rect,
                          CellDrawState state);
    // After TopRow or LeftCol changed.
    virtual void TopLeftChanged();

    // Control handlers with the grid's behaviour.
    void HandleCreated() override;
    // Calls DrawCell for each cell in view that has a pixel in the update region (updateRect
    // and the canvas's clipping region), then fills the rest of updateRect with Color().
    void Paint(Canvas& canvas, const Rect& updateRect) override;
    void Resize() override;
    void FocusGained() override;
    void FocusLost() override;
    // Moves the current cell to KeyTarget (Page Up and Page Down also scroll the view by a
    // page), raises Click and consumes the key.
    void KeyDown(KeyCode& key, ShiftState shift) override;
    DialogKeys WantedDialogKeys() const override;
    void MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(ShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y) override;
    // One row down (up) unless at the last (first) scrolling row, then Click; always handled.
    bool MouseWheelDown(ShiftState shift, Point point) override;
    bool MouseWheelUp(ShiftState shift, Point point) override;
    // Ends the selecting state without Click.
    void CaptureLost() override;
    void Timer(uint32_t id) override;
    void Scroll(ScrollBarKind bar, ScrollCode code, int32_t position) override;

private:
    // Sets the view (each part clamped) and, when it moved, repaints, updates the scroll bars
    // and raises TopLeftChanged once.
    void SetTopLeftClamped(int32_t col, int32_t row);
    // After counts or sizes changed: clamps the current cell and the view, updates the scroll
    // bars and repaints.
    void LayoutChanged();
    void UpdateScrollBars();
    void UpdateScrollBar(ScrollBarKind bar, const GridAxis& axis, int32_t clientExtent);
    // The TopRow or LeftCol that a scroll-bar action asks for.
    int32_t ScrollTarget(const GridAxis& axis, int32_t maxFirst, int32_t visibleCount,
                         ScrollCode code, int32_t position) const;
    void StartSelecting();
    void StopSelecting();
    // One selecting-timer tick with the pointer at point: scrolls one cell toward it and moves
    // the current cell with the view.
    void AutoScrollToward(Point point);
    // Fills the parts of updateRect right of and below the cells in view with Color().
    void PaintBackgroundBeyondCells(Canvas& canvas, const Rect& updateRect);

    GridAxis cols_;
    GridAxis rows_;
    GridCoord current_;
    bool thumbTracking_ = true;
    bool selecting_ = false;
    // What the scroll bars were last given, so that unchanged states are not sent again.
    std::optional<ScrollBarState> horizontalBar_;
    std::optional<ScrollBarState> verticalBar_;
};

} // namespace platform
