// The undo history: the bytes of its records, the MaxUndo bound, Undo and Redo of every kind with
// the state they restore, descriptions, and the storage's behaviour when it cannot grow.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "editor/QzHUndoStorage.h"
#include "editor/QzHexEditor.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditingTestSupport.h"

namespace {

using namespace editing_test;

// Flag bits that RecordBuilder writes into a record. The bits up to 0x0010 name the step's kind,
// one bit per kind, and kGroupBit marks a group record. The bits from 0x0200 up carry the editor
// state saved with the step: the byte's change mark, Modified, the caret's digit and pane, a
// selection and insert mode.
constexpr uint16_t kChangeByteBit = 0x0001;
constexpr uint16_t kRemoveDataBit = 0x0002;
constexpr uint16_t kInsertBufferBit = 0x0004;
constexpr uint16_t kReplaceSelectionBit = 0x0008;
constexpr uint16_t kAppendBufferBit = 0x0010;
constexpr uint16_t kGroupBit = 0x0100;
constexpr uint16_t kByteModifiedBit = 0x0200;
constexpr uint16_t kModifiedBit = 0x0400;
constexpr uint16_t kSecondDigitBit = 0x0800;
constexpr uint16_t kCharPaneBit = 0x1000;
constexpr uint16_t kSelectionBit = 0x2000;
constexpr uint16_t kInsertModeBit = 0x4000;

// Appends second to a copy of first; used to build the expected stream of several records, oldest
// first.
Bytes Concat(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Copies count bytes starting at first; first + count must not pass the end of bytes.
Bytes Slice(const Bytes& bytes, int32_t first, int32_t count)
{
    return Bytes(bytes.begin() + first, bytes.begin() + first + count);
}

class UndoTest : public CountingEditorTest {
protected:
    // ChangeByte takes the old byte, the new one, the offset and the offset's row, so the helper
    // reads the old byte and the row from the editor.
    void ChangeByteAt(int32_t offset, uint8_t value)
    {
        editor.ChangeByte(editor.GetByte(offset), value, offset, editor.RowAtOffset(offset));
    }

    // Bookmarks survive loading: setting one again on its place clears it.
    void ClearBookmarks()
    {
        // A bookmark with a negative offset is unset and is left alone.
        for (int32_t k = 0; k < TCustomQzHexEditor::kBookmarkCount; ++k) {
            const editor::Bookmark bookmark = editor.Bookmark(k);
            if (bookmark.offset >= 0) editor.SetBookmark(k, bookmark.offset, bookmark.inCharPane);
        }
    }
};

// Byte 3 already carries a change mark and the caret stands on its second digit, so the record's
// flags hold kByteModifiedBit and kSecondDigitBit, and the translation saved is tkMac.
TEST_F(UndoTest, AChangeByteRecordHoldsTheOldByteAndTheStateBeforeTheChange)
{
    Load(Pattern(20));
    editor.SetTranslation(tkMac);
    editor.SetByteModified(3, true);
    PlaceCaret(editor, 3, false, true);
    ChangeByteAt(3, 0x5A);
    const Bytes expected =
        RecordBuilder(kChangeByteBit | kByteModifiedBit | kSecondDigitBit, 3, 3, 1, 0, tkMac)
            .Data({Pattern(20)[3]})
            .Build();
    // The record sizes in this file fit 27 fixed bytes plus the data bytes, plus 12 more for a
    // selection: 28 = 27 + 1 here, 43 = 27 + 4 + 12 below, and 60 = 27 + 21 + 12 for the 21-byte
    // removals further on.
    EXPECT_EQ(expected.size(), 28u);
    EXPECT_EQ(UndoBytes(editor), expected);
}

TEST_F(UndoTest, ARemoveDataRecordHoldsTheRemovedBytesAndTheSelection)
{
    Load(Pattern(20));
    editor.SetInsertMode(true);
    editor.SetModified(true);
    PlaceCaret(editor, 8, true);
    // SelectRange(8, 5) selects bytes 5..8. The record keeps those four bytes and saves 5, 8 and 8
    // for the selection.
    editor.SelectRange(8, 5);
    editor.DeleteSelection("Cut");
    const uint16_t flags =
        kRemoveDataBit | kModifiedBit | kCharPaneBit | kSelectionBit | kInsertModeBit;
    const Bytes expected = RecordBuilder(flags, 8, 5, 4, 0, tkAsIs)
                               .Data(Slice(Pattern(20), 5, 4))
                               .Selection(5, 8, 8)
                               .Build();
    EXPECT_EQ(expected.size(), 43u);
    EXPECT_EQ(UndoBytes(editor), expected);
}

// Inserted and appended bytes are not copied into the record: its count (3 or 5) gives the number
// of bytes, and its data is a single zero byte.
TEST_F(UndoTest, InsertAndAppendRecordsHoldOneZeroByte)
{
    Load(Pattern(20));
    PlaceCaret(editor, 4, false);
    const Bytes three = Pattern(3, 60);
    editor.InsertBuffer(three.data(), 3, 4);
    const Bytes insert = RecordBuilder(kInsertBufferBit, 4, 4, 3, 0, tkAsIs).Data({0}).Build();
    EXPECT_EQ(UndoBytes(editor), insert);

    Load(Pattern(20));
    PlaceCaret(editor, 19, false, true);
    const Bytes five = Pattern(5, 60);
    editor.AppendBuffer(five.data(), 5);
    // The append record's offset is 20, the old data size, while the caret stays at 19 on its
    // second digit.
    const Bytes append =
        RecordBuilder(kAppendBufferBit | kSecondDigitBit, 19, 20, 5, 0, tkAsIs).Data({0}).Build();
    EXPECT_EQ(UndoBytes(editor), append);
}

TEST_F(UndoTest, AReplaceSelectionRecordHoldsTheReplacedBytes)
{
    Load(Pattern(20));
    PlaceCaret(editor, 2, false);
    editor.SelectRange(4, 2);
    const Bytes two = Pattern(2, 60);
    editor.ReplaceSelection(two.data(), 2);
    // Bytes 2..4 are replaced by two bytes, so the record counts 2 new and 3 old bytes and keeps
    // the three old ones.
    const Bytes expected = RecordBuilder(kReplaceSelectionBit | kSelectionBit, 2, 2, 2, 3, tkAsIs)
                               .Data(Slice(Pattern(20), 2, 3))
                               .Selection(2, 4, 4)
                               .Build();
    EXPECT_EQ(UndoBytes(editor), expected);
}

// The change at byte 1 has no kByteModifiedBit, because only byte 0 was marked, and no
// kModifiedBit, because the document was not yet modified; the insert record made after it has
// kModifiedBit. The group record counts as a third record, and its data byte 10 is the length of
// "Data Moved".
TEST_F(UndoTest, RecordsFollowEachOtherAndAGroupRecordHoldsItsDescription)
{
    Load(Pattern(20));
    editor.SetByteModified(0, true);
    PlaceCaret(editor, 1, false);
    ChangeByteAt(1, 0x77);
    const Bytes three = Pattern(3, 60);
    editor.InsertBuffer(three.data(), 3, 4);
    ASSERT_TRUE(editor.GroupUndoSteps(2, "Data Moved"));

    const Bytes change =
        RecordBuilder(kChangeByteBit, 1, 1, 1, 0, tkAsIs).Data({Pattern(20)[1]}).Build();
    const Bytes insert =
        RecordBuilder(kInsertBufferBit | kModifiedBit, 1, 4, 3, 0, tkAsIs).Data({0}).Build();
    const uint16_t groupFlags = kGroupBit | kByteModifiedBit | kModifiedBit | kSelectionBit;
    const Bytes group = RecordBuilder(groupFlags, 6, 0, 2, 0, tkAsIs)
                            .Data({10})
                            .Text("Data Moved")
                            .Selection(4, 6, 4)
                            .Build();
    EXPECT_EQ(UndoBytes(editor), Concat(Concat(change, insert), group));
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 3);
}

// A description longer than 255 characters is cut to 255, with 255 as its length byte. The cut
// text is what UndoDescription shows once the group is the newest step again.
TEST_F(UndoTest, AGroupRecordKeepsAt255CharactersOfItsDescription)
{
    Load(Pattern(20));
    ChangeByteAt(0, 0x44);
    const Bytes first = UndoBytes(editor);
    const std::string description(300, 'x');
    ASSERT_TRUE(editor.GroupUndoSteps(1, description));
    const Bytes group =
        RecordBuilder(kGroupBit | kByteModifiedBit | kModifiedBit, 0, 0, 1, 0, tkAsIs)
            .Data({255})
            .Text(description.substr(0, 255))
            .Build();
    EXPECT_EQ(UndoBytes(editor), Concat(first, group));

    ChangeByteAt(5, 0x45);
    editor.Undo();
    EXPECT_EQ(editor.UndoDescription(), description.substr(0, 255));
}

// In all four combinations, Undo brings back the caret on offset 5's second digit even though it
// was moved to 6, along with the old mark and Modified. It reports one change, leaves one redo
// step and leaves nothing to undo.
TEST_F(UndoTest, UndoOfTypedByteRestoresTheByteItsMarkTheCaretAndModified)
{
    for (const bool wasMarked : {false, true}) {
        for (const bool wasModified : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "marked " << wasMarked << " modified " << wasModified);
            Load(Pattern(10));
            editor.SetByteModified(5, wasMarked);
            editor.SetModified(wasModified);
            PlaceCaret(editor, 5, false, true);
            const EditorState before = StateOf(editor);
            ChangeByteAt(5, 0xAB);
            PlaceCaret(editor, 6, false);
            changes = 0;

            editor.Undo();
            EXPECT_EQ(StateOf(editor), before);
            EXPECT_EQ(editor.IsByteModified(5), wasMarked);
            EXPECT_EQ(changes, 1);
            EXPECT_TRUE(editor.CanRedo());
            EXPECT_FALSE(editor.CanUndo());
        }
    }
}

