// CellGrid on a RecordingWindow: layout, view clamps, geometry, the current cell, painting of the
// update region only, keys, mouse selecting with its timer, wheel and scroll bars.
#include "platform/CellGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/RecordingCanvas.h"
#include "platform/RecordingWindow.h"
#include "tests/support/PlatformPrinters.h"

namespace {

using platform::CellDrawState;
using platform::CellGrid;
using platform::GridCoord;
using platform::Invalidation;
using platform::Point;
using platform::RecordingCanvas;
using platform::RecordingWindow;
using platform::Rect;
using platform::ScrollBarKind;
using platform::ScrollBarState;
using platform::ScrollCode;

// Handed to every CreateHandle in this file as the parent window; no test here reads it back.
constexpr platform::NativeWindow kParent = 0x1234;

// One DrawCell call as TestGrid recorded it.
struct DrawnCell {
    GridCoord cell;
    Rect rect;
    CellDrawState state = 0;
};

class TestGrid : public CellGrid {
public:
    // Each cell asked for is recorded before the answer, so refused moves show up too. Without
    // selectCell every cell is accepted.
    bool SelectCell(int32_t col, int32_t row) override
    {
        asked.push_back(GridCoord{col, row});
        return selectCell ? selectCell(col, row) : true;
    }
    void DrawCell(platform::Canvas&, int32_t col, int32_t row, const Rect& rect,
                  CellDrawState state) override
    {
        drawn.push_back(DrawnCell{GridCoord{col, row}, rect, state});
    }
    void Click() override { ++clicks; }
    void DblClick() override { ++doubleClicks; }
    void TopLeftChanged() override { ++topLeftChanges; }
    // The point is recorded, then passed to the base, so selecting still follows the pointer.
    void MouseMove(platform::ShiftState shift, int32_t x, int32_t y) override
    {
        moves.push_back(Point{x, y});
        CellGrid::MouseMove(shift, x, y);
    }

    std::function<bool(int32_t, int32_t)> selectCell;
    std::vector<GridCoord> asked;
    std::vector<DrawnCell> drawn;
    std::vector<Point> moves;
    int clicks = 0;
    int doubleClicks = 0;
    int topLeftChanges = 0;
};

// The layout of these tests, in a 100 x 100 client area without border:
//   columns: 0 fixed 40 px (x 0..40), 1 fixed 6 px (40..46), 2..9 scrolling 10 px each except
//            column 5, 20 px: 2 at 46, 3 at 56, 4 at 66, 5 at 76..96, 6 at 96..106 (partly in
//            view);
//   rows:    0 fixed 19 px, 1 fixed 0 px, 2..99 scrolling 16 px: row 2 at 19, row 6 at 83..99,
//            row 7 at 99..115 (partly in view).
class CellGridTest : public testing::Test {
protected:
    // Default sizes come before the single widths and heights, because a default row height
    // replaces every row's height (see KeepsCountsAndSizes). The window is created last.
    void SetUp() override
    {
        grid.SetBorder(platform::BorderStyle::None);
        grid.SetBounds(Rect{0, 0, 100, 100});
        grid.SetColCount(10);
        grid.SetRowCount(100);
        grid.SetFixedCols(2);
        grid.SetFixedRows(2);
        grid.SetDefaultColWidth(10);
        grid.SetDefaultRowHeight(16);
        grid.SetColWidth(0, 40);
        grid.SetColWidth(1, 6);
        grid.SetColWidth(5, 20);
        grid.SetRowHeight(0, 19);
        grid.SetRowHeight(1, 0);
        auto port = std::make_unique<RecordingWindow>(grid);
        window = port.get();
        grid.CreateHandle(std::move(port), kParent);
        // Whatever creating the handle asked, counted or invalidated is cleared here, so each test
        // sees only its own calls.
        grid.asked.clear();
        grid.topLeftChanges = 0;
        window->ClearRecords();
    }

