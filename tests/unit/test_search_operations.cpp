// The search and selection operations on an editor: what they select, where the caret goes, what
// the view shows, the one undo step of a replace-all, and the checks that leave everything as it
// was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"
#include "editor/SearchOperations.h"
#include "editor/search/PatternText.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/RecordingEditor.h"

namespace {

using Bytes = std::vector<uint8_t>;
using editor::FindFrom;

// Counts the clicks the operations raise, as the plug-in's editor reports each to its host.
class ClickCountingEditor : public TCustomQzHexEditor {
public:
    // Counts the clicks. Tests reset the counter before each operation, so it reflects that one
    // call only.
    void Click() override { ++clicks; }
    int clicks = 0;
};

class SearchOperationsTest : public testing::Test {
protected:
    // The editor gets a recording window before any test loads data into it.
    SearchOperationsTest() { OpenRecordingWindow(editor); }

    // Load turns each char of the text into one byte, and Text reads the bytes back the same way.
    // Tests can then write data and expectations as plain strings.
    void Load(const std::string& text) { LoadBytes(editor, Bytes(text.begin(), text.end())); }
    std::string Text() const
    {
        const Bytes bytes = EditorBytes(editor);
        return std::string(bytes.begin(), bytes.end());
    }
    // Patterns are given as hex text, with or without spaces between the byte pairs.
    static editor::ByteSearch Search(const std::string& hex)
    {
        return editor::ByteSearch(editor::HexPattern(hex));
    }
    static Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