// Three changes, two undone, one redone: bytes 1 and 2 are changed again, but byte 3's step cannot
// come back because only the last undone step is kept for redo. A second Redo does nothing and
// reports no change.
TEST_F(UndoTest, OnlyTheStepUndoneLastCanBeRedone)
{
    Load(Pattern(10));
    ChangeByteAt(1, 0xA1);
    ChangeByteAt(2, 0xA2);
    ChangeByteAt(3, 0xA3);
    editor.Undo();
    editor.Undo();
    editor.Redo();
    Bytes expected = Pattern(10);
    expected[1] = 0xA1;
    expected[2] = 0xA2;
    EXPECT_EQ(EditorBytes(editor), expected);
    EXPECT_FALSE(editor.CanRedo());
    changes = 0;
    editor.Redo();
    EXPECT_EQ(EditorBytes(editor), expected);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 2);
}

// A new change after Undo drops the redo step together with its description.
TEST_F(UndoTest, AChangeAfterUndoDropsTheRedoStep)
{
    Load(Pattern(10));
    ChangeByteAt(1, 0xA1);
    editor.Undo();
    ASSERT_TRUE(editor.CanRedo());
    ChangeByteAt(2, 0xA2);
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(editor.RedoDescription(), "");
}

// After the Redo only byte 1's step is left, since undoing it dropped the redo of byte 2. Grouping
// it with byte 3's step makes a single group, and undoing that group leaves nothing to redo.
TEST_F(UndoTest, CanUndoAndCanRedoFollowTheHistory)
{
    Load(Pattern(10));
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    ChangeByteAt(1, 0xA1);
    ChangeByteAt(2, 0xA2);
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    editor.Undo();
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_TRUE(editor.CanRedo());
    editor.Undo();
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_TRUE(editor.CanRedo());
    editor.Redo();
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    ChangeByteAt(3, 0xA3);
    editor.GroupUndoSteps(2);
    editor.Undo();
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
}

