// Navigation keys: every row of the table with and without Ctrl and Shift, the Shift key's
// selection extension, paging with the view, and the bookmark keys.
#include "KeyboardFixture.h"

#include <string>

using namespace keyboard_test;
using namespace platform;

namespace {

// One row of the navigation table: data size, insert mode, the caret's start, the key and shift
// state, the expected caret, and whether Press reports the key as handled. bytesPerRow defaults to
// 16, so only the eight-per-row rows give it.
struct NavigationCase {
    std::string name;
    int32_t size;
    bool insert;
    Position from;
    KeyCode key;
    ShiftState shift;
    Position to;
    bool consumed;
    int32_t bytesPerRow = 16;
};

// Google Test uses this overload to print a parameter, so a failing row shows its name instead of
// the raw bytes of the struct.
void PrintTo(const NavigationCase& c, std::ostream* out)
{
    *out << c.name;
}

// 16 bytes per row: offsets 96..99 fill the last row of a 100-byte document.
const NavigationCase kNavigationCases[] = {
    {"TabToCharPane", 100, false, {20, Cell::First}, kKeyTab, 0, {20, Cell::Char}, true},
    {"TabFromSecondDigit", 100, false, {20, Cell::Second}, kKeyTab, 0, {20, Cell::Char}, true},
    {"TabBackToHexPane", 100, false, {20, Cell::Char}, kKeyTab, 0, {20, Cell::First}, true},
    {"ShiftTab", 100, false, {20, Cell::First}, kKeyTab, kShiftShift, {20, Cell::Char}, true},
    {"CtrlTabPassesOn",
     100,
     false,
     {20, Cell::First},
     kKeyTab,
     kShiftCtrl,
     {20, Cell::First},
     false},
    {"CtrlT", 100, false, {20, Cell::Char}, 'T', kShiftCtrl, {20, Cell::First}, true},
    {"PlainTPassesOn", 100, false, {20, Cell::Char}, 'T', 0, {20, Cell::Char}, false},
    {"Home", 100, false, {37, Cell::Second}, kKeyHome, 0, {32, Cell::First}, true},
    {"HomeCharPane", 100, false, {37, Cell::Char}, kKeyHome, 0, {32, Cell::Char}, true},
    {"CtrlHome", 100, false, {37, Cell::Second}, kKeyHome, kShiftCtrl, {0, Cell::First}, true},
    {"CtrlHomeCharPane", 100, false, {37, Cell::Char}, kKeyHome, kShiftCtrl, {0, Cell::Char}, true},
    {"End", 100, false, {33, Cell::First}, kKeyEnd, 0, {47, Cell::Second}, true},
    {"EndCharPane", 100, false, {33, Cell::Char}, kKeyEnd, 0, {47, Cell::Char}, true},
    {"EndOfShortLastRow", 100, false, {97, Cell::First}, kKeyEnd, 0, {99, Cell::Second}, true},
    {"EndOfShortLastRowInsert", 100, true, {97, Cell::First}, kKeyEnd, 0, {100, Cell::First}, true},
    {"CtrlEnd", 100, false, {5, Cell::Second}, kKeyEnd, kShiftCtrl, {99, Cell::First}, true},
    {"CtrlEndInsert", 100, true, {5, Cell::Second}, kKeyEnd, kShiftCtrl, {100, Cell::First}, true},
    {"CtrlEndCharPane", 100, false, {5, Cell::Char}, kKeyEnd, kShiftCtrl, {99, Cell::Char}, true},
    {"LeftFromFirstDigit", 100, false, {5, Cell::First}, kKeyLeft, 0, {4, Cell::Second}, true},
    {"LeftFromSecondDigit", 100, false, {5, Cell::Second}, kKeyLeft, 0, {5, Cell::First}, true},
    {"LeftAcrossRows", 100, false, {16, Cell::First}, kKeyLeft, 0, {15, Cell::Second}, true},
    {"LeftAtOffsetZero", 100, false, {0, Cell::First}, kKeyLeft, 0, {0, Cell::First}, true},
    {"LeftCharPane", 100, false, {5, Cell::Char}, kKeyLeft, 0, {4, Cell::Char}, true},
    {"LeftCharPaneAtZero", 100, false, {0, Cell::Char}, kKeyLeft, 0, {0, Cell::Char}, true},
    // Ctrl+Left is the grid's: one column left.
    {"CtrlLeftToGrid", 100, false, {5, Cell::First}, kKeyLeft, kShiftCtrl, {4, Cell::Second}, true},
    {"RightFromFirstDigit", 100, false, {5, Cell::First}, kKeyRight, 0, {5, Cell::Second}, true},
    {"RightFromSecondDigit", 100, false, {5, Cell::Second}, kKeyRight, 0, {6, Cell::First}, true},
    {"RightAcrossRows", 100, false, {15, Cell::Second}, kKeyRight, 0, {16, Cell::First}, true},
    {"RightAtLastByte", 100, false, {99, Cell::Second}, kKeyRight, 0, {99, Cell::Second}, true},
    {"RightToAppendPosition",
     100,
     true,
     {99, Cell::Second},
     kKeyRight,
     0,
     {100, Cell::First},
     true},
    {"RightAtAppendPosition",
     100,
     true,
     {100, Cell::First},
     kKeyRight,
     0,
     {100, Cell::First},
     true},
    {"RightCharPane", 100, false, {5, Cell::Char}, kKeyRight, 0, {6, Cell::Char}, true},
    {"RightCharPaneAtLastByte", 100, false, {99, Cell::Char}, kKeyRight, 0, {99, Cell::Char}, true},
    {"RightCharPaneInsert", 100, true, {99, Cell::Char}, kKeyRight, 0, {100, Cell::Char}, true},
    {"CtrlRight", 100, false, {5, Cell::First}, kKeyRight, kShiftCtrl, {15, Cell::Char}, true},
    {"Up", 100, false, {20, Cell::Second}, kKeyUp, 0, {4, Cell::Second}, true},
    {"UpOnFirstRow", 100, false, {4, Cell::Second}, kKeyUp, 0, {4, Cell::Second}, true},
    {"CtrlUp", 100, false, {20, Cell::First}, kKeyUp, kShiftCtrl, {20, Cell::First}, true},
    {"Down", 100, false, {4, Cell::Char}, kKeyDown, 0, {20, Cell::Char}, true},
    {"DownOnLastRow", 100, false, {97, Cell::First}, kKeyDown, 0, {97, Cell::First}, true},
    // The row below exists but not the byte: the cell check puts the caret on the last byte.
    {"DownPastTheData", 100, false, {88, Cell::First}, kKeyDown, 0, {99, Cell::First}, true},
    {"CtrlDown", 100, false, {4, Cell::First}, kKeyDown, kShiftCtrl, {4, Cell::First}, true},
    {"OtherKeyPassesOn", 100, false, {4, Cell::First}, 'Q', 0, {4, Cell::First}, false},
    // 8 bytes per row: offsets 96..99 fill half the last row.
    {"EndEightPerRow", 100, false, {33, Cell::First}, kKeyEnd, 0, {39, Cell::Second}, true, 8},
    {"DownEightPerRow", 100, false, {4, Cell::Char}, kKeyDown, 0, {12, Cell::Char}, true, 8},
    {"RightAcrossRowsEightPerRow",
     100,
     false,
     {7, Cell::Second},
     kKeyRight,
     0,
     {8, Cell::First},
     true,
     8},
    {"CtrlRightEightPerRow",
     100,
     false,
     {5, Cell::First},
     kKeyRight,
     kShiftCtrl,
     {7, Cell::Char},
     true,
     8},
    {"HomeEightPerRow", 100, false, {37, Cell::Char}, kKeyHome, 0, {32, Cell::Char}, true, 8},
    // Empty data: the caret has no byte to go to. On the character cell in overwrite mode End,
    // Ctrl+End and Right keep it there (the last position clamps to 0).
    {"EmptyEndCharPane", 0, false, {0, Cell::Char}, kKeyEnd, 0, {0, Cell::Char}, true},
    {"EmptyCtrlEndCharPane", 0, false, {0, Cell::Char}, kKeyEnd, kShiftCtrl, {0, Cell::Char}, true},
    {"EmptyRightCharPane", 0, false, {0, Cell::Char}, kKeyRight, 0, {0, Cell::Char}, true},
    {"EmptyRightInsert", 0, true, {0, Cell::First}, kKeyRight, 0, {0, Cell::First}, true},
    {"EmptyEndInsert", 0, true, {0, Cell::First}, kKeyEnd, 0, {0, Cell::First}, true},
    {"EmptyDown", 0, false, {0, Cell::First}, kKeyDown, 0, {0, Cell::First}, true},
    {"EmptyLeft", 0, true, {0, Cell::First}, kKeyLeft, 0, {0, Cell::First}, true},
};

// Combines the keyboard fixture with a parameter interface, so each row of kNavigationCases runs
// as its own test.
class NavigationTable : public KeyboardTest, public testing::WithParamInterface<NavigationCase> {};

} // namespace

