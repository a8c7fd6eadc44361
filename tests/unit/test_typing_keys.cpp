// Typing into the hex pane (nibbles, SwapNibbles, insert and overwrite, the append position,
// selections) and the character pane (translations, Alt codes), the events around it, the
// extended editor's shortcuts, and what typing repaints.
#include "KeyboardFixture.h"

#include <string>

using namespace keyboard_test;
using namespace platform;

namespace {

using ByteList = std::vector<uint8_t>;

struct TypingCase {
    std::string name;
    ByteList bytes;
    bool insert;
    bool swapNibbles;
    Position from;
    // A selection made before typing, -1 for none.
    int32_t selectFrom;
    // SelectRange keeps both ends: the row selecting 2..4 in insert mode removes bytes 2, 3 and 4
    // before the typed digit goes in.
    int32_t selectTo;
    std::string text;
    ByteList expected;
    Position to;
};

// gtest calls this to print a parameter in failure messages, so only the case's name is shown.
void PrintTo(const TypingCase& c, std::ostream* out)
{
    *out << c.name;
}

// Offset 5 holds 0x12, whose two nibbles differ, so a change to either one shows in the expected
// bytes; the other bytes equal their offsets.
const ByteList kSix = {0x00, 0x01, 0x02, 0x03, 0x04, 0x12, 0x06};

// Traces: overwriting 'a' on the first cell of 0x12 gives 0xA2 and moves the caret to the second
// cell. With SwapNibbles the first cell is the low nibble, so '7' gives 0x17. In insert mode the
// first digit inserts a new byte (0x40), and the second fills its low nibble (0x4F) instead of
// inserting again. For OverwriteStopsAtTheLastByte, 'a' and 'b' make 0xAB and the caret stays on
// the last byte's second cell, so 'c' and then 'd' rewrite the low nibble, ending at 0xAD.
const TypingCase kTypingCases[] = {
    {"OverwriteHighNibble",
     kSix,
     false,
     false,
     {5, Cell::First},
     -1,
     -1,
     "a",
     {0x00, 0x01, 0x02, 0x03, 0x04, 0xA2, 0x06},
     {5, Cell::Second}},
    {"OverwriteBothNibbles",
     kSix,
     false,
     false,
     {5, Cell::First},
     -1,
     -1,
     "aB",
     {0x00, 0x01, 0x02, 0x03, 0x04, 0xAB, 0x06},
     {6, Cell::First}},
    {"OverwriteLowNibble",
     kSix,
     false,
     false,
     {5, Cell::Second},
     -1,
     -1,
     "f",
     {0x00, 0x01, 0x02, 0x03, 0x04, 0x1F, 0x06},
     {6, Cell::First}},
    {"SwapNibblesFirstCellIsTheLowNibble",
     kSix,
     false,
     true,
     {5, Cell::First},
     -1,
     -1,
     "7",
     {0x00, 0x01, 0x02, 0x03, 0x04, 0x17, 0x06},
     {5, Cell::Second}},
    {"SwapNibblesSecondCellIsTheHighNibble",
     kSix,
     false,
     true,
     {5, Cell::Second},
     -1,
     -1,
     "7",
     {0x00, 0x01, 0x02, 0x03, 0x04, 0x72, 0x06},
     {6, Cell::First}},
    {"OverwriteCancelsTheSelection",
     kSix,
     false,
     false,
     {1, Cell::First},
     1,
     3,
     "9",
     {0x00, 0x91, 0x02, 0x03, 0x04, 0x12, 0x06},
     {1, Cell::Second}},
    {"InsertAtFirstDigitInsertsAHighNibble",
     kSix,
     true,
     false,
     {2, Cell::First},
     -1,
     -1,
     "4",
     {0x00, 0x01, 0x40, 0x02, 0x03, 0x04, 0x12, 0x06},
     {2, Cell::Second}},
    {"InsertTwoDigitsMakeOneByte",
     kSix,
     true,
     false,
     {2, Cell::First},
     -1,
     -1,
     "4f",
     {0x00, 0x01, 0x4F, 0x02, 0x03, 0x04, 0x12, 0x06},
     {3, Cell::First}},
    {"InsertWithSwapNibblesInsertsALowNibble",
     kSix,
     true,
     true,
     {2, Cell::First},
     -1,
     -1,
     "4",
     {0x00, 0x01, 0x04, 0x02, 0x03, 0x04, 0x12, 0x06},
     {2, Cell::Second}},
    {"InsertOnSecondDigitChangesTheByte",
     kSix,
     true,
     false,
     {5, Cell::Second},
     -1,
     -1,
     "c",
     {0x00, 0x01, 0x02, 0x03, 0x04, 0x1C, 0x06},
     {6, Cell::First}},
    {"InsertAtTheAppendPosition",
     {1, 2, 3},
     true,
     false,
     {3, Cell::First},
     -1,
     -1,
     "5C",
     {1, 2, 3, 0x5C},
     {4, Cell::First}},
    {"InsertIntoEmptyData",
     {},
     true,
     false,
     {0, Cell::First},
     -1,
     -1,
     "7",
     {0x70},
     {0, Cell::Second}},
    {"InsertReplacesTheSelection",
     kSix,
     true,
     false,
     {4, Cell::First},
     2,
     4,
     "9",
     {0x00, 0x01, 0x90, 0x12, 0x06},
     {2, Cell::Second}},
    {"OverwriteAcrossARowEnd",
     ByteList(20, 0),
     false,
     false,
     {15, Cell::First},
     -1,
     -1,
     "1234",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 0, 0},
     {17, Cell::First}},
    {"OverwriteStopsAtTheLastByte",
     {1, 2},
     false,
     false,
     {1, Cell::First},
     -1,
     -1,
     "abcd",
     {1, 0xAD},
     {1, Cell::Second}},
    {"NotAHexDigit", kSix, false, false, {5, Cell::First}, -1, -1, "g ", kSix, {5, Cell::First}},
    {"CharPaneOverwrite",
     kSix,
     false,
     false,
     {1, Cell::Char},
     -1,
     -1,
     "Hi",
     {0x00, 'H', 'i', 0x03, 0x04, 0x12, 0x06},
     {3, Cell::Char}},
    {"CharPaneInsert",
     kSix,
     true,
     false,
     {1, Cell::Char},
     -1,
     -1,
     "Hi",
     {0x00, 'H', 'i', 0x01, 0x02, 0x03, 0x04, 0x12, 0x06},
     {3, Cell::Char}},
    {"CharPaneAppend", {1}, true, false, {1, Cell::Char}, -1, -1, "Z", {1, 'Z'}, {2, Cell::Char}},
    {"CharPaneReplacesTheSelection",
     kSix,
     true,
     false,
     {3, Cell::Char},
     1,
     3,
     "x",
     {0x00, 'x', 0x04, 0x12, 0x06},
     {2, Cell::Char}},
};

