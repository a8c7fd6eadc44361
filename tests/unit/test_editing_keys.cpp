// Insert, Backspace and Delete in both modes, and the single-byte removal behind them.
#include "KeyboardFixture.h"

#include <string>

using namespace keyboard_test;
using namespace platform;

namespace {

// One row of the removal table: the test loads 10 bytes, sets the mode, places the caret,
// optionally selects, presses the key, then checks bytes, caret, undo and selection against the
// row.
struct RemovalCase {
    std::string name;
    bool insert;
    Position from;
    KeyCode key;
    // Modifier flags held with the key; 0 means none.
    ShiftState shift;
    // A selection made before the key, -1 for none.
    int32_t selectFrom;
    int32_t selectTo;
    // The removed offsets, first to last; -1 for no change.
    int32_t removedFirst;
    int32_t removedLast;
    Position to;
    // The selection left after the key, -1 for none.
    int32_t keptFrom = -1;
    int32_t keptTo = -1;
};

// Lets the framework name a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const RemovalCase& c, std::ostream* out)
{
    *out << c.name;
}

// On 10 bytes 0..9.
const RemovalCase kRemovalCases[] = {
    {"BackspaceOverwriteMovesLeft",
     false,
     {3, Cell::First},
     kKeyBack,
     0,
     -1,
     -1,
     -1,
     -1,
     {2, Cell::Second}},
    {"BackspaceInsertRemovesTheByteBefore",
     true,
     {3, Cell::First},
     kKeyBack,
     0,
     -1,
     -1,
     2,
     2,
     {2, Cell::First}},
    {"BackspaceInsertCharPane", true, {3, Cell::Char}, kKeyBack, 0, -1, -1, 2, 2, {2, Cell::Char}},
    {"BackspaceInsertAtOffsetZero",
     true,
     {0, Cell::First},
     kKeyBack,
     0,
     -1,
     -1,
     -1,
     -1,
     {0, Cell::First}},
    {"BackspaceInsertOnAppendPosition",
     true,
     {10, Cell::First},
     kKeyBack,
     0,
     -1,
     -1,
     9,
     9,
     {9, Cell::First}},
    {"BackspaceInsertRemovesOnlyTheSelection",
     true,
     {5, Cell::First},
     kKeyBack,
     0,
     2,
     4,
     2,
     4,
     {2, Cell::First}},
    {"DeleteOverwriteChangesNothing",
     false,
     {3, Cell::First},
     kKeyDelete,
     0,
     -1,
     -1,
     -1,
     -1,
     {3, Cell::First}},
    {"CtrlDeleteOverwriteRemovesTheCaretByte",
     false,
     {3, Cell::Second},
     kKeyDelete,
     kShiftCtrl,
     -1,
     -1,
     3,
     3,
     {3, Cell::Second}},
    {"CtrlDeleteOverwriteRemovesTheSelection",
     false,
     {4, Cell::First},
     kKeyDelete,
     kShiftCtrl,
     4,
     6,
     4,
     6,
     {4, Cell::First}},
    {"DeleteOverwriteCancelsTheSelection",
     false,
     {4, Cell::First},
     kKeyDelete,
     0,
     4,
     6,
     -1,
     -1,
     {4, Cell::First}},
    {"ShiftDeleteOverwriteKeepsTheSelection",
     false,
     {4, Cell::First},
     kKeyDelete,
     kShiftShift,
     4,
     6,
     -1,
     -1,
     {4, Cell::First},
     4,
     6},
    {"DeleteInsertRemovesTheCaretByte",
     true,
     {3, Cell::First},
     kKeyDelete,
     0,
     -1,
     -1,
     3,
     3,
     {3, Cell::First}},
    {"DeleteInsertOnAppendPositionRemovesTheLastByte",
     true,
     {10, Cell::First},
     kKeyDelete,
     0,
     -1,
     -1,
     9,
     9,
     {9, Cell::First}},
    {"DeleteInsertRemovesTheSelection",
     true,
     {4, Cell::First},
     kKeyDelete,
     0,
     4,
     6,
     4,
     6,
     {4, Cell::First}},
};

// Joins the keyboard fixture with the parameter interface, so each row gets the editor and the
// Load, Place, Press, Bytes and At helpers.
class RemovalTable : public KeyboardTest, public testing::WithParamInterface<RemovalCase> {};

} // namespace