// Place comes after the row width and the mode are set. A start such as {100, Cell::First} in
// RightAtAppendPosition is the append position, and it is placed under insert mode.
TEST_P(NavigationTable, MovesTheCaret)
{
    const NavigationCase& c = GetParam();
    Load(c.size);
    editor.SetBytesPerRow(c.bytesPerRow);
    editor.SetInsertMode(c.insert);
    Place(c.from);
    // Press returns whether the editor took the key. The passes-on rows (Ctrl+Tab, a plain T, Q)
    // expect false and an unmoved caret.
    EXPECT_EQ(Press(c.key, c.shift), c.consumed);
    EXPECT_EQ(At(), c.to);
}

// Each test is named after its row, e.g. Keys/NavigationTable.MovesTheCaret/Home. Google Test
// needs these names to be unique and made of letters, digits and underscores, so a new row needs
// such a name.
INSTANTIATE_TEST_SUITE_P(Keys, NavigationTable, testing::ValuesIn(kNavigationCases),
                         [](const testing::TestParamInfo<NavigationCase>& info) {
                             return info.param.name;
                         });

// Navigate declines Ctrl+Left: the table's CtrlLeftToGrid row shows that Press still moves the
// caret one column, which is the grid's doing. Ctrl+4 is also declined, because no bookmark 4 was
// set.
TEST_F(KeyboardTest, NavigateAnswersWhetherItHandledTheKey)
{
    Load(100);
    Place({20, Cell::First});
    EXPECT_FALSE(editor.Navigate(kShiftCtrl, kKeyLeft));
    EXPECT_TRUE(editor.Navigate(0, kKeyRight));
    EXPECT_EQ(At(), (Position{20, Cell::Second}));
    EXPECT_FALSE(editor.Navigate(kShiftCtrl, '4')) << "bookmark 4 is unset";
}

