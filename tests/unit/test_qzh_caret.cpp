// editor::Caret on its own: its shape from plain numbers, and its calls on a plain cell grid.
#include "editor/Caret.h"
#include "platform/RecordingWindow.h"
#include "tests/support/PlatformPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::CaretCall;
using platform::Point;
using platform::Rect;

TEST(QzHCaret, ShapeFollowsKindAndInsertFlag)
{
    // A shape is rowHeight - 2 = 18 pixels high and one cell, w, wide.
    constexpr int32_t w = 7, rowHeight = 20;
    struct Case {
        TQzHCaretKind kind;
        bool insertFlag;
        Rect white;
    };
    // A cell of 7 x 18: the whole of it, a 2-pixel bar on the left, or one at the bottom (y 16
    // to 18). Automatic follows the insert flag; the others ignore it.
    const Case cases[] = {
        {ckFull, false, {0, 0, 7, 18}},    {ckFull, true, {0, 0, 7, 18}},
        {ckLeft, false, {0, 0, 2, 18}},    {ckLeft, true, {0, 0, 2, 18}},
        {ckBottom, false, {0, 16, 7, 18}}, {ckBottom, true, {0, 16, 7, 18}},
        {ckAuto, false, {0, 0, 7, 18}},    {ckAuto, true, {0, 0, 2, 18}},
    };
    for (const Case& c : cases) {
        // Shape returns a bitmap that is white where the caret shows and black elsewhere.
        const platform::Bitmap shape = editor::Caret::Shape(c.kind, c.insertFlag, w, rowHeight);
        ASSERT_EQ(shape.Width(), w);
        ASSERT_EQ(shape.Height(), rowHeight - 2);
        for (int32_t y = 0; y < shape.Height(); ++y)
            for (int32_t x = 0; x < shape.Width(); ++x)
                ASSERT_EQ(shape.Pixel(x, y),
                          c.white.Contains({x, y}) ? platform::kWhite : platform::kBlack)
                    << "kind " << int{c.kind} << (c.insertFlag ? " insert" : "") << " at " << x
                    << "," << y;
    }
}

// A grid of 10 x 10-pixel data cells right of a 40-pixel fixed column, 100 x 100 pixels.
class QzHCaretOnGrid : public testing::Test {
protected:
    void SetUp() override
    {
        // No border, so cell pixel positions start at the client origin.
        grid.SetBorder(platform::BorderStyle::None);
        grid.SetBounds(Rect{0, 0, 100, 100});
        grid.SetColCount(20);
        grid.SetRowCount(40);
        grid.SetFixedCols(1);
        grid.SetFixedRows(1);
        grid.SetDefaultColWidth(10);
        grid.SetDefaultRowHeight(10);
        // Column 0 is 40 pixels and every other column and row 10, so cell (3, 2) has its top-left
        // corner at x 40 + 10 + 10 = 60, y 20.
        grid.SetColWidth(0, 40);
        auto port = std::make_unique<platform::RecordingWindow>(grid);
        // The unique_ptr is moved into the grid by CreateHandle; this non-owning pointer is kept
        // for reading the window's records.
        window = port.get();
        grid.CreateHandle(std::move(port), 0);
        // The caret's size comes from these metrics, not from the grid's 10-pixel cells.
        layout.SetMetrics(8, 12);
    }

    platform::CellGrid grid;
    platform::RecordingWindow* window = nullptr;
    editor::Layout layout;
    // Members are constructed in declaration order, so grid and layout exist before the caret is
    // given references to them.
    editor::Caret caret{grid, layout};
};

TEST_F(QzHCaretOnGrid, NothingMovesWithoutTheFocus)
{
    window->ClearRecords();
    // Without SetFocus, none of these calls reaches the window.
    caret.Place(5, 5);
    caret.PlaceOnCell(2, 2);
    caret.Park();
    EXPECT_TRUE(window->CaretCalls().empty());
}

TEST_F(QzHCaretOnGrid, RebuildMakesTheShapeOfTheLayoutsCell)
{
    window->SetFocus();
    caret.SetKind(ckBottom);
    window->ClearRecords();
    // Rebuild destroys any old caret, creates one of the layout's cell size, 8 x (12 - 2), and
    // shows it.
    caret.Rebuild(true);
    const std::vector<CaretCall> expected = {
        {CaretCall::Kind::Destroy, {}},
        {CaretCall::Kind::Create, {8, 10}},
        {CaretCall::Kind::Show, {}},
    };
    EXPECT_EQ(window->CaretCalls(), expected);
    ASSERT_TRUE(window->Caret());
    // The bitmap is the Shape for the current kind and the insert flag passed to Rebuild.
    EXPECT_EQ(*window->Caret(), editor::Caret::Shape(ckBottom, true, 8, 12));
    EXPECT_TRUE(window->CaretVisible());

    window->ClearRecords();
    // Destroy hides the caret before destroying it.
    caret.Destroy();
    EXPECT_EQ(window->CaretCalls(), (std::vector<CaretCall>{{CaretCall::Kind::Hide, {}},
                                                            {CaretCall::Kind::Destroy, {}}}));
    EXPECT_FALSE(window->Caret());
}

TEST_F(QzHCaretOnGrid, PlacedOnItsCellOrParkedOutOfView)
{
    window->SetFocus();
    caret.Rebuild(false);
    caret.PlaceOnCell(3, 2);
    EXPECT_EQ(window->CaretPos(), (Point{60, 20}));
    // Row 30's top would be at y 300, beyond the 100-pixel client, so the caret is parked at (-50,
    // -50).
    caret.PlaceOnCell(3, 30); // below the client area
    EXPECT_EQ(window->CaretPos(), (Point{-50, -50}));
    // With row 25 on top, row 30 is five rows below the fixed row: y 10 + 5 * 10 = 60.
    grid.SetTopRowClamped(25);
    caret.PlaceOnCell(3, 30);
    EXPECT_EQ(window->CaretPos(), (Point{60, 60}));
    caret.PlaceOnCell(3, 2); // scrolled out above
    EXPECT_EQ(window->CaretPos(), (Point{-50, -50}));
}

} // namespace