TEST_F(UndoTest, UndoAndRedoWithNothingToDoChangeNothing)
{
    Load(Pattern(10));
    PlaceCaret(editor, 4, true);
    const EditorState before = StateOf(editor);
    editor.Undo();
    editor.Redo();
    EXPECT_EQ(StateOf(editor), before);
    EXPECT_EQ(changes, 0);
}

TEST_F(UndoTest, ClearUndoLoadingAndNewDocumentsDropTheHistoryAndTheRedoStep)
{
    const std::function<void()> clearers[] = {
        [&] { editor.ClearUndo(); },
        [&] { Load(Pattern(4)); },
        [&] { editor.NewDocument("Other"); },
    };
    // Each way of clearing runs on a history that holds both an undo step and a redo step, and
    // each must leave an empty stream.
    for (const auto& clear : clearers) {
        Load(Pattern(10));
        ChangeByteAt(1, 0xA1);
        ChangeByteAt(2, 0xA2);
        editor.Undo();
        clear();
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_FALSE(editor.CanRedo());
        EXPECT_EQ(editor.Document().UndoStorage().Size(), 0);
        EXPECT_EQ(editor.Document().UndoStorage().Count(), 0);
        EXPECT_EQ(editor.UndoDescription(), "");
        EXPECT_EQ(editor.RedoDescription(), "");
    }
}

TEST_F(UndoTest, MaxUndoIsOneMebibyteByDefaultAndZeroKeepsEveryStep)
{
    // 1048576 is 1024 × 1024. With 0 or a negative bound every record is kept: 100 one-byte
    // changes leave 100 records of 28 bytes.
    EXPECT_EQ(editor.MaxUndo(), 1048576);
    for (const int32_t maxUndo : {0, -5}) {
        Load(Pattern(10));
        editor.SetMaxUndo(maxUndo);
        for (int i = 0; i < 100; ++i) {
            ChangeByteAt(i % 10, static_cast<uint8_t>(i));
        }
        EXPECT_EQ(editor.Document().UndoStorage().Count(), 100);
        EXPECT_EQ(editor.Document().UndoStorage().Size(), 100 * 28);
    }
}