    ClickCountingEditor editor;
};

// Traced on matches at 0, 4 and 9. With the caret on 4, Next skips the match under the caret and
// finds 9, while from 3 it finds 4. Previous from 4 finds 0, while from 10 it finds 9, which
// starts before the caret. A found match becomes the caret and a selection of the pattern's 2
// bytes, with one click. A miss returns -1.
TEST_F(SearchOperationsTest, EachDirectionFindsItsMatchAndSelectsIt)
{
    // "ab" at 0, 4 and 9.
    Load("abxxabxxxab");
    struct Case {
        const char* what;
        int32_t caret;
        FindFrom from;
        int32_t found;
    };
    const Case cases[] = {
        {"first", 6, FindFrom::First, 0},
        {"last", 2, FindFrom::Last, 9},
        {"next after the caret's byte", 4, FindFrom::Next, 9},
        {"next from before a match", 3, FindFrom::Next, 4},
        {"previous before the caret's byte", 4, FindFrom::Previous, 0},
        {"previous from after a match", 10, FindFrom::Previous, 9},
        {"next after the last", 9, FindFrom::Next, -1},
        {"previous before the first", 0, FindFrom::Previous, -1},
    };
    const auto search = Search("61 62");
    for (const Case& c : cases) {
        // Each case sets its own caret, so no case depends on what the one before it selected.
        editor.SetSelectionStart(c.caret);
        editor.clicks = 0;
        EXPECT_EQ(editor::FindAndSelect(editor, search, c.from), c.found) << c.what;
        if (c.found < 0) {
            EXPECT_EQ(editor.CaretOffset(), c.caret) << c.what << ": nothing moves";
            EXPECT_FALSE(editor.HasSelection()) << c.what;
            EXPECT_EQ(editor.clicks, 0) << c.what;
            continue;
        }
        EXPECT_EQ(editor.CaretOffset(), c.found) << c.what;
        EXPECT_EQ(editor.SelectionStart(), c.found) << c.what;
        EXPECT_EQ(editor.SelectionLength(), 2) << c.what;
        EXPECT_EQ(editor.clicks, 1) << c.what;
    }
}

// Next restarts one byte after the previous find: 0, then 1, then 2. Byte 3 cannot start a 2-byte
// match, so the loop ends there. The count sees only 0-1 and 2-3, which gives 2.
TEST_F(SearchOperationsTest, RepeatedNextWalksThroughTheMatchesInOrder)
{
    Load("aaaa");
    const auto search = Search("61 61");
    // Overlapping matches count once each in a count, but a find after the caret finds each start.
    std::vector<int32_t> found;
    editor.SetSelectionStart(0);
    for (int32_t at = editor::FindAndSelect(editor, search, FindFrom::First); at >= 0;
         at = editor::FindAndSelect(editor, search, FindFrom::Next))
        found.push_back(at);
    EXPECT_EQ(found, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(editor::CountMatchesIn(editor, search), 2);
}

// The view is asserted to start at row 2, far above offset 60000. The find must therefore scroll
// until the match's row lies within the visible rows.
TEST_F(SearchOperationsTest, AMatchFarDownIsScrolledIntoView)
{
    LoadBytes(editor, Bytes(64 * 1024, 0));
    editor.SetByte(60000, 0xAB);
    ASSERT_EQ(editor.TopRow(), 2);
    EXPECT_EQ(editor::FindAndSelect(editor, Search("AB"), FindFrom::First), 60000);
    const int32_t row = editor.RowAtOffset(60000);
    EXPECT_GE(row, editor.TopRow());
    EXPECT_LT(row, editor.TopRow() + editor.VisibleRowCount());
}

// On empty data every direction returns -1 and the count is 0, without throwing.
TEST_F(SearchOperationsTest, AnEmptyEditorFindsAndCountsNothing)
{
    const auto search = Search("??");
    EXPECT_EQ(editor::FindAndSelect(editor, search, FindFrom::First), -1);
    EXPECT_EQ(editor::FindAndSelect(editor, search, FindFrom::Previous), -1);
    EXPECT_EQ(editor::CountMatchesIn(editor, search), 0);
}

// In "-ab-ab--ab" the matches sit at 1, 4 and 8, so 3 are replaced. The caret starts at 7 but ends
// at 1, the first match, with no selection and a single click. The "abab" case shows that replaced
// bytes are not searched again. After one Undo the data is back and CanUndo is false, which proves
// the whole replace is one step. Redo then brings it back.
TEST_F(SearchOperationsTest, ReplaceAllIsOneUndoStepThatPutsEverythingBack)
{
    struct Case {
        const char* what;
        std::string replacement;
        std::string after;
        int32_t caret;
    };
    const Case cases[] = {
        {"longer", "xyz", "-xyz-xyz--xyz", 1},
        {"shorter", "z", "-z-z--z", 1},
        {"empty", "", "----", 1},
        {"holding the pattern", "abab", "-abab-abab--abab", 1},
    };
    for (const Case& c : cases) {
        Load("-ab-ab--ab");
        editor.SetSelectionStart(7);
        editor.clicks = 0;
        EXPECT_EQ(editor::ReplaceAllMatches(editor, Search("6162"), Of(c.replacement)), 3)
            << c.what;
        EXPECT_EQ(Text(), c.after) << c.what;
        EXPECT_EQ(editor.CaretOffset(), c.caret) << c.what;
        EXPECT_FALSE(editor.HasSelection()) << c.what;
        EXPECT_EQ(editor.clicks, 1) << c.what;
        editor.Undo();
        EXPECT_EQ(Text(), "-ab-ab--ab") << c.what << ": one step";
        EXPECT_FALSE(editor.CanUndo()) << c.what;
        editor.Redo();
        EXPECT_EQ(Text(), c.after) << c.what;
    }
}

// Replacing every byte with nothing leaves a data size of 0, and one Undo restores all four bytes.
TEST_F(SearchOperationsTest, ReplaceAllOfTheWholeDataLeavesItEmpty)
{
    Load("abab");
    EXPECT_EQ(editor::ReplaceAllMatches(editor, Search("6162"), {}), 2);
    EXPECT_EQ(editor.DataSize(), 0);
    editor.Undo();
    EXPECT_EQ(Text(), "abab");
}

// Without a match there is no undo step and the data is not marked modified.
TEST_F(SearchOperationsTest, ReplaceAllWithoutAMatchChangesNothing)
{
    Load("abc");
    EXPECT_EQ(editor::ReplaceAllMatches(editor, Search("7A"), Of("y")), 0);
    EXPECT_EQ(Text(), "abc");
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.Modified());
}

// A read-only view refuses any replacement. No size change refuses only a replacement whose length
// differs from the 2-byte match. A refused call throws with the text unchanged and nothing to
// undo.
TEST_F(SearchOperationsTest, ReplaceAllRefusedByTheViewChangesNothing)
{
    struct Case {
        const char* what;
        bool readOnly;
        bool noSizeChange;
        std::string replacement;
        bool refused;
    };
    const Case cases[] = {
        {"a read-only view", true, false, "xy", true},
        {"no size change, other length", false, true, "x", true},
        {"no size change, same length", false, true, "xy", false},
    };
    for (const Case& c : cases) {
        Load("ab-ab");
        editor.SetReadOnlyView(c.readOnly);
        editor.SetNoSizeChange(c.noSizeChange);
        if (c.refused) {
            EXPECT_THROW(editor::ReplaceAllMatches(editor, Search("6162"), Of(c.replacement)),
                         EQzHException)
                << c.what;
            EXPECT_EQ(Text(), "ab-ab") << c.what;
            EXPECT_FALSE(editor.CanUndo()) << c.what;
        } else {
            EXPECT_EQ(editor::ReplaceAllMatches(editor, Search("6162"), Of(c.replacement)), 2)
                << c.what;
            EXPECT_EQ(Text(), "xy-xy") << c.what;
        }
        // The view flags are reset here because the same editor carries over into the next case.
        editor.SetReadOnlyView(false);
        editor.SetNoSizeChange(false);
    }
}

// GoToOffset keeps the pane the caret was in, drops the selection from 1..3, and raises exactly
// one click.
TEST_F(SearchOperationsTest, GoToPutsTheCaretOnTheByteInItsPaneWithoutASelection)
{
    Load("0123456789");
    editor.SelectRange(1, 3);
    editor.SetInCharPane(true);
    editor.clicks = 0;
    editor::GoToOffset(editor, 9);
    EXPECT_EQ(editor.CaretOffset(), 9);
    EXPECT_TRUE(editor.InCharPane());
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.clicks, 1);
}

