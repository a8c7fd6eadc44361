// The mouse beyond selecting: the auto-scroll filter, the caret after scroll-bar scrolling, the
// wheel's zoom and its limits, and the drag check. 16 bytes per row, 2 per column.
#include "MouseFixture.h"
#include "platform/DragThreshold.h"
#include "tests/support/EditorFixture.h"

#include <string>
#include <vector>

using namespace mouse_test;
using namespace platform;

namespace {

// 4096 bytes: 256 data rows in a 598-pixel client of 18-pixel rows (no ruler), so rows 2 to 34
// are fully visible and row 35 shows its top 4 pixels.
class AutoScroll : public MouseTest {
protected:
    void SetUp() override
    {
        Load(4096);
        ASSERT_EQ(editor.Layout().RowHeight(), 18);
        ASSERT_EQ(editor.ClientHeight(), 598);
        press = PointOn({0, Cell::First});
        Press(press);
        ASSERT_TRUE(editor.Selecting());
    }

    Point press;
};

TEST_F(AutoScroll, ATickOverAPartlyVisibleRowScrollsAndExtendsTheSelection)
{
    Tick({press.x, 596});
    EXPECT_EQ(editor.TopRow(), 3);
    EXPECT_EQ(At(), (Position{33 * 16, Cell::First}));
    EXPECT_EQ(Selection(), (Range{0, 33 * 16}));
    Tick({press.x, 596});
    EXPECT_EQ(editor.TopRow(), 4);
    EXPECT_EQ(Selection(), (Range{0, 34 * 16}));
}

TEST_F(AutoScroll, TheReleaseAfterTicksKeepsTheSelection)
{
    Tick({press.x, 596});
    Release({press.x, 596});
    EXPECT_FALSE(editor.Selecting());
    EXPECT_EQ(Selection(), (Range{0, At().offset}));
    EXPECT_GE(At().offset, 33 * 16);
}

TEST_F(AutoScroll, ATickWithThePointerOffEveryCellIsIgnored)
{
    // Without the filter the grid would scroll toward both: they lie below the last full row.
    for (const Point pointer : {Point{press.x, 598}, Point{press.x, 700}}) {
        Tick(pointer);
        EXPECT_EQ(editor.TopRow(), 2) << pointer.x << "," << pointer.y;
        EXPECT_EQ(At(), (Position{0, Cell::First}));
    }
}

TEST_F(MouseTest, TheCaretIsParkedWhileScrollingHidesItsRowAndComesBackWithIt)
{
    Load(4096);
    window->SetFocus();
    const Point home = PointOn({0, Cell::Second});
    Press(home);
    Release(home);
    const Rect cell = editor.CellRect(editor.Col(), editor.Row());
    struct Step {
        ScrollCode code;
        int32_t position;
        Point caret;
    };
    const Point parked{-50, -50};
    const Step steps[] = {
        {ScrollCode::LineDown, 0, parked},
        {ScrollCode::LineUp, 0, {cell.left, cell.top}},
        {ScrollCode::ThumbTrack, 100, parked},
        {ScrollCode::ThumbPosition, 100, parked},
        {ScrollCode::ThumbTrack, 0, {cell.left, cell.top}},
        {ScrollCode::EndScroll, 0, {cell.left, cell.top}},
    };
    for (const Step& step : steps) {
        window->ClearRecords();
        editor.Scroll(ScrollBarKind::Vertical, step.code, step.position);
        ASSERT_FALSE(window->CaretCalls().empty()) << static_cast<int>(step.code);
        EXPECT_EQ(window->CaretCalls().back(), (CaretCall{CaretCall::Kind::SetPos, step.caret}))
            << static_cast<int>(step.code);
    }
}

struct WheelCase {
    std::string name;
    bool zoomOnWheel;
    ShiftState shift;
    int32_t notches; // positive: up, away from the user
    int32_t bytesPerRow;
    int32_t fontSize;
    int32_t zoomedBytesPerRow;
    int32_t zoomedFontSize;
    // The caret's row moved by the grid's default, in rows (positive: down).
    int32_t rowsMoved;
};

void PrintTo(const WheelCase& c, std::ostream* out)
{
    *out << c.name;
}

const WheelCase kWheelCases[] = {
    {"CtrlDown", true, kShiftCtrl, -1, 16, 11, 15, 11, 0},
    {"CtrlUp", true, kShiftCtrl, 1, 16, 11, 17, 11, 0},
    {"CtrlDownThree", true, kShiftCtrl, -3, 16, 11, 13, 11, 0},
    {"CtrlDownAtOne", true, kShiftCtrl, -1, 1, 11, 1, 11, 1},
    {"CtrlUpAt256", true, kShiftCtrl, 1, 256, 11, 256, 11, -1},
    {"AltDown", true, kShiftAlt, -1, 16, 11, 16, 10, 0},
    {"AltDownAtTwo", true, kShiftAlt, -1, 16, 2, 16, 2, 1},
    {"AltUp", true, kShiftAlt, 1, 16, 11, 16, 12, 0},
    {"AltUpHasNoLimit", true, kShiftAlt, 1, 16, 300, 16, 301, 0},
    {"AltUpAtTwo", true, kShiftAlt, 1, 16, 2, 16, 3, 0},
    // A size below the lower limit, as a configuration may set it: up still enlarges.
    {"AltUpFromZero", true, kShiftAlt, 1, 16, 0, 16, 1, 0},
    {"AltUpFromNegative", true, kShiftAlt, 1, 16, -12, 16, -11, 0},
    {"AltDownFromZero", true, kShiftAlt, -1, 16, 0, 16, 0, 1},
    {"CtrlShiftDown", true, kShiftCtrl | kShiftShift, -1, 16, 11, 16, 11, 1},
    {"CtrlWithButtonDown", true, kShiftCtrl | kShiftLeftButton, -1, 16, 11, 16, 11, 1},
    {"CtrlAltUp", true, kShiftCtrl | kShiftAlt, 1, 16, 11, 16, 11, -1},
    {"CtrlDownZoomOff", false, kShiftCtrl, -1, 16, 11, 16, 11, 1},
    {"AltUpZoomOff", false, kShiftAlt, 1, 16, 11, 16, 11, -1},
    {"PlainDown", true, 0, -1, 16, 11, 16, 11, 1},
    {"PlainUpTwo", true, 0, 2, 16, 11, 16, 11, -2},
};

class Wheel : public MouseTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(Wheel, ZoomsWithExactlyCtrlOrAltWithinItsLimitsElseMovesTheCaretARow)
{
    const WheelCase& c = GetParam();
    Load(2048);
    editor.SetZoomOnWheel(c.zoomOnWheel);
    editor.SetBytesPerRow(c.bytesPerRow);
    Font font = editor.Font();
    font.size = c.fontSize;
    editor.SetFont(font);
    const GridCoord start = CellOf({600, Cell::First});
    ASSERT_TRUE(editor.MoveCurrentCell(start.col, start.row));
    const int32_t offset = editor.CaretOffset();