    // For example, cell (3, 3) spans x 56..66 and y 35..51, so its center is (61, 43). A cell out
    // of view has the empty rect and gives (0, 0).
    Point CenterOf(int32_t col, int32_t row) const
    {
        const Rect rect = grid.CellRect(col, row);
        return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    TestGrid grid;
    RecordingWindow* window = nullptr;
};

TEST_F(CellGridTest, KeepsCountsAndSizes)
{
    EXPECT_EQ(grid.ColCount(), 10);
    EXPECT_EQ(grid.RowCount(), 100);
    EXPECT_EQ(grid.ColWidth(0), 40);
    EXPECT_EQ(grid.ColWidth(4), 10);
    EXPECT_EQ(grid.ColWidth(5), 20);
    EXPECT_EQ(grid.RowHeight(1), 0);
    EXPECT_EQ(grid.RowHeight(99), 16);

    // A default height replaces every row's height; new rows take the default.
    grid.SetDefaultRowHeight(12);
    EXPECT_EQ(grid.RowHeight(0), 12);
    // A height set after the default stays, while rows added by SetRowCount take the default, so
    // row 119 is 12.
    grid.SetRowHeight(0, 30);
    grid.SetRowCount(120);
    EXPECT_EQ(grid.RowHeight(0), 30);
    EXPECT_EQ(grid.RowHeight(119), 12);

    // Cells removed and added again come back with the default size.
    grid.SetColWidth(8, 33);
    grid.SetColCount(5);
    grid.SetColCount(10);
    EXPECT_EQ(grid.ColWidth(8), 10);

    // At least one scrolling column and row always remain.
    grid.SetFixedCols(50);
    // With 10 columns at most 9 can be fixed, and with a single row none can be fixed.
    EXPECT_EQ(grid.FixedCols(), 9);
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
}

TEST_F(CellGridTest, CellRectOfCellsInAndOutOfView)
{
    struct Case {
        int32_t col;
        int32_t row;
        Rect expected;
    };
    // Row 1 has no height, so its cell is a zero-height rect at y 19, not the empty rect of a cell
    // out of view. Cell (6, 7) is partly in view and keeps its full size past the client's edge.
    const Case beforeScrolling[] = {
        {0, 0, {0, 0, 40, 19}},
        {1, 1, {40, 19, 46, 19}},
        {2, 2, {46, 19, 56, 35}},
        {5, 3, {76, 35, 96, 51}},
        {6, 7, {96, 99, 106, 115}},
        {7, 2, {}},
        {2, 8, {}},
        {10, 2, {}},
        {-1, 2, {}},
        {2, 100, {}},
    };
    for (const Case& c : beforeScrolling) {
        EXPECT_EQ(grid.CellRect(c.col, c.row), c.expected) << c.col << "," << c.row;
    }

    // After scrolling, column 4 starts at 46 and row 10 at 19, where column 2 and row 2 were.
    // Fixed cells keep their place beside the rows or columns in view, and scrolled-out cells give
    // the empty rect.
    grid.SetLeftColClamped(4);
    grid.SetTopRowClamped(10);
    const Case afterScrolling[] = {
        {4, 10, {46, 19, 56, 35}}, {5, 11, {56, 35, 76, 51}}, {2, 2, {}}, {3, 10, {}},
        {0, 10, {0, 19, 40, 35}},  {5, 0, {56, 0, 76, 19}},   {4, 9, {}},
    };
    for (const Case& c : afterScrolling) {
        EXPECT_EQ(grid.CellRect(c.col, c.row), c.expected) << c.col << "," << c.row;
    }
}

TEST_F(CellGridTest, BlockRectSpansTheCellsInView)
{
    struct Case {
        int32_t left;
        int32_t top;
        int32_t right;
        int32_t bottom;
        Rect expected;
    };
    // Blocks are cut at the last cells in view. So 0..9 by 0..99 ends with partly visible column 6
    // and row 7, at (106, 115). Columns 7 to 9 all lie past x 100, so that block is empty.
    const Case unscrolled[] = {
        {2, 2, 5, 3, {46, 19, 96, 51}},
        {0, 0, 9, 99, {0, 0, 106, 115}},
        {7, 2, 9, 5, {}},
    };
    for (const Case& c : unscrolled) {
        EXPECT_EQ(grid.BlockRect(c.left, c.top, c.right, c.bottom), c.expected)
            << c.left << "," << c.top << ".." << c.right << "," << c.bottom;
    }
    // With top row 10, the scrolling rows in view run from row 10 at 19..35 to row 15 at 99..115.
    grid.SetTopRowClamped(10);
    const Case scrolled[] = {
        // Rows scrolled out above the view.
        {2, 2, 3, 5, {}},
        // Fixed rows and rows scrolled out: only the fixed ones.
        {2, 0, 3, 5, {46, 0, 66, 19}},
        // Rows partly above the view: from the top row.
        {2, 5, 3, 12, {46, 19, 66, 67}},
        // A fixed row with scrolled-out rows and rows in view: one span.
        {2, 1, 3, 12, {46, 19, 66, 67}},
        // Rows beyond the view are cut at the last row in view.
        {2, 14, 3, 500, {46, 83, 66, 115}},
    };
    for (const Case& c : scrolled) {
        EXPECT_EQ(grid.BlockRect(c.left, c.top, c.right, c.bottom), c.expected)
            << c.left << "," << c.top << ".." << c.right << "," << c.bottom;
    }
}

TEST_F(CellGridTest, MouseToCellFindsTheCellUnderAPoint)
{
    struct Case {
        int32_t x;
        int32_t y;
        GridCoord expected;
    };
    // x 45 falls in column 1 (40..46), and y 20 falls in row 2, because row 1 spans nothing.
    const Case cases[] = {
        {0, 0, {0, 0}},
        {39, 18, {0, 0}},
        {40, 18, {1, 0}},
        {45, 20, {1, 2}},
        // Row 1 has no height: y 19 is row 2.
        {46, 19, {2, 2}},
        {95, 50, {5, 3}},
        {99, 99, {6, 7}},
        // Outside the client area, even where a partly visible cell continues.
        {100, 50, {-1, -1}},
        {50, 100, {-1, -1}},
        {-1, 5, {-1, -1}},
        {5, -1, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.MouseToCell(c.x, c.y), c.expected) << c.x << "," << c.y;
    }

    // Right of the last column, inside the client area: no cell.
    grid.SetColCount(4);
    // Four columns end at x 66 (column 3 spans 56..66), so x 70 finds no cell and x 60 finds
    // column 3.
    EXPECT_EQ(grid.MouseToCell(70, 20), (GridCoord{-1, -1}));
    EXPECT_EQ(grid.MouseToCell(60, 20), (GridCoord{3, 2}));

    grid.SetColCount(10);
    grid.SetLeftColClamped(4);
    grid.SetTopRowClamped(10);
    // After scrolling, row 10 starts at 19 and row 11 at 35, so y 40 is row 11, even in fixed
    // column 0.
    EXPECT_EQ(grid.MouseToCell(46, 19), (GridCoord{4, 10}));
    EXPECT_EQ(grid.MouseToCell(10, 40), (GridCoord{0, 11}));
}

TEST_F(CellGridTest, VisibleCountsCountOnlyFullyVisibleCells)
{
    // Rows 2 to 6 fit in 19..99 and row 7 is cut at 100. Columns 2 to 5 fit in 46..96 and column 6
    // is cut. So 5 rows and 4 columns count.
    EXPECT_EQ(grid.VisibleRowCount(), 5);
    EXPECT_EQ(grid.VisibleColCount(), 4);
    const platform::AxisExtents v = grid.VerticalExtents();
    // fixedBoundary ends the fixed rows, fullBoundary ends the last fully visible row, and
    // gridBoundary ends the last row in view, even past the client.
    EXPECT_EQ(v.fixedBoundary, 19);
    EXPECT_EQ(v.fullBoundary, 99);
    EXPECT_EQ(v.gridBoundary, 115);
    EXPECT_EQ(v.lastFullyVisible, 6);
    EXPECT_EQ(v.lastInView, 7);

    // Rows that end exactly at the client's edge leave no partly visible row.
    grid.SetBounds(Rect{0, 0, 100, 99});
    EXPECT_EQ(grid.VerticalExtents().lastInView, 6);
    EXPECT_EQ(grid.VerticalExtents().gridBoundary, 99);
    EXPECT_EQ(grid.CellRect(2, 7), Rect{});

    // A client smaller than one row still pages by one, and scrolls to the last row.
    grid.SetBounds(Rect{0, 0, 100, 25});
    // Only 6 pixels are left below the fixed rows, less than one row. VisibleRowCount stays 1, the
    // last fully visible row is fixed row 1, and MaxTopRow lets the view reach row 99.
    EXPECT_EQ(grid.VisibleRowCount(), 1);
    EXPECT_EQ(grid.VerticalExtents().lastFullyVisible, 1);
    EXPECT_EQ(grid.MaxTopRow(), 99);
}

TEST_F(CellGridTest, ViewSettersClampToTheScrollableRange)
{
    // 100 rows less the 5 in view give 95. The 54 pixels right of the fixed columns hold columns 6
    // to 9 (40 pixels), but adding column 5 would need 60, so MaxLeftCol is 6.
    EXPECT_EQ(grid.MaxTopRow(), 95);
    EXPECT_EQ(grid.MaxLeftCol(), 6);
    struct Case {
        int32_t requested;
        int32_t expected;
    };
    for (const Case& c :
         {Case{-5, 2}, Case{1, 2}, Case{50, 50}, Case{95, 95}, Case{96, 95}, Case{1000, 95}}) {
        // Requests are clamped between 2, the first scrolling row, and MaxTopRow.
        grid.SetTopRowClamped(c.requested);
        EXPECT_EQ(grid.TopRow(), c.expected) << c.requested;
    }
    for (const Case& c : {Case{0, 2}, Case{6, 6}, Case{7, 6}}) {
        grid.SetLeftColClamped(c.requested);
        EXPECT_EQ(grid.LeftCol(), c.expected) << c.requested;
    }
}

TEST_F(CellGridTest, TopLeftChangedOnlyWhenTheViewMoves)
{
    // Only 2 to 10 and 10 to 95 (1000 clamped) move the view. A request for the current top row,
    // or one clamped to it, gives no TopLeftChanged.
    grid.SetTopRowClamped(10);
    grid.SetTopRowClamped(10);
    grid.SetTopRowClamped(1000);
    grid.SetTopRowClamped(1000);
    EXPECT_EQ(grid.topLeftChanges, 2);
    // A move of the view repaints the whole client.
    EXPECT_TRUE(window->Invalidations().back().wholeClient);
}

TEST_F(CellGridTest, ShrinkingTheClientClampsTheView)
{
    grid.SetTopRowClamped(95);
    // 32 pixels below the fixed rows hold two rows.
    grid.SetBounds(Rect{0, 0, 100, 51});
    // 100 rows less 2 give 98. The top row 95 is still within that, so it stays.
    EXPECT_EQ(grid.MaxTopRow(), 98);
    EXPECT_EQ(grid.TopRow(), 95);
    grid.SetBounds(Rect{0, 0, 100, 200});
    // 181 pixels below the fixed rows hold 11 rows, so MaxTopRow is 100 - 11 = 89, and top row 95
    // is pulled back to it.
    EXPECT_EQ(grid.TopRow(), 89);
}

TEST_F(CellGridTest, ShrinkingTheGridClampsTheCurrentCellAndTheView)
{
    ASSERT_TRUE(grid.MoveCurrentCell(9, 80));
    grid.SetRowCount(40);
    grid.SetColCount(6);
    // The current cell is clamped to the last column and row left, (5, 39). The view is clamped to
    // the new MaxTopRow 40 - 5 = 35, and to MaxLeftCol 2, since columns 2 to 5 (50 pixels) fit in
    // 54.
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{5, 39}));
    EXPECT_EQ(grid.TopRow(), 35);
    EXPECT_EQ(grid.LeftCol(), 2);
}