// Row() and TopRow() are grid rows. Offset 48 (data row 3) sits on grid row 5 with the top row at
// 2, as the Page Up back shows. Page Down moves both by page - 1, so one row of the old page stays
// in view, and the caret keeps its second digit cell.
TEST_F(KeyboardTest, PageDownMovesCaretAndViewByAPageLessOneRow)
{
    Load(16 * 200);
    const int32_t page = editor.VisibleRowCount();
    ASSERT_GT(page, 3);
    Place({16 * 3, Cell::Second});
    EXPECT_TRUE(Press(kKeyNext));
    EXPECT_EQ(editor.Row(), 5 + page - 1);
    EXPECT_EQ(editor.TopRow(), 2 + page - 1);
    EXPECT_EQ(At().cell, Cell::Second);

    EXPECT_TRUE(Press(kKeyPrior));
    EXPECT_EQ(editor.Row(), 5);
    EXPECT_EQ(editor.TopRow(), 2);
}

// Offset 66 is data row 4, column 2. Ctrl+Page Down goes to the bottom visible row without
// scrolling (TopRow stays 2). Ctrl+Page Up goes to the top visible row, data row 0, so the caret
// lands on offset 2, still in the character pane.
TEST_F(KeyboardTest, CtrlPageKeysGoToTheTopAndBottomVisibleRows)
{
    Load(16 * 200);
    const int32_t page = editor.VisibleRowCount();
    Place({16 * 4 + 2, Cell::Char});
    EXPECT_TRUE(Press(kKeyNext, kShiftCtrl));
    EXPECT_EQ(editor.Row(), 2 + page - 1);
    EXPECT_EQ(editor.TopRow(), 2);
    EXPECT_TRUE(Press(kKeyPrior, kShiftCtrl));
    EXPECT_EQ(At(), (Position{2, Cell::Char}));
}