TEST_F(UndoTest, MaxUndoDropsTheOldestRecordsBeforeANewOneIsAdded)
{
    // Each removal of 21 selected bytes makes a 60-byte record.
    const auto removeFirst21 = [&] {
        PlaceCaret(editor, 0, false);
        editor.SelectRange(0, 20);
        editor.DeleteSelection();
    };
    // The records stored after each of three removals.
    const struct {
        int32_t maxUndo;
        int32_t counts[3];
    } cases[] = {
        {100, {1, 2, 2}}, {120, {1, 2, 3}}, {119, {1, 2, 2}},
        {60, {1, 2, 2}},  {59, {1, 1, 1}},  {0, {1, 2, 3}},
    };
    // Before each new record, the oldest records are dropped while the stream exceeds maxUndo.
    // With 100, the second removal finds 60 ≤ 100 and keeps both (120 bytes), and the third finds
    // 120 > 100 and drops one. With 120, the third finds 120 ≤ 120 and keeps all three. With 59,
    // the second already finds 60 > 59 and drops the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxUndo);
        Load(Pattern(200));
        editor.SetMaxUndo(c.maxUndo);
        std::vector<Bytes> records;
        for (int step = 0; step < 3; ++step) {
            removeFirst21();
            const Bytes stored = UndoBytes(editor);
            ASSERT_GE(stored.size(), 60u);
            // The newest record is the last 60 bytes of the stream.
            records.push_back(Bytes(stored.end() - 60, stored.end()));
            EXPECT_EQ(editor.Document().UndoStorage().Count(), c.counts[step]) << "step " << step;
            EXPECT_EQ(editor.Document().UndoStorage().Size(), 60 * c.counts[step])
                << "step " << step;
        }
        // The newest records stay whole, oldest first; undoing them brings back the data from
        // before the oldest of them.
        const int32_t dropped = 3 - c.counts[2];
        Bytes kept;
        for (int32_t i = dropped; i < 3; ++i) {
            kept = Concat(kept, records[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(UndoBytes(editor), kept);
        while (editor.CanUndo()) {
            editor.Undo();
        }
        // Dropped steps cannot be undone: with 59 as the bound, two removals are lost, and the
        // data comes back only to bytes 42..199.
        EXPECT_EQ(EditorBytes(editor), Slice(Pattern(200), 21 * dropped, 200 - 21 * dropped));
    }
}

// Removing 50 bytes makes one record larger than 30, and it is kept anyway; the next change drops
// it before adding its own 28-byte record.
TEST_F(UndoTest, ARecordLargerThanMaxUndoStaysUntilTheNextStep)
{
    Load(Pattern(100));
    editor.SetMaxUndo(30);
    editor.SelectRange(0, 49);
    editor.DeleteSelection();
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 1);
    ChangeByteAt(0, 0x11);
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 1);
    EXPECT_EQ(editor.Document().UndoStorage().Size(), 28);
}

// The move is a removal and an insertion grouped as one step. One Undo brings back the state from
// before both, reports two changes (one per step) and leaves nothing to redo.
TEST_F(UndoTest, AMoveGroupedAsOneStepIsUndoneByOneUndo)
{
    Load(Pattern(30));
    PlaceCaret(editor, 3, false);
    editor.SelectRange(3, 6);
    const EditorState before = StateOf(editor);
    const Bytes moved = Slice(Pattern(30), 3, 4);
    editor.DeleteSelection();
    editor.InsertBuffer(moved.data(), 4, 20);
    ASSERT_TRUE(editor.GroupUndoSteps(2, "Data Moved"));
    EXPECT_EQ(editor.UndoDescription(), "Data Moved");
    changes = 0;

    editor.Undo();
    EXPECT_EQ(StateOf(editor), before);
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(changes, 2);
}