TEST_F(CellGridTest, TheBorderNarrowsTheClientArea)
{
    grid.SetBorder(platform::BorderStyle::Single);
    // A single border takes 2 pixels from each dimension. Cells keep their client coordinates, so
    // column 6 still begins at 96, and x 98 now lies outside the client.
    EXPECT_EQ(grid.ClientRect(), (Rect{0, 0, 98, 98}));
    EXPECT_EQ(grid.CellRect(6, 6), (Rect{96, 83, 106, 99}));
    EXPECT_EQ(grid.MouseToCell(97, 90), (GridCoord{6, 6}));
    EXPECT_EQ(grid.MouseToCell(98, 90), (GridCoord{-1, -1}));
}

TEST_F(CellGridTest, ScrollBarsShowTheView)
{
    grid.SetTopRowClamped(10);
    // The vertical bar counts the 98 scrolling rows from 0 (0..97), with a page of the 5 visible
    // rows; top row 10 sits at 8, after the 2 fixed rows. The horizontal bar covers the 8
    // scrolling columns, 4 to a page.
    EXPECT_EQ(window->ScrollBar(ScrollBarKind::Vertical), (ScrollBarState{0, 97, 5, 8}));
    EXPECT_EQ(window->ScrollBar(ScrollBarKind::Horizontal), (ScrollBarState{0, 7, 4, 0}));

    // All rows fit: a page larger than the range hides the bar.
    grid.SetRowCount(5);
    EXPECT_EQ(window->ScrollBar(ScrollBarKind::Vertical), (ScrollBarState{0, 2, 3, 0}));
}