// 400 / page presses of page - 1 rows each always cover the 200 data rows; for a page of 10 that
// is 40 × 9 = 360. The caret stops on the last row, and the top row leaves a full page in view.
TEST_F(KeyboardTest, PageDownStopsAtTheLastRowAndKeepsTheLastPageInView)
{
    Load(16 * 200);
    const int32_t page = editor.VisibleRowCount();
    for (int i = 0; i < 400 / page; ++i) Press(kKeyNext);
    EXPECT_EQ(editor.Row(), editor.RowCount() - 1);
    EXPECT_EQ(editor.TopRow(), editor.RowCount() - page);
}

// 40 bytes make three data rows (0..15, 16..31, 32..39). The page is taller than the data, so the
// caret goes to the third row in the same column: 32 + 3 = 35.
TEST_F(KeyboardTest, PageDownOnThreeDataRowsReachesTheThirdRow)
{
    Load(40);
    Place({3, Cell::First});
    EXPECT_TRUE(Press(kKeyNext));
    EXPECT_EQ(At(), (Position{35, Cell::First}));
}

// The Shift key arms the extension first. The two Shift+Right presses move 5 First → 5 Second → 6
// First, and in overwrite mode the selection runs from 5 to the byte under the caret, 6.
TEST_F(KeyboardTest, ShiftRightTwiceInOverwriteModeSelectsTwoBytes)
{
    Load(100);
    Place({5, Cell::First});
    EXPECT_TRUE(Press(kKeyShift, kShiftShift));
    EXPECT_TRUE(Press(kKeyRight, kShiftShift));
    EXPECT_TRUE(Press(kKeyRight, kShiftShift));
    EXPECT_EQ(editor.Selection().Start(), 5);
    EXPECT_EQ(editor.Selection().End(), 6);
}

// The same moves in insert mode go from the gap before byte 5 to the gap before byte 6. The one
// byte between those gaps is selected, so Start and End are both 5.
TEST_F(KeyboardTest, ShiftRightTwiceInInsertModeSelectsTheByteBetweenTheGaps)
{
    Load(100);
    editor.SetInsertMode(true);
    Place({5, Cell::First});
    EXPECT_TRUE(Press(kKeyShift, kShiftShift));
    EXPECT_TRUE(Press(kKeyRight, kShiftShift));
    EXPECT_TRUE(Press(kKeyRight, kShiftShift));
    EXPECT_EQ(editor.Selection().Start(), 5);
    EXPECT_EQ(editor.Selection().End(), 5);
}

// The flag is reset between the two presses, so the second check cannot see the flag left by the
// first. Shift with Alt is not consumed and leaves the flag false.
TEST_F(KeyboardTest, ShiftKeyArmsTheExtensionOnlyAloneOrWithCtrl)
{
    Load(100);
    EXPECT_TRUE(Press(kKeyShift, kShiftShift | kShiftCtrl));
    EXPECT_TRUE(editor.Selection().Extension());
    editor.SetSelectionExtension(false);
    EXPECT_FALSE(Press(kKeyShift, kShiftShift | kShiftAlt));
    EXPECT_FALSE(editor.Selection().Extension());
}

// Up on the first row does not move the caret, which shows that the cancel comes from the key
// itself and not from a move. The caret is placed again after switching to insert mode, where the
// same key keeps the 3..5 selection.
TEST_F(KeyboardTest, AnUnmodifiedKeyCancelsTheSelectionOnlyInOverwriteMode)
{
    Load(100);
    Place({4, Cell::First});
    editor.SelectRange(3, 5);
    Press(kKeyUp); // on the first row: no move, yet the selection goes
    EXPECT_FALSE(editor.HasSelection());

    editor.SetInsertMode(true);
    Place({4, Cell::First});
    editor.SelectRange(3, 5);
    Press(kKeyUp);
    EXPECT_TRUE(editor.HasSelection());
}