// Runs each row of kTypingCases through the keyboard fixture.
class TypingTable : public KeyboardTest, public testing::WithParamInterface<TypingCase> {};

} // namespace

TEST_P(TypingTable, TypesTheBytes)
{
    const TypingCase& c = GetParam();
    LoadBytes(c.bytes);
    editor.SetInsertMode(c.insert);
    editor.SetSwapNibbles(c.swapNibbles);
    Place(c.from);
    if (c.selectFrom >= 0) editor.SelectRange(c.selectFrom, c.selectTo);
    Type(c.text);
    // Both the bytes and the final caret cell are checked, so a case that writes the right byte
    // but leaves the caret on the wrong nibble still fails.
    EXPECT_EQ(Bytes(), c.expected);
    EXPECT_EQ(At(), c.to);
}

// The lambda names each instance after its case, so names in the table must be unique and hold
// only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Keys, TypingTable, testing::ValuesIn(kTypingCases),
                         [](const testing::TestParamInfo<TypingCase>& info) {
                             return info.param.name;
                         });

// Typing '5' at the append position of {1, 2, 3} adds 0x50 at offset 3. Inside OnChange that new
// byte is the selection, and once the caret sits on its second digit no selection is left.
TEST_F(KeyboardTest, AnAppendedDigitIsSelectedUntilTheCaretMovesOn)
{
    LoadBytes({1, 2, 3});
    editor.SetInsertMode(true);
    Place({3, Cell::First});
    // Stays -1 if OnChange never fires, which fails the check below.
    int32_t selectedAfterInsert = -1;
    editor.OnChange = [&](TCustomQzHexEditor& sender) {
        selectedAfterInsert = sender.Selection().Start();
    };
    Type("5");
    EXPECT_EQ(selectedAfterInsert, 3);
    EXPECT_EQ(Bytes(), (ByteList{1, 2, 3, 0x50}));
    EXPECT_EQ(At(), (Position{3, Cell::Second}));
    EXPECT_FALSE(editor.HasSelection());
}

// One character typed into the character pane under a translation, with the byte it should store.
struct TranslationCase {
    TQzHTranslationKind kind;
    uint8_t typed;
    // 0: the character has no byte.
    uint8_t stored;
};

class CharPaneTranslation : public KeyboardTest,
                            public testing::WithParamInterface<TranslationCase> {};