TEST_F(CellGridTest, ScrollBarActionsMoveTheView)
{
    struct Case {
        ScrollBarKind bar;
        ScrollCode code;
        int32_t position;
        int32_t startFirst;
        int32_t expectedFirst;
    };
    // Pages move by the visible count, 5 rows or 4 columns. Thumb positions count from the first
    // scrolling row or column, so 40 goes to row 42, 93 to row 95 and 1 to column 3. EndScroll
    // leaves the view alone.
    const Case cases[] = {
        {ScrollBarKind::Vertical, ScrollCode::LineDown, 0, 2, 3},
        {ScrollBarKind::Vertical, ScrollCode::LineUp, 0, 2, 2},
        {ScrollBarKind::Vertical, ScrollCode::PageDown, 0, 10, 15},
        {ScrollBarKind::Vertical, ScrollCode::PageUp, 0, 10, 5},
        {ScrollBarKind::Vertical, ScrollCode::Bottom, 0, 10, 95},
        {ScrollBarKind::Vertical, ScrollCode::Top, 0, 10, 2},
        {ScrollBarKind::Vertical, ScrollCode::ThumbTrack, 40, 10, 42},
        {ScrollBarKind::Vertical, ScrollCode::ThumbPosition, 93, 10, 95},
        {ScrollBarKind::Vertical, ScrollCode::EndScroll, 0, 10, 10},
        {ScrollBarKind::Horizontal, ScrollCode::LineDown, 0, 2, 3},
        {ScrollBarKind::Horizontal, ScrollCode::PageDown, 0, 2, 6},
        {ScrollBarKind::Horizontal, ScrollCode::ThumbTrack, 1, 5, 3},
    };
    for (const Case& c : cases) {
        const bool vertical = c.bar == ScrollBarKind::Vertical;
        vertical ? grid.SetTopRowClamped(c.startFirst) : grid.SetLeftColClamped(c.startFirst);
        grid.Scroll(c.bar, c.code, c.position);
        EXPECT_EQ(vertical ? grid.TopRow() : grid.LeftCol(), c.expectedFirst)
            << static_cast<int>(c.code) << " from " << c.startFirst;
    }
}

TEST_F(CellGridTest, WithoutThumbTrackingTheViewWaitsForTheThumbsRelease)
{
    // With tracking off, ThumbTrack is ignored and only ThumbPosition moves the view.
    grid.SetThumbTracking(false);
    grid.Scroll(ScrollBarKind::Vertical, ScrollCode::ThumbTrack, 40);
    EXPECT_EQ(grid.TopRow(), 2);
    grid.Scroll(ScrollBarKind::Vertical, ScrollCode::ThumbPosition, 40);
    EXPECT_EQ(grid.TopRow(), 42);
}

TEST_F(CellGridTest, MoveCurrentCellAsksSelectCellFirst)
{
    // Only column 3 is refused. The refused move keeps (2, 2), the current cell after SetUp, yet
    // both requests reach SelectCell, and MoveCurrentCell itself does not click.
    grid.selectCell = [](int32_t col, int32_t) { return col != 3; };
    EXPECT_FALSE(grid.MoveCurrentCell(3, 4));
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{2, 2}));
    EXPECT_TRUE(grid.MoveCurrentCell(4, 5));
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{4, 5}));
    EXPECT_EQ(grid.asked, (std::vector<GridCoord>{{3, 4}, {4, 5}}));
    EXPECT_EQ(grid.clicks, 0);
}

TEST_F(CellGridTest, MoveCurrentCellIgnoresCellsThatDoNotScroll)
{
    // Fixed column 1, fixed row 0, column 10, row 100 and (-1, -1) are not scrolling cells, so
    // each move fails before SelectCell is asked.
    for (const GridCoord cell : {GridCoord{1, 5}, GridCoord{4, 0}, GridCoord{10, 5},
                                 GridCoord{4, 100}, GridCoord{-1, -1}}) {
        EXPECT_FALSE(grid.MoveCurrentCell(cell.col, cell.row)) << cell.col << "," << cell.row;
    }
    EXPECT_TRUE(grid.asked.empty());
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{2, 2}));
}