// A count larger than the history groups every step there is.
TEST_F(UndoTest, AGroupOfMoreStepsThanExistUndoesThemAll)
{
    Load(Pattern(10));
    ChangeByteAt(1, 0xA1);
    ChangeByteAt(2, 0xA2);
    ASSERT_TRUE(editor.GroupUndoSteps(std::numeric_limits<int32_t>::max()));
    editor.Undo();
    EXPECT_EQ(EditorBytes(editor), Pattern(10));
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(UndoTest, UndoingAnInsertionRemovesExactlyTheInsertedBytesAndRestoresCaretAndSelection)
{
    // Undo removes exactly the five inserted bytes and brings back the caret's pane and digit,
    // with and without a selection.
    for (const bool selected : {false, true}) {
        for (const bool charPane : {false, true}) {
            SCOPED_TRACE(testing::Message() << "selected " << selected << " charPane " << charPane);
            Load(Pattern(20));
            PlaceCaret(editor, 7, charPane, !charPane);
            if (selected) {
                editor.SelectRange(9, 4);
            }
            const EditorState before = StateOf(editor);
            const Bytes inserted = Pattern(5, 90);
            editor.InsertBuffer(inserted.data(), 5, 7);
            editor.Undo();
            EXPECT_EQ(StateOf(editor), before);
        }
    }
}

// Removing 10..13 moves the bookmark at 30 down by 4 to 26. It leaves 12, inside the range, where
// it was, and 5, before the range, untouched. Undo puts 30 back.
TEST_F(UndoTest, UndoingARemovalPutsTheBookmarksBehindItBack)
{
    Load(Pattern(40));
    editor.SetBookmark(0, 30, false);
    editor.SetBookmark(1, 12, false);
    editor.SetBookmark(2, 5, false);
    editor.SelectRange(10, 13);
    editor.DeleteSelection();
    EXPECT_EQ(editor.Bookmark(0).offset, 26);
    EXPECT_EQ(editor.Bookmark(1).offset, 12);
    editor.Undo();
    EXPECT_EQ(editor.Bookmark(0).offset, 30);
    EXPECT_EQ(editor.Bookmark(1).offset, 12);
    EXPECT_EQ(editor.Bookmark(2).offset, 5);
}

// Bookmarks at 13 (inside the range 10..14), 10 (its first byte) and 20 (behind it): a replacement
// by fewer bytes leaves the first two and moves the third; Undo puts all three back.
TEST_F(UndoTest, UndoingAReplacementPutsABookmarkInsideTheRangeBack)
{
    for (const int32_t count : {1, 2, 5, 8}) {
        SCOPED_TRACE(count);
        Load(Pattern(40));
        // Bookmarks survive Load, so those set in the previous round are cleared first.
        ClearBookmarks();
        editor.SetBookmark(0, 13, false);
        editor.SetBookmark(1, 10, true);
        editor.SetBookmark(2, 20, false);
        editor.SelectRange(10, 14);
        const Bytes replacement = Pattern(count, 90);
        editor.ReplaceSelection(replacement.data(), count);
        // The bookmark behind the range moves by count - 5: to 16 for one byte, staying at 20 for
        // five, and to 23 for eight.
        EXPECT_EQ(editor.Bookmark(2).offset, 20 + count - 5);
        editor.Undo();
        EXPECT_EQ(editor.Bookmark(0).offset, 13);
        EXPECT_EQ(editor.Bookmark(1).offset, 10);
        EXPECT_TRUE(editor.Bookmark(1).inCharPane);
        EXPECT_EQ(editor.Bookmark(2).offset, 20);
    }
}

// Removing 4 bytes at 10 moves a bookmark at 15 to 11 (and one at 14, the first byte behind the
// range, to 10); Undo puts them back where they were.
TEST_F(UndoTest, UndoingARemovalPutsTheBookmarksRightBehindItBack)
{
    Load(Pattern(40));
    editor.SetBookmark(0, 15, false);
    editor.SetBookmark(1, 14, false);
    editor.SelectRange(10, 13);
    editor.DeleteSelection();
    EXPECT_EQ(editor.Bookmark(0).offset, 11);
    EXPECT_EQ(editor.Bookmark(1).offset, 10);
    editor.Undo();
    EXPECT_EQ(editor.Bookmark(0).offset, 15);
    EXPECT_EQ(editor.Bookmark(1).offset, 14);
}

// Removing or replacing the tail 30..39 of 40 bytes leaves no bookmark beyond the data; Undo
// brings back the ones that stood there, and Redo takes them away again.
TEST_F(UndoTest, NoBookmarkStaysBeyondTheDataAfterTheTailIsRemoved)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced by one byte" : "removed");
        Load(Pattern(40));
        ClearBookmarks();
        editor.SetBookmark(0, 38, false);
        editor.SetBookmark(1, 30, false);
        editor.SetBookmark(2, 40, false);
        editor.SetBookmark(3, 29, false);
        editor.SelectRange(30, 39);
        const uint8_t one = 0xAA;
        if (replace)
            editor.ReplaceSelection(&one, 1);
        else
            editor.DeleteSelection();
        const int32_t size = editor.DataSize();
        for (int32_t k = 0; k < 4; ++k) EXPECT_LE(editor.Bookmark(k).offset, size) << k;
        // Bookmark 0 at 38 stood inside the removed tail and is cleared to -1. Bookmark 2 at 40,
        // the old end, moves to the new end: 30, or 31 with the one replacing byte. The bookmarks
        // at 30 and 29 stay where they are.
        EXPECT_EQ(editor.Bookmark(0).offset, -1);
        EXPECT_EQ(editor.Bookmark(1).offset, 30);
        EXPECT_EQ(editor.Bookmark(2).offset, size);
        EXPECT_EQ(editor.Bookmark(3).offset, 29);

        editor.Undo();
        EXPECT_EQ(editor.Bookmark(0).offset, 38);
        EXPECT_EQ(editor.Bookmark(1).offset, 30);
        EXPECT_EQ(editor.Bookmark(2).offset, 40);
        EXPECT_EQ(editor.Bookmark(3).offset, 29);

        editor.Redo();
        EXPECT_EQ(editor.Bookmark(0).offset, -1);
        EXPECT_EQ(editor.Bookmark(2).offset, size);
    }
}

// The bookmarks come back from the step's own moment, also when MaxUndo dropped older steps and
// when a group is undone.
TEST_F(UndoTest, BookmarksComeBackThroughGroupsAndAfterOlderStepsWereDropped)
{
    // Bookmark 0 stays at 12 through the four removals, because each removed range holds it. The
    // grouped removal of 0..3 and insertion at 0 then move it, and undoing the group puts back
    // both 12 and bookmark 1 at 2.
    Load(Pattern(40));
    editor.SetMaxUndo(100);
    editor.SetBookmark(0, 12, false);
    for (int32_t i = 0; i < 4; ++i) {
        editor.SelectRange(10, 13);
        editor.DeleteSelection();
    }
    ASSERT_LT(editor.Document().UndoStorage().Count(), 4);
    editor.SetBookmark(1, 2, false);
    editor.SelectRange(0, 3);
    editor.DeleteSelection();
    const Bytes two = {1, 2};
    editor.InsertBuffer(two.data(), 2, 0);
    ASSERT_TRUE(editor.GroupUndoSteps(2, "Both"));
    editor.Undo();
    EXPECT_EQ(editor.Bookmark(1).offset, 2);
    EXPECT_EQ(editor.Bookmark(0).offset, 12);
}