// A range may end on the last byte: 9 + 1 = 10, which is the data size. A length of 0 selects
// nothing and only places the caret.
TEST_F(SearchOperationsTest, SelectTakesARangeOrWithLengthZeroOnlyPlacesTheCaret)
{
    Load("0123456789");
    editor::SelectBytes(editor, 2, 5);
    EXPECT_EQ(editor.SelectionStart(), 2);
    EXPECT_EQ(editor.SelectionLength(), 5);
    EXPECT_EQ(editor.CaretOffset(), 2);
    editor::SelectBytes(editor, 9, 1);
    EXPECT_EQ(editor.SelectionStart(), 9);
    EXPECT_EQ(editor.SelectionLength(), 1);
    editor::SelectBytes(editor, 4, 0);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.CaretOffset(), 4);
}

// With 10 bytes, offset 10 is already outside. select(10, 0) is refused even though it has no
// length, and (9, 2) runs to 11. Start 5 with length 2147483647 passes the int32 maximum and must
// still be refused. After every refusal the old selection 1..3 stays and no click is raised.
TEST_F(SearchOperationsTest, OffsetsAndRangesOutsideTheDataAreRefusedWithoutAMove)
{
    Load("0123456789");
    editor.SelectRange(1, 3);
    editor.clicks = 0;
    const auto goTo = [this](int32_t offset) { editor::GoToOffset(editor, offset); };
    const auto select = [this](int32_t start, int32_t length) {
        editor::SelectBytes(editor, start, length);
    };
    EXPECT_THROW(goTo(-1), EQzHException);
    EXPECT_THROW(goTo(10), EQzHException);
    EXPECT_THROW(select(-1, 2), EQzHException);
    EXPECT_THROW(select(9, 2), EQzHException);
    EXPECT_THROW(select(10, 0), EQzHException);
    EXPECT_THROW(select(0, -1), EQzHException);
    EXPECT_THROW(select(5, 2147483647), EQzHException);
    EXPECT_EQ(editor.SelectionStart(), 1);
    EXPECT_EQ(editor.SelectionLength(), 3);
    EXPECT_EQ(editor.clicks, 0);
    try {
        goTo(10);
    } catch (const EQzHException& error) {
        EXPECT_STREQ(error.what(), "Offset 10 is outside the data: the data holds 10 bytes.");
    }
}

} // namespace
