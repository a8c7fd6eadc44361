// The mouse: drags that select, a click on the selection, the extension flag, double clicks, the
// focus on a press, the insert-mode point on a row's last cell, the pointer shapes, the
// auto-scroll filter and the caret after scroll-bar scrolling. 16 bytes per row, 2 per column.
#include "MouseFixture.h"

#include <string>
#include <utility>

using namespace mouse_test;
using namespace platform;

namespace {

struct DragCase {
    std::string name;
    bool insert;
    Position from;
    Position to;
    Range selected;
};

void PrintTo(const DragCase& c, std::ostream* out)
{
    *out << c.name;
}

// Insert mode selects the bytes between the gap where the press was and the gap the pointer
// reached: a second digit cell stands for the gap after its byte, a character cell for the gap
// before it.
const DragCase kDragCases[] = {
    {"Forward", false, {18, Cell::First}, {50, Cell::Second}, {18, 50}},
    {"Backward", false, {50, Cell::First}, {18, Cell::First}, {18, 50}},
    {"CharPane", false, {18, Cell::Char}, {50, Cell::Char}, {18, 50}},
    {"InsertForward", true, {18, Cell::First}, {50, Cell::Second}, {18, 50}},
    {"InsertForwardCharPane", true, {18, Cell::Char}, {50, Cell::Char}, {18, 49}},
    {"InsertBackward", true, {50, Cell::First}, {18, Cell::First}, {18, 49}},
};

class Drags : public MouseTest, public testing::WithParamInterface<DragCase> {};

TEST_P(Drags, SelectFromThePressedByteToTheByteUnderTheRelease)
{
    const DragCase& c = GetParam();
    Load(100);
    editor.SetInsertMode(c.insert);
    Drag(PointOn(c.from), PointOn(c.to));
    EXPECT_EQ(Selection(), c.selected);
    EXPECT_EQ(At(), c.to);
    EXPECT_FALSE(editor.Selecting());
    EXPECT_TRUE(window->Timers().empty());
    EXPECT_EQ(editor.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Mouse, Drags, testing::ValuesIn(kDragCases));

// The grid moves to the release point's cell once more, after the button went up.
TEST_F(MouseTest, AReleaseOnAnotherCellThanTheLastMoveExtendsTheSelectionThere)
{
    Load(100);
    Press(PointOn({18, Cell::First}));
    Move(PointOn({40, Cell::First}));
    Release(PointOn({50, Cell::Second}));
    EXPECT_EQ(Selection(), (Range{18, 50}));
    EXPECT_EQ(At(), (Position{50, Cell::Second}));
}

TEST_F(MouseTest, APressOnTheSelectionNeitherMovesTheCaretNorStartsSelecting)
{
    Load(100);
    Drag(PointOn({18, Cell::First}), PointOn({50, Cell::Second}));
    Press(PointOn({33, Cell::Char}));
    EXPECT_EQ(Selection(), (Range{18, 50}));
    EXPECT_EQ(At(), (Position{50, Cell::Second}));
    EXPECT_FALSE(editor.Selecting());
    EXPECT_TRUE(window->Timers().empty());
    EXPECT_TRUE(editor.Mouse().ClickOnSelectionPending());
}

TEST_F(MouseTest, AClickOnTheSelectionWithoutMovingCancelsItAndPutsTheCaretOnTheByte)
{
    Load(100);
    Drag(PointOn({18, Cell::First}), PointOn({50, Cell::Second}));
    const Point on = PointOn({33, Cell::Second});
    Press(on);
    Release(on);
    EXPECT_EQ(Selection(), kNone);
    EXPECT_EQ(At(), (Position{33, Cell::Second}));
    // The host hears of the caret's new place as of any other click.
    EXPECT_EQ(editor.clicks, 2);
}

TEST_F(MouseTest, AnyMoveBetweenPressAndReleaseOnTheSelectionKeepsIt)
{
    struct Case {
        std::vector<Point> moves;
    };
    // Relative to the press point; moving back to it does not restore the click.
    const Case cases[] = {{{{1, 0}}}, {{{0, 1}}}, {{{-1, 0}}}, {{{3, 0}, {0, 0}}}};
    for (const Case& c : cases) {
        Load(100);
        Drag(PointOn({18, Cell::First}), PointOn({50, Cell::Second}));
        const Point on = PointIn(CellOf({33, Cell::First}), 3, 3);
        Press(on);
        for (const Point& move : c.moves) Move({on.x + move.x, on.y + move.y});
        Release({on.x + c.moves.back().x, on.y + c.moves.back().y});
        EXPECT_EQ(Selection(), (Range{18, 50})) << c.moves.front().x << "," << c.moves.front().y;
        EXPECT_EQ(At(), (Position{50, Cell::Second}));
    }
}

TEST_F(MouseTest, APressSetsTheExtensionFlagOnlyForASingleLeftPressOnADataCell)
{
    struct Case {
        std::string name;
        MouseButton button;
        ShiftState shift;
        bool onGutter;
        bool extension;
        bool caretMoved;
    };
    const Case cases[] = {
        {"LeftOnDataCell", MouseButton::Left, 0, false, true, true},
        {"ShiftLeftOnDataCell", MouseButton::Left, kShiftShift, false, true, true},
        {"DoubleClick", MouseButton::Left, kShiftDoubleClick, false, false, false},
        {"RightOnDataCell", MouseButton::Right, 0, false, false, false},
        {"LeftOnGutter", MouseButton::Left, 0, true, false, false},
    };
    for (const Case& c : cases) {
        Load(100);
        Drag(PointOn({18, Cell::First}), PointOn({50, Cell::Second}));
        editor.SetSelectionExtension(true);
        const GridCoord target = CellOf({70, Cell::First});
        const Point at = PointIn(c.onGutter ? GridCoord{0, target.row} : target);
        const ShiftState held =
            c.button == MouseButton::Left ? kShiftLeftButton : kShiftRightButton;
        Button(c.button, held, at, c.shift);
        EXPECT_EQ(editor.Selection().Extension(), c.extension) << c.name;
        const Position caret =
            c.caretMoved ? Position{70, Cell::First} : Position{50, Cell::Second};
        EXPECT_EQ(At(), caret) << c.name;
        // A left press on a data cell cancels the selection; nothing else does.
        const bool cancels = c.button == MouseButton::Left && !c.onGutter;
        EXPECT_EQ(Selection(), cancels ? kNone : (Range{18, 50})) << c.name;
        Release(at);
    }
}

TEST_F(MouseTest, APressOnTheSelectionTakesTheFocus)
{
    Load(100);
    editor.SelectRange(10, 30);
    ASSERT_FALSE(editor.Focused());
    Press(PointOn({20, Cell::First}));
    EXPECT_TRUE(editor.Focused());
    EXPECT_EQ(Selection(), (Range{10, 30}));
}

// In insert mode the right half of a row's double-width last cell is the gap after the row's last
// byte: the first character cell of the next row. The data of 96 bytes ends a row, so the next
// row of its last row is the append position.
TEST_F(MouseTest, InInsertModeTheRightHalfOfTheLastCellIsTheNextRowsFirstCharacter)
{
    struct Case {
        bool insert;
        // Read-only: the insert flag stays set, but the editor is not in insert mode.
        bool readOnly;
        int32_t row;
        int32_t dx;
        Position caret;
    };
    const int32_t w = 8; // the recording canvas's character width
    const Case cases[] = {
        {true, false, 2, w + 1, {16, Cell::Char}},  {true, false, 2, w, {15, Cell::Char}},
        {false, false, 2, w + 1, {15, Cell::Char}}, {true, false, 7, w + 3, {96, Cell::Char}},
        {false, false, 7, w + 3, {95, Cell::Char}}, {true, true, 2, w + 1, {15, Cell::Char}},
    };
    for (const Case& c : cases) {
        Load(96);
        editor.SetReadOnlyView(false);
        editor.SetInsertMode(c.insert);
        editor.SetReadOnlyView(c.readOnly);
        ASSERT_EQ(editor.Layout().CharWidth(), w);
        const int32_t lastCol = 3 * editor.BytesPerRow() + 2;
        const Point at = PointIn({lastCol, c.row}, c.dx, 5);
        Press(at);
        Release(at);
        EXPECT_EQ(At(), c.caret) << c.insert << c.readOnly << " row " << c.row << " +" << c.dx;
    }
}

TEST_F(MouseTest, AdjustMousePointMovesOnlyDataPointsPastTheLastCellsFirstCharacter)
{
    Load(96);
    editor.SetShowRuler(true);
    editor.SetInsertMode(true);
    const int32_t lastCol = 3 * editor.BytesPerRow() + 2;
    const int32_t w = editor.Layout().CharWidth();
    const int32_t rowHeight = editor.Layout().RowHeight();

    const Point data = PointIn({lastCol, 3}, w + 2, 4);
    const editor::MousePoint moved = editor.AdjustMousePoint(data.x, data.y);
    EXPECT_EQ(moved.point, (Point{data.x - w * editor.BytesPerRow(), data.y + rowHeight}));
    EXPECT_EQ(moved.cell, (GridCoord{editor.Layout().SeparatorColumn(), 4}));
    EXPECT_EQ(editor.MouseToCell(moved.point.x, moved.point.y),
              (GridCoord{editor.Layout().FirstCharColumn(), 4}));

    for (const Point unchanged : {PointIn({lastCol, 0}, w + 2, 4), PointIn({lastCol, 3}, w, 4),
                                  PointIn({lastCol - 1, 3}, 6, 4), Point{790, 590}}) {
        const editor::MousePoint same = editor.AdjustMousePoint(unchanged.x, unchanged.y);
        EXPECT_EQ(same.point, unchanged);
        EXPECT_EQ(same.cell, editor.MouseToCell(unchanged.x, unchanged.y));
    }
}

TEST_F(MouseTest, IsPointInSelectionOnlyOverTheSelectedBytesCells)
{
    Load(100);
    editor.SetShowRuler(true);
    editor.SelectRange(0, 40);
    struct Case {
        std::string name;
        Point at;
        bool inSelection;
    };
    const GridCoord first = CellOf({0, Cell::First});
    const Case cases[] = {
        {"FirstByte", PointOn({0, Cell::First}), true},
        {"SecondDigit", PointOn({40, Cell::Second}), true},
        {"CharCell", PointOn({33, Cell::Char}), true},
        {"AfterTheEnd", PointOn({41, Cell::First}), false},
        {"Gutter", PointIn({0, first.row}), false},
        {"Spacer", PointIn({1, first.row}), false},
        // The ruler's cells map to offset 0, which is selected, but show no byte.
        {"Ruler", PointIn({first.col, 0}), false},
        {"BeyondTheGrid", {790, 590}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor.IsPointInSelection(c.at.x, c.at.y), c.inSelection) << c.name;

    window->SetCursorClientPos(PointOn({20, Cell::Char}));
    EXPECT_TRUE(editor.IsMouseOverSelection());
    window->SetCursorClientPos(PointOn({60, Cell::Char}));
    EXPECT_FALSE(editor.IsMouseOverSelection());
    editor.CancelSelection(false);
    EXPECT_FALSE(
        editor.IsPointInSelection(PointOn({0, Cell::First}).x, PointOn({0, Cell::First}).y));
}

TEST_F(MouseTest, IsPointInGutterOrRulerOverColumnZeroOrRowZero)
{
    Load(100);
    editor.SetShowRuler(true);
    const GridCoord byte = CellOf({20, Cell::First});
    struct Case {
        GridCoord cell;
        bool expected;
    };
    const Case cases[] = {
        {{0, byte.row}, true}, {{byte.col, 0}, true},
        {{0, 0}, true},        {{1, byte.row}, false},
        {byte, false},         {{editor.Layout().FirstCharColumn(), byte.row}, false},
    };
    for (const Case& c : cases) {
        const Point at = PointIn(c.cell);
        EXPECT_EQ(editor.IsPointInGutterOrRuler(at.x, at.y), c.expected)
            << c.cell.col << "," << c.cell.row;
    }
    EXPECT_FALSE(editor.IsPointInGutterOrRuler(790, 590));
}

TEST_F(MouseTest, ThePointerIsTheArrowOverTheSelectionGutterAndRulerWhileNothingIsHeld)
{
    struct Case {
        std::string name;
        int32_t size;
        GridCoord cell;
        ShiftState shift;
        PointerShape shape;
    };
    // 100 bytes with 20..40 selected; byte 30 at (30, 3) and (49, 3), byte 50 at (6, 5).
    const Case cases[] = {
        {"Selection", 100, {30, 3}, 0, PointerShape::Arrow},
        {"SelectionCharCell", 100, {49, 3}, 0, PointerShape::Arrow},
        {"SelectionWithButton", 100, {30, 3}, kShiftLeftButton, PointerShape::IBeam},
        {"SelectionWithCtrl", 100, {30, 3}, kShiftCtrl, PointerShape::IBeam},
        {"UnselectedByte", 100, {6, 5}, 0, PointerShape::IBeam},
        {"Gutter", 100, {0, 5}, 0, PointerShape::Arrow},
        {"GutterWithShift", 100, {0, 5}, kShiftShift, PointerShape::IBeam},
        {"Ruler", 100, {6, 0}, 0, PointerShape::Arrow},
        {"Spacer", 100, {1, 5}, 0, PointerShape::IBeam},
        {"EmptyDataCell", 0, {2, 2}, 0, PointerShape::IBeam},
        {"EmptyGutter", 0, {0, 2}, 0, PointerShape::Arrow},
    };
    for (const Case& c : cases) {
        Load(c.size);
        editor.SetShowRuler(true);
        if (c.size > 0) editor.SelectRange(20, 40);
        const PointerShape other =
            c.shape == PointerShape::Arrow ? PointerShape::IBeam : PointerShape::Arrow;
        editor.SetPointer(other);
        Move(PointIn(c.cell), c.shift);
        EXPECT_EQ(editor.Pointer(), c.shape) << c.name;
    }
}

} // namespace