// Ctrl+Shift+digit toggles the bookmark. The first press records offset 40 in the hex pane,
// because the caret is on a digit cell. The second press at the same offset clears it to -1.
TEST_F(KeyboardTest, CtrlShiftDigitSetsAndClearsABookmarkWhereTheCaretIs)
{
    Load(100);
    Place({40, Cell::Second});
    EXPECT_TRUE(Press('3', kShiftCtrl | kShiftShift));
    EXPECT_EQ(editor.Bookmark(3).offset, 40);
    EXPECT_FALSE(editor.Bookmark(3).inCharPane);
    EXPECT_TRUE(Press('3', kShiftCtrl | kShiftShift));
    EXPECT_EQ(editor.Bookmark(3).offset, -1);
}

// With no data, the bookmark is stored at offset 0 with inCharPane false, even though the caret
// sits on the character cell.
TEST_F(KeyboardTest, ABookmarkOnEmptyDataIsAHexPaneBookmarkWhicheverCellTheCaretIsOn)
{
    Load(0);
    Place({0, Cell::Char});
    EXPECT_TRUE(Press('2', kShiftCtrl | kShiftShift));
    EXPECT_EQ(editor.Bookmark(2).offset, 0);
    EXPECT_FALSE(editor.Bookmark(2).inCharPane);
}

// The bookmark is set from the character pane at 70. Jumping to it restores that pane and cancels
// the 1..3 selection.
TEST_F(KeyboardTest, CtrlDigitJumpsToTheBookmarkInItsPane)
{
    Load(100);
    Place({70, Cell::Char});
    Press('7', kShiftCtrl | kShiftShift);
    Place({2, Cell::First});
    editor.SelectRange(1, 3);
    EXPECT_TRUE(Press('7', kShiftCtrl));
    EXPECT_EQ(At(), (Position{70, Cell::Char}));
    EXPECT_FALSE(editor.HasSelection());
}

// Bookmark 3 at offset 90 survives the reload but lies beyond the 50 bytes. Ctrl+3 is still
// consumed: it clears the bookmark and leaves the caret at 10.
TEST_F(KeyboardTest, CtrlDigitClearsABookmarkBeyondTheData)
{
    Load(100);
    Place({90, Cell::First});
    Press('3', kShiftCtrl | kShiftShift);
    Load(50); // loading keeps the bookmarks
    Place({10, Cell::First});
    EXPECT_TRUE(Press('3', kShiftCtrl));
    EXPECT_EQ(editor.Bookmark(3).offset, -1);
    EXPECT_EQ(At(), (Position{10, Cell::First}));
}

// Offset 20 of 20 bytes is the append position, a valid caret place only in insert mode. Once
// overwrite mode is back on, the same key clears the bookmark instead of jumping to it.
TEST_F(KeyboardTest, CtrlDigitReachesABookmarkOnTheAppendPositionOnlyInInsertMode)
{
    Load(20);
    editor.SetInsertMode(true);
    Place({20, Cell::First});
    Press('1', kShiftCtrl | kShiftShift);
    Place({3, Cell::First});
    EXPECT_TRUE(Press('1', kShiftCtrl));
    EXPECT_EQ(At(), (Position{20, Cell::First}));

    editor.SetInsertMode(false);
    EXPECT_TRUE(Press('1', kShiftCtrl));
    EXPECT_EQ(editor.Bookmark(1).offset, -1);
}

// The handler counts calls. Page Down scrolls the view and raises the event once; Right moves
// within the view, does not scroll, and leaves the count at 1.
TEST_F(KeyboardTest, ScrollingRaisesOnTopLeftChanged)
{
    Load(16 * 200);
    int raised = 0;
    editor.OnTopLeftChanged = [&](TCustomQzHexEditor&) { ++raised; };
    Press(kKeyNext);
    EXPECT_EQ(raised, 1);
    Press(kKeyRight);
    EXPECT_EQ(raised, 1);
}

// The wanted keys are bit flags. Turning off WantTabs drops only kWantTab and leaves the other
// three flags.
TEST_F(KeyboardTest, TheEditorWantsArrowsAllKeysCharactersAndTabOnlyWithWantTabs)
{
    EXPECT_EQ(editor.WantedDialogKeys(), kWantArrows | kWantAllKeys | kWantChars | kWantTab);
    editor.SetWantTabs(false);
    EXPECT_EQ(editor.WantedDialogKeys(), kWantArrows | kWantAllKeys | kWantChars);
}