TEST_F(CellGridTest, MoveCurrentCellScrollsTheCellIntoView)
{
    ASSERT_TRUE(grid.MoveCurrentCell(9, 50));
    // Row 50 becomes the last fully visible row; column 9 the last fully visible column.
    EXPECT_EQ(grid.TopRow(), 46);
    EXPECT_EQ(grid.LeftCol(), 6);
    EXPECT_EQ(grid.topLeftChanges, 1);

    // A cell above and left of the view becomes its top row and left column.
    ASSERT_TRUE(grid.MoveCurrentCell(3, 3));
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.LeftCol(), 3);

    // A partly visible cell is scrolled until it is fully visible.
    ASSERT_TRUE(grid.MoveCurrentCell(3, 8));
    // With top row 3, rows 3 to 7 are fully visible and row 8 is cut, so the view moves by one, to
    // 4.
    EXPECT_EQ(grid.TopRow(), 4);
}

TEST_F(CellGridTest, MoveCurrentCellWithoutScrollingInvalidatesTheOldAndTheNewCell)
{
    ASSERT_TRUE(grid.MoveCurrentCell(4, 5));
    // The old cell comes first, then the new one. Neither covers the whole client, because the
    // view did not move.
    EXPECT_EQ(window->Invalidations(), (std::vector<Invalidation>{{false, grid.CellRect(2, 2)},
                                                                  {false, grid.CellRect(4, 5)}}));
}

TEST_F(CellGridTest, SelectCellMayMoveTheCurrentCellElsewhereAndRefuse)
{
    // Like a cell that stands for its left neighbour: go there instead.
    grid.selectCell = [this](int32_t col, int32_t row) {
        if (col == 5) {
            grid.MoveCurrentCell(4, row);
            return false;
        }
        return true;
    };
    // SelectCell calls MoveCurrentCell from inside: the inner move to (4, 6) stands, and the outer
    // call returns false without undoing it.
    EXPECT_FALSE(grid.MoveCurrentCell(5, 6));
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{4, 6}));
}

TEST_F(CellGridTest, PaintDrawsOnlyTheCellsInTheUpdateRegion)
{
    const Rect first = grid.CellRect(3, 3);
    const Rect second = grid.CellRect(0, 5);
    RecordingCanvas canvas;
    // ClipBounds spans x 0..66 and y 35..83, which covers many cells. Yet only the two cells in
    // the clip rects are drawn, in row order, so Paint checks each cell against the canvas's clip
    // and not just the bounds it is given.
    canvas.SetClipRects({first, second});
    grid.Paint(canvas, canvas.ClipBounds());
    ASSERT_EQ(grid.drawn.size(), 2u);
    EXPECT_EQ(grid.drawn[0].cell, (GridCoord{3, 3}));
    EXPECT_EQ(grid.drawn[0].rect, first);
    EXPECT_EQ(grid.drawn[1].cell, (GridCoord{0, 5}));
    EXPECT_EQ(grid.drawn[1].rect, second);
}

TEST_F(CellGridTest, PaintOfTheClientDrawsEveryCellInViewOnceWithItsState)
{
    ASSERT_TRUE(grid.MoveCurrentCell(4, 5));
    // With the focus on the window, every cell drawn carries kCellFocused, not only the current
    // one.
    window->SetFocus();
    RecordingCanvas canvas(100, 100);
    grid.Paint(canvas, grid.ClientRect());
    // Rows 0 and 2..7 (row 1 has no height) by columns 0..6.
    ASSERT_EQ(grid.drawn.size(), 7u * 7u);
    for (const DrawnCell& drawn : grid.drawn) {
        const GridCoord c = drawn.cell;
        EXPECT_EQ(drawn.rect, grid.CellRect(c.col, c.row));
        const bool fixed = c.col < 2 || c.row < 2;
        const bool current = c == GridCoord{4, 5};
        EXPECT_EQ(drawn.state, (fixed ? platform::kCellFixed : 0) |
                                   (current ? platform::kCellCurrent : 0) | platform::kCellFocused)
            << c.col << "," << c.row;
    }
}

TEST_F(CellGridTest, PaintFillsTheAreaBeyondTheCellsWithTheBackground)
{
    grid.SetColCount(4);
    grid.SetRowCount(5);
    // The background colour, checked below in pixels that lie outside every cell.
    grid.SetColor(platform::Rgb(200, 0, 0));
    RecordingCanvas canvas(100, 100);
    grid.Paint(canvas, grid.ClientRect());
    // Cells end at x 66 and y 67; the cells themselves are left to DrawCell.
    EXPECT_EQ(canvas.Pixels().Pixel(80, 10), platform::Rgb(200, 0, 0));
    EXPECT_EQ(canvas.Pixels().Pixel(30, 70), platform::Rgb(200, 0, 0));
    // Pixel (65, 66) lies in cell (3, 4). TestGrid's DrawCell paints nothing, so the pixel keeps
    // the canvas's white.
    EXPECT_EQ(canvas.Pixels().Pixel(65, 66), platform::kWhite);
}