TEST_P(RemovalTable, RemovesWhatTheKeyAsks)
{
    const RemovalCase& c = GetParam();
    Load(10);
    editor.SetInsertMode(c.insert);
    Place(c.from);
    // The selection is made after the caret is placed, and only when the row asks for one.
    if (c.selectFrom >= 0) editor.SelectRange(c.selectFrom, c.selectTo);
    // The expected bytes are copied from the loaded data before the key, so they follow whatever
    // Load put there.
    std::vector<uint8_t> expected = Bytes();
    if (c.removedFirst >= 0)
        expected.erase(expected.begin() + c.removedFirst, expected.begin() + c.removedLast + 1);
    EXPECT_TRUE(Press(c.key, c.shift));
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(At(), c.to);
    // Undo must exist exactly when bytes were removed, so a key that only moves the caret or
    // cancels a selection must leave no undo step.
    EXPECT_EQ(editor.CanUndo(), c.removedFirst >= 0);
    if (c.keptFrom < 0) {
        EXPECT_FALSE(editor.HasSelection());
    } else {
        ASSERT_TRUE(editor.HasSelection());
        EXPECT_EQ(editor.Selection().Start(), c.keptFrom);
        EXPECT_EQ(editor.Selection().End(), c.keptTo);
    }
}

// Each row's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, RemovalTable, testing::ValuesIn(kRemovalCases),
                         [](const testing::TestParamInfo<RemovalCase>& info) {
                             return info.param.name;
                         });

// The first press turns insert mode on; the second, with Ctrl and Shift held, still toggles it
// back off.
TEST_F(KeyboardTest, InsertSwitchesTheModeWhateverTheModifiers)
{
    Load(10);
    EXPECT_TRUE(Press(kKeyInsert));
    EXPECT_TRUE(editor.InsertMode());
    EXPECT_TRUE(Press(kKeyInsert, kShiftCtrl | kShiftShift));
    EXPECT_FALSE(editor.InsertMode());
}

// One Backspace in insert mode must fire OnChange once and leave a single undo step described as
// Remove Data that restores all ten bytes.
TEST_F(KeyboardTest, ARemovedByteIsOneRemoveDataStepThatUndoPutsBack)
{
    Load(10);
    editor.SetInsertMode(true);
    Place({3, Cell::First});
    int changes = 0;
    editor.OnChange = [&](TCustomQzHexEditor&) { ++changes; };
    Press(kKeyBack);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editor.UndoDescription(), "Remove Data");
    const std::vector<uint8_t> before = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    editor.Undo();
    EXPECT_EQ(Bytes(), before);
}

// Backspace is still handled, as a move from the first cell of byte 3 to the second cell of byte
// 2, while Delete, plain or with Ctrl, reports the key as not handled.
TEST_F(KeyboardTest, BackspaceAndDeleteInAReadOnlyViewChangeNothing)
{
    Load(10);
    editor.SetInsertMode(true);
    editor.SetReadOnlyView(true);
    Place({3, Cell::First});
    const std::vector<uint8_t> before = Bytes();
    EXPECT_TRUE(Press(kKeyBack));
    EXPECT_EQ(At(), (Position{2, Cell::Second})) << "Backspace acts as Left";
    EXPECT_FALSE(Press(kKeyDelete));
    EXPECT_FALSE(Press(kKeyDelete, kShiftCtrl));
    EXPECT_EQ(Bytes(), before);
}

// Ctrl+Delete is reported as handled, yet the size stays at 10 and no undo step is recorded.
TEST_F(KeyboardTest, RemovalsRefusedUnderNoSizeChangeChangeNothing)
{
    Load(10);
    editor.SetNoSizeChange(true);
    Place({3, Cell::First});
    EXPECT_TRUE(Press(kKeyDelete, kShiftCtrl));
    EXPECT_EQ(editor.DataSize(), 10);
    EXPECT_FALSE(editor.CanUndo());
}

// With no data, both keys are still reported as handled and the size stays at 0.
TEST_F(KeyboardTest, DeleteOnEmptyDataChangesNothing)
{
    Load(0);
    editor.SetInsertMode(true);
    EXPECT_TRUE(Press(kKeyDelete));
    EXPECT_TRUE(Press(kKeyBack));
    EXPECT_EQ(editor.DataSize(), 0);
}