    window->SetShiftState(c.shift);
    EXPECT_TRUE(editor.MouseWheel(c.shift, c.notches * kWheelDelta, PointIn(start)));
    EXPECT_EQ(editor.BytesPerRow(), c.zoomedBytesPerRow);
    EXPECT_EQ(editor.Font().size, c.zoomedFontSize);
    EXPECT_EQ(editor.CaretOffset(), offset + c.rowsMoved * c.bytesPerRow);
}

INSTANTIATE_TEST_SUITE_P(Mouse, Wheel, testing::ValuesIn(kWheelCases));

TEST(WheelOfTheBaseEditor, NeverZooms)
{
    EditorFixture f;
    f.Load(100);
    f.editor.MouseWheel(kShiftCtrl, -kWheelDelta, {100, 100});
    EXPECT_EQ(f.editor.BytesPerRow(), 16);
    EXPECT_EQ(f.editor.CaretOffset(), 16);
}

// Restores the process's drag threshold when the test ends.
class ThresholdScope {
public:
    explicit ThresholdScope(int32_t pixels) { SetDragThreshold(pixels); }
    ~ThresholdScope() { SetDragThreshold(kDefaultDragThreshold); }
    ThresholdScope(const ThresholdScope&) = delete;
    ThresholdScope& operator=(const ThresholdScope&) = delete;
};

struct DragCheckCase {
    std::string name;
    bool oleDragDrop;
    int32_t threshold;
    Point move; // from the press point
    bool starts;
};

void PrintTo(const DragCheckCase& c, std::ostream* out)
{
    *out << c.name;
}

// The selection is 20..60 (rows 3 to 5); the press is on byte 40, 40 pixels from the selection's
// ends in x: a move of up to 18 pixels (a row) stays over it.
const DragCheckCase kDragCheckCases[] = {
    {"FourOfFive", true, 5, {4, 0}, false}, {"FiveRight", true, 5, {5, 0}, true},
    {"FiveLeft", true, 5, {-5, 0}, true},   {"FiveDown", true, 5, {0, 5}, true},
    {"FiveUp", true, 5, {0, -5}, true},     {"FourByFour", true, 5, {4, 4}, false},
    {"FourOfFour", true, 4, {4, 0}, true},  {"ThreeOfFour", true, 4, {3, 3}, false},
    {"Off", false, 5, {20, 0}, false},      {"OffTheSelection", true, 5, {0, 3 * 18}, false},
};

class DragCheck : public MouseTest, public testing::WithParamInterface<DragCheckCase> {};

TEST_P(DragCheck, ADragStartsOnceThePointerMovedTheThresholdOverTheSelection)
{
    const DragCheckCase& c = GetParam();
    ThresholdScope threshold(c.threshold);
    Load(100);
    editor.SetOleDragDrop(c.oleDragDrop);
    editor.SelectRange(20, 60);
    std::vector<Point> starts;
    editor.Mouse().SetDragStarter([&](editor::DragCheck& check) {
        starts.push_back(check.start);
        check.pending = false;
        check.dragging = true;
    });
    const Point press = PointOn({40, Cell::First});
    Press(press);
    EXPECT_EQ(editor.Mouse().DragCheck().pending, c.oleDragDrop);
    const Point to{press.x + c.move.x, press.y + c.move.y};
    Move(to);
    // Once started, further moves start nothing more.
    if (c.starts) Move({to.x + 10, to.y});
    EXPECT_EQ(starts, c.starts ? std::vector<Point>{press} : std::vector<Point>{});
    Release(to);
    EXPECT_FALSE(editor.Mouse().DragCheck().pending);
    EXPECT_FALSE(editor.Mouse().DragCheck().dragging);
}

INSTANTIATE_TEST_SUITE_P(Mouse, DragCheck, testing::ValuesIn(kDragCheckCases));

TEST_F(MouseTest, APressOffTheSelectionMakesNoDragPending)
{
    Load(100);
    editor.SetOleDragDrop(true);
    editor.SelectRange(20, 60);
    Press(PointOn({80, Cell::First}));
    EXPECT_FALSE(editor.Mouse().DragCheck().pending);
}

} // namespace

// In insert mode a move on a row's last cell is adjusted by a whole row's width; the drag check
// measures the pointer as received, so a one-pixel move there starts no drag.
TEST_F(MouseTest, TheDragCheckMeasuresThePointerAsReceived)
{
    Load(100);
    editor.SetInsertMode(true);
    editor.SetOleDragDrop(true);
    editor.SelectRange(0, 40);
    int32_t starts = 0;
    editor.Mouse().SetDragStarter([&](editor::DragCheck&) { ++starts; });
    const Point press =
        PointIn({3 * editor.BytesPerRow() + 2, 2}, editor.Layout().CharWidth() + 3, 5);
    Press(press);
    ASSERT_TRUE(editor.Mouse().DragCheck().pending);
    Move({press.x + 1, press.y});
    EXPECT_EQ(starts, 0);
    Move({press.x - 5, press.y});
    EXPECT_EQ(starts, 1);
}