TEST_F(CellGridTest, KeyTargetOfTheDefaultKeys)
{
    ASSERT_TRUE(grid.MoveCurrentCell(4, 10));
    grid.SetTopRowClamped(10);
    struct Case {
        platform::KeyCode key;
        platform::ShiftState shift;
        GridCoord expected;
    };
    // From (4, 10) with top row 10, Prior and Next move by the 5 visible rows. Home and End go to
    // the first and last scrolling columns, and with Ctrl to the first and last scrolling cells.
    // Shift changes no target, and keys not handled here, such as a letter or Tab, give none.
    const Case cases[] = {
        {platform::kKeyUp, 0, {4, 9}},
        {platform::kKeyDown, 0, {4, 11}},
        {platform::kKeyLeft, 0, {3, 10}},
        {platform::kKeyRight, 0, {5, 10}},
        {platform::kKeyPrior, 0, {4, 5}},
        {platform::kKeyNext, 0, {4, 15}},
        {platform::kKeyHome, 0, {2, 10}},
        {platform::kKeyEnd, 0, {9, 10}},
        {platform::kKeyHome, platform::kShiftCtrl, {2, 2}},
        {platform::kKeyEnd, platform::kShiftCtrl, {9, 99}},
        {platform::kKeyRight, platform::kShiftShift, {5, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.KeyTarget(c.key, c.shift), c.expected) << c.key << "/" << int{c.shift};
    }
    EXPECT_EQ(grid.KeyTarget('A', 0), std::nullopt);
    EXPECT_EQ(grid.KeyTarget(platform::kKeyTab, 0), std::nullopt);

    // Clamped into the scrolling cells.
    ASSERT_TRUE(grid.MoveCurrentCell(2, 4));
    // From (2, 4), Left would leave the scrolling columns and Prior would reach row -1. Both are
    // clamped, to column 2 and to row 2.
    EXPECT_EQ(grid.KeyTarget(platform::kKeyLeft, 0), (GridCoord{2, 4}));
    EXPECT_EQ(grid.KeyTarget(platform::kKeyPrior, 0), (GridCoord{2, 2}));
}

TEST_F(CellGridTest, KeyDownMovesThroughSelectCellAndClicks)
{
    platform::KeyCode key = platform::kKeyDown;
    // A handled key is zeroed through the reference, which moves the cell through SelectCell and
    // clicks once. An unhandled key is left as it was and does not click.
    grid.KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{2, 3}));
    EXPECT_EQ(grid.asked, (std::vector<GridCoord>{{2, 3}}));
    EXPECT_EQ(grid.clicks, 1);

    platform::KeyCode other = 'A';
    grid.KeyDown(other, 0);
    EXPECT_EQ(other, 'A');
    EXPECT_EQ(grid.clicks, 1);
}

TEST_F(CellGridTest, PageDownScrollsTheViewByAPage)
{
    ASSERT_TRUE(grid.MoveCurrentCell(2, 12));
    grid.SetTopRowClamped(10);
    platform::KeyCode key = platform::kKeyNext;
    // PageDown scrolls the view and the current row together by the 5 visible rows: top row 10 to
    // 15 and row 12 to 17, so the row keeps its place in the view.
    grid.KeyDown(key, 0);
    EXPECT_EQ(grid.TopRow(), 15);
    EXPECT_EQ(grid.Row(), 17);
}

TEST_F(CellGridTest, APressOnACellStartsSelectingUntilTheRelease)
{
    const Point press = CenterOf(3, 3);
    // A left press on a scrolling cell takes the focus, moves there, captures the mouse and sets
    // kSelectingTimerId to 60. It does not click yet.
    grid.MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton, press.x, press.y);
    EXPECT_TRUE(window->Focused());
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{3, 3}));
    EXPECT_TRUE(grid.Selecting());
    EXPECT_TRUE(window->HasCapture());
    EXPECT_EQ(window->Timers().at(CellGrid::kSelectingTimerId), 60u);
    EXPECT_EQ(grid.clicks, 0);

    const Point over = CenterOf(5, 4);
    grid.MouseMove(platform::kShiftLeftButton, over.x, over.y);
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{5, 4}));
    // Over a fixed cell the current cell stays.
    grid.MouseMove(platform::kShiftLeftButton, 10, over.y);
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{5, 4}));

    const Point release = CenterOf(4, 6);
    // The release passes through MouseMove first (moves.back() is the release point), so the
    // current cell follows to (4, 6). Then selecting ends, the capture and the timer go, and the
    // single Click comes.
    grid.MouseUp(platform::MouseButton::Left, 0, release.x, release.y);
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{4, 6}));
    EXPECT_EQ(grid.moves.back(), release);
    EXPECT_FALSE(grid.Selecting());
    EXPECT_FALSE(window->HasCapture());
    EXPECT_TRUE(window->Timers().empty());
    EXPECT_EQ(grid.clicks, 1);
    // SelectCell is asked once for each cell reached by the press, the move and the release. The
    // move over fixed column 0 asked nothing.
    EXPECT_EQ(grid.asked, (std::vector<GridCoord>{{3, 3}, {5, 4}, {4, 6}}));

    // Without a press, moves and releases do nothing.
    grid.MouseMove(0, press.x, press.y);
    grid.MouseUp(platform::MouseButton::Left, 0, press.x, press.y);
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{4, 6}));
    EXPECT_EQ(grid.clicks, 1);
}