TEST_P(CharPaneTranslation, StoresTheTranslatedByteOrRejectsTheCharacter)
{
    const TranslationCase& c = GetParam();
    // Only byte 0 is typed over; byte 1 shows that nothing else was touched.
    LoadBytes({0x20, 0x20});
    editor.SetTranslation(c.kind);
    Place({0, Cell::Char});
    int invalid = 0;
    // Counts rejections: a rejected character must fire OnInvalidKey exactly once and change
    // neither the bytes nor the caret.
    editor.OnInvalidKey = [&](TCustomQzHexEditor&) { ++invalid; };
    // The byte is cast to char so that values above 0x7F, such as 0xE9, reach Type with the same
    // bit pattern.
    Type(std::string(1, static_cast<char>(c.typed)));
    // A stored value of 0 marks rejection, so no row can expect a zero byte to be stored.
    if (c.stored == 0) {
        EXPECT_EQ(invalid, 1);
        EXPECT_EQ(Bytes(), (ByteList{0x20, 0x20}));
        EXPECT_EQ(At(), (Position{0, Cell::Char}));
    } else {
        EXPECT_EQ(invalid, 0);
        EXPECT_EQ(Bytes(), (ByteList{c.stored, 0x20}));
        EXPECT_EQ(At(), (Position{1, Cell::Char}));
    }
}

// The same 0xE9 is stored as itself under tkAsIs, as 0x82 under tkDos8 and as 0x8E under tkMac. It
// is rejected under tkASCII, which still takes 'e'. Under tkBCD, 'A' stores 0xC1 and '0' stores
// 0xF0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CharPaneTranslation,
    testing::Values(TranslationCase{tkAsIs, 0xE9, 0xE9}, TranslationCase{tkDos8, 0xE9, 0x82},
                    TranslationCase{tkASCII, 'e', 'e'}, TranslationCase{tkASCII, 0xE9, 0},
                    TranslationCase{tkMac, 0xE9, 0x8E}, TranslationCase{tkBCD, 'A', 0xC1},
                    TranslationCase{tkBCD, '0', 0xF0}));

// Typing 'A' under tkCustom stores 0x41, the same byte as typed.
TEST_F(KeyboardTest, CustomTranslationTypesThroughItsTypingTable)
{
    LoadBytes({0x20});
    editor.SetTranslation(tkCustom);
    Place({0, Cell::Char});
    Type("A");
    // The custom tables hold the identity: nothing changes them after the library's start.
    EXPECT_EQ(Bytes(), (ByteList{0x41}));
}

// Releasing the menu key arms an Alt code: the next character is taken from the OEM code page even
// under tkASCII, which rejects 0xE9. The first 0xE9 is stored as 0x82 at offset 0 and disarms the
// code. The second 0xE9 then goes through tkASCII and is rejected, so bytes 1 and 2 stay 0x20.
TEST_F(KeyboardTest, AnAltCodeIsTakenFromTheOemCodePageOnce)
{
    LoadBytes({0x20, 0x20, 0x20});
    editor.SetTranslation(tkASCII); // would reject 0xE9
    Place({0, Cell::Char});
    Release(kKeyMenu);
    EXPECT_TRUE(editor.AltCodePending());
    Type("\xE9\xE9");
    EXPECT_EQ(Bytes(), (ByteList{0x82, 0x20, 0x20}));
    EXPECT_FALSE(editor.AltCodePending());
}

// Releasing any other key after the menu key clears the pending Alt code.
TEST_F(KeyboardTest, ReleasingAnotherKeyDisarmsTheAltCode)
{
    LoadBytes({0x20});
    Place({0, Cell::Char});
    Release(kKeyMenu);
    Release('A');
    EXPECT_FALSE(editor.AltCodePending());
}

// The handler gets the character by reference before the editor sees it. 'x' becomes 'A', which
// makes byte 0 0xA0. Every other character becomes 0 and is dropped, so '7' leaves both the low
// nibble and byte 1 alone.
TEST_F(KeyboardTest, OnKeyPressRunsFirstAndMayChangeOrSwallowTheCharacter)
{
    LoadBytes({0, 0});
    Place({0, Cell::First});
    editor.OnKeyPress = [](TCustomQzHexEditor&, char& key) { key = key == 'x' ? 'A' : 0; };
    Type("x7");
    EXPECT_EQ(Bytes(), (ByteList{0xA0, 0}));
}

// In a read-only view, typed digits neither change bytes nor move the caret.
TEST_F(KeyboardTest, TypingInAReadOnlyViewChangesNothing)
{
    LoadBytes({1, 2});
    editor.SetReadOnlyView(true);
    Place({0, Cell::First});
    Type("ff");
    EXPECT_EQ(Bytes(), (ByteList{1, 2}));
    EXPECT_EQ(At(), (Position{0, Cell::First}));
}