// Redo brings back the bookmarks as they were before the Undo: bookmark 1, set only afterwards, is
// gone, and bookmark 0 is back at 26.
TEST_F(UndoTest, RedoPutsBackTheBookmarksOfTheMomentBeforeTheUndo)
{
    Load(Pattern(40));
    editor.SetBookmark(0, 30, false);
    editor.SelectRange(10, 13);
    editor.DeleteSelection();
    editor.Undo();
    editor.SetBookmark(1, 3, false);
    editor.Redo();
    EXPECT_EQ(editor.Bookmark(0).offset, 26);
    EXPECT_EQ(editor.Bookmark(1).offset, -1);
}

// The translation belongs to the saved state: it is tkDos8 when each step is made and tkMac
// afterwards, so Undo must bring back tkDos8 and Redo must bring back tkMac.
TEST_F(UndoTest, UndoAndRedoRestoreTheStateOfEveryKind)
{
    const Bytes two = Pattern(2, 120);
    const struct {
        const char* name;
        std::function<void(TCustomQzHexEditor&)> change;
    } cases[] = {
        {"change byte",
         [](TCustomQzHexEditor& e) { e.ChangeByte(e.GetByte(6), 0, 6, e.RowAtOffset(6)); }},
        {"remove", [](TCustomQzHexEditor& e) { e.DeleteSelection(); }},
        {"insert", [&](TCustomQzHexEditor& e) { e.InsertBuffer(two.data(), 2, 17); }},
        {"replace", [&](TCustomQzHexEditor& e) { e.ReplaceSelection(two.data(), 2); }},
        {"append", [&](TCustomQzHexEditor& e) { e.AppendBuffer(two.data(), 2); }},
    };
    for (const auto& c : cases) {
        for (const bool insertMode : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << " insert " << insertMode);
            Load(Pattern(18));
            editor.SetInsertMode(insertMode);
            PlaceCaret(editor, 16, true);
            editor.SelectRange(14, 11);
            editor.SetTranslation(tkDos8);
            const EditorState before = StateOf(editor);
            c.change(editor);
            editor.SetTranslation(tkMac);
            const EditorState after = StateOf(editor);
            // Makes sure each change really altered the state, so the comparisons below mean
            // something.
            ASSERT_NE(after, before);

            editor.Undo();
            EXPECT_EQ(StateOf(editor), before);
            EXPECT_EQ(editor.Translation(), tkDos8);
            editor.Redo();
            EXPECT_EQ(StateOf(editor), after);
            EXPECT_EQ(editor.Translation(), tkMac);
            // tkAsIs is set back before the next round loads its data.
            editor.SetTranslation(tkAsIs);
        }
    }
}

TEST_F(UndoTest, UndoingAChangeOfEmptyDataPutsTheCaretBackInItsPane)
{
    const Bytes two = Pattern(2, 30);
    const std::function<void()> edits[] = {
        [&] { editor.InsertBuffer(two.data(), 2, 0); },
        [&] { editor.AppendBuffer(two.data(), 2); },
        [&] { editor.SetAsHex("0102"); },
    };
    for (const auto& edit : edits) {
        for (const bool charPane : {false, true}) {
            // The data starts empty, so the caret is at offset 0 in either pane, and Undo of the
            // first bytes must put it back in that same pane.
            Load({});
            PlaceCaret(editor, 0, charPane);
            const EditorState before = StateOf(editor);
            edit();
            editor.Undo();
            EXPECT_EQ(StateOf(editor), before) << "charPane " << charPane;
        }
    }
}

// In overwrite mode the caret stays on the last byte rather than the append position, so insert
// mode must come back before the caret can return to offset 16.
TEST_F(UndoTest, UndoPutsTheInsertModeBackBeforeTheCaretOnTheAppendPosition)
{
    Load(Pattern(16));
    editor.SetInsertMode(true);
    PlaceCaret(editor, 16, false);
    const EditorState before = StateOf(editor);
    const Bytes two = Pattern(2, 30);
    editor.AppendBuffer(two.data(), 2);
    editor.SetInsertMode(false);
    editor.Undo();
    EXPECT_EQ(StateOf(editor), before);
    EXPECT_TRUE(editor.InsertMode());
}

// While Shift extends the selection, moving the caret back would select; a step recorded without a
// selection must come back without one.
TEST(UndoWithShiftTest, UndoLeavesNoSelectionWhereTheStepHadNone)
{
    // A plain editor with a RecordingWindow, so the test can hold Shift; the editor takes
    // ownership of the window, and window stays a reference to it.
    TCustomQzHexEditor editor;
    auto port = std::make_unique<platform::RecordingWindow>(editor);
    platform::RecordingWindow& window = *port;
    editor.CreateHandle(std::move(port), 0x1234);
    LoadBytes(editor, Pattern(20));
    PlaceCaret(editor, 3, false);
    const EditorState before = StateOf(editor);
    editor.ChangeByte(editor.GetByte(3), 0, 3, editor.RowAtOffset(3));

    // With Shift down and selection extension on, moving the caret from 3 to 8 makes a selection;
    // Undo must still end with no selection, as when the change was made.
    window.SetShiftState(platform::kShiftShift);
    editor.SetSelectionExtension(true);
    PlaceCaret(editor, 8, false);
    ASSERT_TRUE(editor.HasSelection());
    editor.Undo();
    EXPECT_EQ(StateOf(editor), before);
}