TEST_F(CellGridTest, PressesThatDoNotSelect)
{
    struct Case {
        const char* what;
        platform::MouseButton button;
        platform::ShiftState shift;
        Point point;
    };
    const Case cases[] = {
        {"on a fixed cell", platform::MouseButton::Left, 0, Point{10, 50}},
        {"outside every cell", platform::MouseButton::Left, 0, Point{50, 150}},
        {"with the right button", platform::MouseButton::Right, 0, CenterOf(4, 4)},
        {"completing a double click", platform::MouseButton::Left, platform::kShiftDoubleClick,
         CenterOf(4, 4)},
    };
    for (const Case& c : cases) {
        grid.MouseDown(c.button, c.shift, c.point.x, c.point.y);
        // Each press leaves (2, 2) current, with no selecting and no timer. Only the double click
        // reaches DblClick.
        EXPECT_EQ(grid.CurrentCell(), (GridCoord{2, 2})) << c.what;
        EXPECT_FALSE(grid.Selecting()) << c.what;
        EXPECT_TRUE(window->Timers().empty()) << c.what;
        // Every press takes the focus.
        EXPECT_TRUE(window->Focused()) << c.what;
        // Dropping the focus lets the next case show that its own press takes it again.
        window->RemoveFocus();
    }
    EXPECT_EQ(grid.doubleClicks, 1);
}

TEST_F(CellGridTest, SelectingTimerScrollsTowardThePointer)
{
    grid.SetLeftColClamped(4);
    grid.SetTopRowClamped(10);
    const Point press = CenterOf(5, 12);
    grid.MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton, press.x, press.y);
    struct Case {
        const char* where;
        Point pointer;
        int32_t expectedLeft;
        int32_t expectedTop;
        GridCoord expectedCurrent;
    };
    // Each tick starts from the view and current cell the previous case left.
    const Case cases[] = {
        // Inside the fully visible cells: nothing moves.
        {"inside", press, 4, 10, {5, 12}},
        // Below the last fully visible row (on the partly visible one): one row down, and the
        // current cell goes to the new last fully visible row.
        {"below", Point{press.x, 99}, 4, 11, {5, 15}},
        {"far below", Point{press.x, 400}, 4, 12, {5, 16}},
        // Over the fixed rows: one row up, the current cell to the top row.
        {"over the fixed rows", Point{press.x, 5}, 4, 11, {5, 11}},
        // Over the fixed columns: one column left.
        {"over the fixed columns", Point{20, 43}, 3, 11, {3, 11}},
        {"right of the view", Point{120, 43}, 4, 11, {7, 11}},
    };
    for (const Case& c : cases) {
        window->SetCursorClientPos(c.pointer);
        // With top row 11, rows 11 to 15 are fully visible, so the "below" case puts the current
        // cell on 15. In the "right of the view" case the left column goes back to 4, and its last
        // fully visible column is 7 (86..96).
        grid.Timer(CellGrid::kSelectingTimerId);
        EXPECT_EQ(grid.LeftCol(), c.expectedLeft) << c.where;
        EXPECT_EQ(grid.TopRow(), c.expectedTop) << c.where;
        EXPECT_EQ(grid.CurrentCell(), c.expectedCurrent) << c.where;
    }
    // Another timer, or the same one after the release, scrolls nothing.
    window->SetCursorClientPos(Point{press.x, 400});
    // A different timer ID is ignored, and after the release the selecting timer scrolls nothing.
    // So the top row stays at 11 from the last case.
    grid.Timer(CellGrid::kSelectingTimerId + 1);
    grid.MouseUp(platform::MouseButton::Left, 0, press.x, press.y);
    grid.Timer(CellGrid::kSelectingTimerId);
    EXPECT_EQ(grid.TopRow(), 11);
}

TEST_F(CellGridTest, LosingTheCaptureEndsSelectingWithoutAClick)
{
    const Point press = CenterOf(3, 3);
    grid.MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton, press.x, press.y);
    // Losing the capture ends selecting without a Click, and the later release brings no Click
    // either.
    grid.CaptureLost();
    EXPECT_FALSE(grid.Selecting());
    EXPECT_TRUE(window->Timers().empty());
    grid.MouseUp(platform::MouseButton::Left, 0, press.x, press.y);
    EXPECT_EQ(grid.clicks, 0);
}

TEST_F(CellGridTest, WheelNotchesMoveTheCurrentRow)
{
    const Point point = CenterOf(2, 2);
    // A negative delta is a notch down, one row toward the end, with a Click.
    EXPECT_TRUE(grid.MouseWheel(0, -platform::kWheelDelta, point));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.clicks, 1);
    // Half notches add up.
    EXPECT_TRUE(grid.MouseWheel(0, -platform::kWheelDelta / 2, point));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_TRUE(grid.MouseWheel(0, -platform::kWheelDelta / 2, point));
    EXPECT_EQ(grid.Row(), 4);
    // Three notches up from row 4 reach rows 3 and 2. Row 2 is the first scrolling row, so the
    // third notch moves nothing. Clicks come only with moves: 1 + 1 + 2 = 4.
    EXPECT_TRUE(grid.MouseWheel(0, 3 * platform::kWheelDelta, point));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.clicks, 4);

    // At the last row the wheel down is handled and moves nothing.
    ASSERT_TRUE(grid.MoveCurrentCell(2, 99));
    // At row 99 the notch is still reported handled, but it neither moves nor clicks.
    EXPECT_TRUE(grid.MouseWheel(0, -platform::kWheelDelta, point));
    EXPECT_EQ(grid.Row(), 99);
    EXPECT_EQ(grid.clicks, 4);
}