// Each typed digit is its own undo step: the first Ctrl+Z brings back 0xA2 (the byte after 'a'
// alone), and the second brings back the original 2. Press returns true when the editor takes the
// key.
TEST_F(KeyboardTest, CtrlZUndoesAndCtrlShiftZRedoes)
{
    LoadBytes({1, 2, 3});
    Place({1, Cell::First});
    Type("ab");
    ASSERT_EQ(Bytes(), (ByteList{1, 0xAB, 3}));
    EXPECT_TRUE(Press('Z', kShiftCtrl));
    EXPECT_TRUE(Press('Z', kShiftCtrl));
    EXPECT_EQ(Bytes(), (ByteList{1, 2, 3}));
    // Only the step undone last can be redone, so Ctrl+Shift+Z gives back the 'a' step, 0xA2, not
    // 0xAB.
    EXPECT_TRUE(Press('Z', kShiftCtrl | kShiftShift));
    EXPECT_EQ(Bytes(), (ByteList{1, 0xA2, 3}));
}

// With nothing to undo or redo, Press returns false and the shortcut is not taken.
TEST_F(KeyboardTest, CtrlZWithNothingToUndoPassesOn)
{
    LoadBytes({1, 2, 3});
    EXPECT_FALSE(Press('Z', kShiftCtrl));
    EXPECT_FALSE(Press('Z', kShiftCtrl | kShiftShift));
    EXPECT_FALSE(Press('Z', kShiftCtrl | kShiftAlt)) << "modifiers must match exactly";
}

// On four bytes Ctrl+A selects offsets 0 through 3, and calling Navigate with the same key also
// reports it taken.
TEST_F(KeyboardTest, CtrlASelectsEverything)
{
    LoadBytes({1, 2, 3, 4});
    EXPECT_TRUE(Press('A', kShiftCtrl));
    EXPECT_EQ(editor.Selection().Start(), 0);
    EXPECT_EQ(editor.Selection().End(), 3);
    EXPECT_TRUE(editor.Navigate(kShiftCtrl, 'A')) << "the extended editor's Navigate adds it";
}

TEST_F(KeyboardTest, ShortcutsMatchTheKeyCodesLowByte)
{
    LoadBytes({1, 2, 3, 4});
    // A key code whose low byte is 'A' is Ctrl+A; one whose low byte is another letter is not.
    EXPECT_TRUE(Press(0x0100 | 'A', kShiftCtrl));
    EXPECT_EQ(editor.SelectionLength(), 4);
    editor.CancelSelection(false);
    // 0x4100 | 'B' has a high byte equal to 'A' but a low byte of 'B', so it is not Ctrl+A: only
    // the low byte is matched.
    EXPECT_FALSE(Press(0x4100 | 'B', kShiftCtrl));
    EXPECT_FALSE(editor.HasSelection());
}

// A plain TCustomQzHexEditor, without the fixture's extended editor, does not take Ctrl+A.
TEST(KeyboardPlainEditor, HasNoShortcuts)
{
    TCustomQzHexEditor editor;
    EXPECT_FALSE(editor.Navigate(kShiftCtrl, 'A'));
}

// Typing a digit in overwrite mode repaints the byte's three cells and the caret's marks (its
// cell, twin cell and gutter cell, before and after the move), nothing else.
TEST_F(KeyboardTest, TypingRepaintsOnlyTheCellsItChanges)
{
    Load(1000);
    Place({100, Cell::Second});
    // Records from loading and from placing the caret are dropped, so only the invalidations
    // caused by typing are checked.
    window->ClearRecords();
    Type("f");
    const int32_t row = editor.RowAtOffset(100);
    const GridCoord first = CellOf({100, Cell::First});
    // The caret moves on to offset 101's first digit, which may lie on the next row, so that row
    // comes from CellOf rather than from row.
    const GridCoord next = CellOf({101, Cell::First});
    // The allowed rectangles are the byte's two hex cells, the next byte's first cell, both bytes'
    // twin cells in the other pane, and column 0 of both rows.
    const std::vector<Rect> allowed = {editor.CellRect(first.col, row),
                                       editor.CellRect(first.col + 1, row),
                                       editor.CellRect(next.col, next.row),
                                       editor.CellRect(editor.OtherPaneColumn(first.col), row),
                                       editor.CellRect(editor.OtherPaneColumn(next.col), next.row),
                                       editor.CellRect(0, row),
                                       editor.CellRect(0, next.row)};
    // Without at least one invalidation, the loop below would check nothing and pass.
    ASSERT_FALSE(window->Invalidations().empty());
    for (const Invalidation& invalidation : window->Invalidations()) {
        EXPECT_FALSE(invalidation.wholeClient);
        bool known = false;
        // A rectangle must equal one of the allowed cells exactly; a larger one that covers them
        // fails.
        for (const Rect& rect : allowed) known = known || invalidation.rect == rect;
        EXPECT_TRUE(known) << "an invalidated rectangle outside the changed cells: ("
                           << invalidation.rect.left << ", " << invalidation.rect.top << ") - ("
                           << invalidation.rect.right << ", " << invalidation.rect.bottom << ")";
    }
}