// Redo puts back byte 4's value 0x40 and the change mark that Undo had cleared.
TEST_F(UndoTest, RedoOfAChangedBytePutsItsMarkBack)
{
    Load(Pattern(10));
    ChangeByteAt(4, 0x40);
    editor.Undo();
    EXPECT_FALSE(editor.IsByteModified(4));
    editor.Redo();
    EXPECT_EQ(editor.GetByte(4), 0x40);
    EXPECT_TRUE(editor.IsByteModified(4));
}

// Only the marks from the first inserted or removed byte on lose their bytes.
TEST_F(UndoTest, UndoKeepsTheChangeMarksBeforeTheStepsBytes)
{
    const Bytes two = Pattern(2, 30);
    const std::function<void()> edits[] = {
        [&] { editor.InsertBuffer(two.data(), 2, 5); },
        [&] {
            editor.SelectRange(5, 7);
            editor.DeleteSelection();
        },
        [&] {
            editor.SelectRange(5, 7);
            editor.ReplaceSelection(two.data(), 2);
        },
        [&] { editor.AppendBuffer(two.data(), 2); },
    };
    for (const auto& edit : edits) {
        Load(Pattern(10));
        // The marks on bytes 3 and 4 come from changes made before the step, which starts at 5, or
        // at 10 for the append.
        ChangeByteAt(3, 0);
        ChangeByteAt(4, 0);
        edit();
        editor.Undo();
        EXPECT_TRUE(editor.IsByteModified(3));
        EXPECT_TRUE(editor.IsByteModified(4));
    }
}

// The marks are set after Undo. Redo must then drop the one at 8, on the bytes it moves from
// offset 5 on, and keep the one at 3.
TEST_F(UndoTest, RedoDropsTheChangeMarksOfTheBytesItMoves)
{
    const Bytes two = Pattern(2, 30);
    const std::function<void()> edits[] = {
        [&] { editor.InsertBuffer(two.data(), 2, 5); },
        [&] {
            editor.SelectRange(5, 6);
            editor.DeleteSelection();
        },
        [&] {
            editor.SelectRange(5, 7);
            editor.ReplaceSelection(two.data(), 2);
        },
    };
    for (const auto& edit : edits) {
        Load(Pattern(10));
        edit();
        editor.Undo();
        editor.SetByteModified(3, true);
        editor.SetByteModified(8, true);
        editor.Redo();
        EXPECT_TRUE(editor.IsByteModified(3));
        EXPECT_FALSE(editor.IsByteModified(8));
    }
}

TEST_F(UndoTest, DescriptionsFollowTheStepsUndoneAndRedone)
{
    Load(Pattern(20));
    EXPECT_EQ(editor.UndoDescription(), "");
    editor.ChangeByte(editor.GetByte(1), 0, 1, 2, "Typed");
    EXPECT_EQ(editor.UndoDescription(), "Typed");
    const Bytes two = Pattern(2, 10);
    editor.InsertBuffer(two.data(), 2, 5, "Data Dropped");
    EXPECT_EQ(editor.UndoDescription(), "Data Dropped");
    EXPECT_EQ(editor.RedoDescription(), "");

    // A step's own text is kept only while it is the newest step. After a newer step, "Typed"
    // gives way to the kind's name "Change Byte", while "Data Dropped" stays as the redo
    // description.
    editor.Undo();
    EXPECT_EQ(editor.UndoDescription(), "Change Byte");
    EXPECT_EQ(editor.RedoDescription(), "Data Dropped");
    editor.Redo();
    EXPECT_EQ(editor.UndoDescription(), "Data Dropped");
    EXPECT_EQ(editor.RedoDescription(), "");

    editor.Undo();
    editor.Undo();
    EXPECT_EQ(editor.UndoDescription(), "");
    // Only the step undone last can be redone, and it now shows its kind's name.
    EXPECT_EQ(editor.RedoDescription(), "Change Byte");
}

// A group record holds its own text, so "Data Moved" is still shown once the newer step above it
// is undone.
TEST_F(UndoTest, AGroupKeepsItsDescriptionBelowNewerSteps)
{
    Load(Pattern(20));
    ChangeByteAt(1, 0);
    ChangeByteAt(2, 0);
    editor.GroupUndoSteps(2, "Data Moved");
    ChangeByteAt(3, 0);
    editor.Undo();
    EXPECT_EQ(editor.UndoDescription(), "Data Moved");
    EXPECT_EQ(editor.RedoDescription(), "Change Byte");
}