TEST_F(CellGridTest, FocusChangesRepaintTheCurrentCell)
{
    window->SetFocus();
    window->RemoveFocus();
    const Invalidation current{false, grid.CellRect(2, 2)};
    // Gaining and losing the focus each invalidate the current cell, (2, 2), and nothing else.
    EXPECT_EQ(window->Invalidations(), (std::vector<Invalidation>{current, current}));
}

TEST(RecordingWindowTest, RecordsCaretCallsAsTheSystemCaretBehaves)
{
    platform::Control control;
    auto port = std::make_unique<RecordingWindow>(control);
    RecordingWindow& window = *port;
    control.CreateHandle(std::move(port), kParent);
    // A position set before any caret exists is still recorded.
    control.SetCaretPos(Point{1, 1});
    control.CreateCaret(platform::Bitmap(8, 14, platform::kWhite));
    // A newly created caret stays hidden until ShowCaret.
    EXPECT_FALSE(window.CaretVisible());
    control.ShowCaret();
    control.ShowCaret();
    control.SetCaretPos(Point{16, 20});
    EXPECT_TRUE(window.CaretVisible());
    // One hide after two shows hides: showing never goes beyond visible.
    control.HideCaret();
    EXPECT_FALSE(window.CaretVisible());
    control.ShowCaret();
    EXPECT_TRUE(window.CaretVisible());
    // The caret keeps the last position set and the width of its bitmap.
    EXPECT_EQ(window.CaretPos(), (Point{16, 20}));
    EXPECT_EQ(window.Caret()->Width(), 8);
    control.DestroyCaret();
    EXPECT_FALSE(window.Caret().has_value());
    using Kind = platform::CaretCall::Kind;
    // Every call is recorded in order, including the position set before creation and the repeated
    // Show.
    EXPECT_EQ(window.CaretCalls(), (std::vector<platform::CaretCall>{{Kind::SetPos, {1, 1}},
                                                                     {Kind::Create, {8, 14}},
                                                                     {Kind::Show, {}},
                                                                     {Kind::Show, {}},
                                                                     {Kind::SetPos, {16, 20}},
                                                                     {Kind::Hide, {}},
                                                                     {Kind::Show, {}},
                                                                     {Kind::Destroy, {}}}));
}

TEST(RecordingWindowTest, PostedMessagesWaitForDelivery)
{
    struct Receiver : platform::Control {
        // Each message is recorded and reported handled, with result 1.
        bool CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                           intptr_t& result) override
        {
            received.push_back(platform::PostedMessage{message, wParam, lParam});
            result = 1;
            return true;
        }
        std::vector<platform::PostedMessage> received;
    };
    Receiver control;
    auto port = std::make_unique<RecordingWindow>(control);
    RecordingWindow& window = *port;
    control.CreateHandle(std::move(port), kParent);
    // Posting only queues the message. It reaches CustomMessage when DeliverPostedMessages runs,
    // which also empties the queue.
    control.PostMessageToSelf(0x0403, 7, 7);
    EXPECT_TRUE(control.received.empty());
    window.DeliverPostedMessages();
    EXPECT_EQ(control.received, (std::vector<platform::PostedMessage>{{0x0403, 7, 7}}));
    EXPECT_TRUE(window.PostedMessages().empty());
}

TEST(CellGridHugeTest, MillionsOfRowsCostNothingPerRow)
{
    TestGrid grid;
    grid.SetBorder(platform::BorderStyle::None);
    grid.SetBounds(Rect{0, 0, 300, 200});
    grid.CreateHandle(std::make_unique<RecordingWindow>(grid), kParent);
    grid.SetDefaultRowHeight(20);
    grid.SetRowCount(200'000'000);
    grid.SetRowHeight(0, 23);
    // Below row 0's 23 pixels, 177 pixels hold 8 rows of 20, so MaxTopRow is 200,000,000 - 8,
    // found from the sizes alone.
    EXPECT_EQ(grid.MaxTopRow(), 200'000'000 - 8);
    ASSERT_TRUE(grid.MoveCurrentCell(1, 199'999'999));
    // The last row becomes the last fully visible one, so the top row is 199,999,999 - 7.
    EXPECT_EQ(grid.TopRow(), 199'999'992);
    // Seven rows below the top row, y runs 23 + 7 × 20 = 163 to 183. Column 1 spans 64..128.
    EXPECT_EQ(grid.CellRect(1, 199'999'999), (Rect{64, 163, 128, 183}));

    // Rows of no height (before the editor has measured its font) all fit at once.
    grid.SetDefaultRowHeight(0);
    // A default height of 0 replaces every row's height, row 0's too. All rows then fit at once,
    // and no point lies in any row.
    EXPECT_EQ(grid.MaxTopRow(), 1);
    EXPECT_EQ(grid.MouseToCell(70, 100), (GridCoord{-1, -1}));
}

TEST(CellGridWindowlessTest, WorksWithoutAWindow)
{
    TestGrid grid;
    grid.SetBounds(Rect{0, 0, 200, 100});
    EXPECT_FALSE(grid.HandleAllocated());
    // Without SetBorder, the client is 2 pixels narrower and shorter than the 200 x 100 bounds,
    // and it is computed without a handle.
    EXPECT_EQ(grid.ClientRect(), (Rect{0, 0, 198, 98}));
    // Moving the current cell needs no window, but focus does, so Focused stays false.
    EXPECT_TRUE(grid.MoveCurrentCell(3, 3));
    EXPECT_EQ(grid.CurrentCell(), (GridCoord{3, 3}));
    EXPECT_FALSE(grid.Focused());
}

} // namespace