// PrepareChange records a ukConvert step named "Convert" without touching the data. Undo drops it,
// leaving the data unchanged, one record and nothing to redo, and the next Undo reaches the byte
// change.
TEST_F(UndoTest, AStepOfAReservedKindIsDroppedWithoutAChange)
{
    Load(Pattern(10));
    ChangeByteAt(1, 0xA1);
    ASSERT_TRUE(editor.PrepareChange(ukConvert, 0, 0, 0));
    EXPECT_EQ(editor.UndoDescription(), "Convert");
    const Bytes data = EditorBytes(editor);
    editor.Undo();
    EXPECT_EQ(EditorBytes(editor), data);
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 1);
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(editor.UndoDescription(), "Change Byte");
    editor.Undo();
    EXPECT_EQ(EditorBytes(editor), Pattern(10));
}

// An undo storage whose stream cannot grow past a limit, as when memory runs out.
class GrowthLimitedStorage : public TQzHUndoStorage {
public:
    using TQzHUndoStorage::TQzHUndoStorage;

    // Throws before the stream grows past limit, as a failed allocation would.
    void SetSize(int32_t size) override
    {
        if (size > limit) {
            throw std::bad_alloc();
        }
        TQzHUndoStorage::SetSize(size);
    }

    // No limit until a test sets one.
    int32_t limit = std::numeric_limits<int32_t>::max();
};

// What the editor would hand over for a step at offset of data, with bookmark 0 set.
editor::StepSnapshot SnapshotOver(const Bytes& data, int32_t offset)
{
    editor::StepSnapshot snapshot;
    snapshot.caretOffset = offset;
    // Copies from data by reference, so data must outlive every AddStep that uses this snapshot.
    snapshot.copyBytes = [&data, offset](uint8_t* dest, int32_t count) {
        std::copy_n(data.begin() + offset, count, dest);
    };
    // Bookmark 0 at 30 lets a test check that bookmarks are stored with the step.
    snapshot.bookmarks[0] = {30, false};
    return snapshot;
}

// The storage stands alone: it records what it is given and knows no editor.
TEST(UndoStorageTest, AStepThatCannotBeStoredLeavesTheHistoryAsItWas)
{
    const Bytes data = Pattern(40);
    GrowthLimitedStorage storage;
    storage.AddStep(ukChangeByte, 5, 1, 0, "", SnapshotOver(data, 5));
    const Bytes before(storage.Memory(), storage.Memory() + storage.Size());

    // Any growth now throws, so the second step cannot be stored.
    storage.limit = storage.Size();
    EXPECT_THROW(storage.AddStep(ukRemoveData, 10, 4, 0, "Cut", SnapshotOver(data, 10)),
                 std::bad_alloc);
    // The failed AddStep leaves the stream bytes, the count, the description and the newest record
    // as they were.
    EXPECT_EQ(Bytes(storage.Memory(), storage.Memory() + storage.Size()), before);
    EXPECT_EQ(storage.Count(), 1);
    EXPECT_EQ(storage.UndoDescription(), "Change Byte");
    const std::optional<editor::UndoRecord> newest = storage.NewestRecord();
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->kind, ukChangeByte);
    EXPECT_EQ(newest->offset, 5);

    storage.limit = std::numeric_limits<int32_t>::max();
    storage.AddStep(ukRemoveData, 10, 4, 0, "Cut", SnapshotOver(data, 10));
    EXPECT_EQ(storage.Count(), 2);
    const std::optional<editor::UndoRecord> removal = storage.NewestRecord();
    ASSERT_TRUE(removal.has_value());
    // The removal record holds bytes 10..13, copied through copyBytes, and its bookmarks come back
    // through NewestBookmarks.
    EXPECT_EQ(Bytes(removal->data, removal->data + removal->dataSize),
              Bytes(data.begin() + 10, data.begin() + 14));
    EXPECT_EQ(storage.NewestBookmarks()->at(0).offset, 30);
}

TEST(UndoStorageTest, AStreamShorterThanARecordHoldsNone)
{
    const Bytes data = Pattern(40);
    TQzHUndoStorage storage;
    storage.AddStep(ukChangeByte, 5, 1, 0, "", SnapshotOver(data, 5));
    storage.AddStep(ukChangeByte, 6, 1, 0, "", SnapshotOver(data, 6));
    ASSERT_EQ(storage.Count(), 2);
    // 23 bytes are fewer than one 28-byte record, so no record is left.
    storage.SetSize(23);
    EXPECT_EQ(storage.Count(), 0);
    EXPECT_FALSE(storage.NewestRecord().has_value());

    storage.Reset(false);
    storage.AddStep(ukChangeByte, 5, 1, 0, "", SnapshotOver(data, 5));
    // Growing to 40 leaves 12 bytes after the 28-byte record. Count still reports 1, but the
    // stream no longer ends with that record's trailing size, so NewestRecord finds nothing.
    storage.SetSize(40);
    EXPECT_EQ(storage.Count(), 1);
    EXPECT_FALSE(storage.NewestRecord().has_value()) << "the trailing size no longer fits";
}

} // namespace
