// The editing operations and their primitives: the guards, the bytes they leave, the caret, the
// selection, the modified-byte map, the bookmarks, and what a failed or refused change leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditingTestSupport.h"

namespace {

using namespace editing_test;

// before with count bytes of inserted put at offset.
Bytes Inserted(Bytes before, int32_t offset, const Bytes& inserted)
{
    before.insert(before.begin() + offset, inserted.begin(), inserted.end());
    return before;
}

// before with its bytes first .. last (inclusive) replaced by replacement.
Bytes Replaced(const Bytes& before, int32_t first, int32_t last, const Bytes& replacement)
{
    Bytes after(before.begin(), before.begin() + first);
    after.insert(after.end(), replacement.begin(), replacement.end());
    after.insert(after.end(), before.begin() + last + 1, before.end());
    return after;
}

// SetBookmark clears a bookmark set again on its place: bookmarks survive loading.
void PutBookmark(TCustomQzHexEditor& editor, int32_t index, int32_t offset)
{
    if (editor.Bookmark(index).offset != offset || editor.Bookmark(index).inCharPane) {
        editor.SetBookmark(index, offset, false);
    }
}

void ExpectInvalidMemoryIndex(const std::function<void()>& call)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const EQzHException& error) {
        EXPECT_STREQ(error.what(), "Invalid memory index");
    }
}

class EditingTest : public CountingEditorTest {
protected:
    void ExpectCaretOn(platform::GridCoord cell) const
    {
        EXPECT_EQ(editor.Col(), cell.col);
        EXPECT_EQ(editor.Row(), cell.row);
    }

    void ExpectSelection(int32_t anchor, int32_t start, int32_t end) const
    {
        EXPECT_EQ(editor.Selection().Anchor(), anchor);
        EXPECT_EQ(editor.Selection().Start(), start);
        EXPECT_EQ(editor.Selection().End(), end);
    }
};

TEST_F(EditingTest, PrepareChangeAdmitsOnlyWhatTheGuardsAllow)
{
    const struct {
        int32_t size;
        bool noSizeChange;
        TQzHUndoKind kind;
        int32_t count;
        int32_t replaced;
        bool allowed;
    } cases[] = {
        {0, false, ukChangeByte, 1, 0, false},
        {0, false, ukRemoveData, 1, 0, false},
        {0, false, ukInsertBuffer, 3, 0, true},
        {0, false, ukReplaceSelection, 1, 1, false},
        {0, false, ukAppendBuffer, 3, 0, true},
        {0, false, ukMultipleModification, 1, 0, false},
        {0, false, ukMultipleModification, 0, 0, true},
        {0, true, ukInsertBuffer, 3, 0, false},
        {0, true, ukAppendBuffer, 3, 0, false},
        {10, false, ukChangeByte, 1, 0, true},
        {10, false, ukRemoveData, 2, 0, true},
        {10, false, ukInsertBuffer, 2, 0, true},
        {10, false, ukReplaceSelection, 1, 4, true},
        {10, false, ukAppendBuffer, 2, 0, true},
        {10, true, ukChangeByte, 1, 0, true},
        {10, true, ukRemoveData, 2, 0, false},
        {10, true, ukInsertBuffer, 2, 0, false},
        {10, true, ukReplaceSelection, 3, 3, true},
        {10, true, ukReplaceSelection, 3, 4, false},
        {10, true, ukAppendBuffer, 2, 0, false},
        {10, true, ukInsertNibble, 1, 0, false},
        {10, true, ukDeleteNibble, 1, 0, false},
        {10, true, ukConvert, 1, 0, true},
        {10, true, ukMultipleModification, 5, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " noSizeChange " << c.noSizeChange
                                        << " kind " << static_cast<int>(c.kind));
        editor.SetNoSizeChange(false);
        Load(Pattern(c.size));
        editor.SetNoSizeChange(c.noSizeChange);
        const int32_t offset = c.kind == ukAppendBuffer ? c.size : 0;
        EXPECT_EQ(editor.PrepareChange(c.kind, offset, c.count, c.replaced), c.allowed);
        EXPECT_EQ(editor.Modified(), c.allowed);
        EXPECT_EQ(editor.Document().UndoStorage().Count(), c.allowed ? 1 : 0);
        EXPECT_EQ(editor.CanUndo(), c.allowed);
        EXPECT_EQ(EditorBytes(editor), Pattern(c.size));
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(EditingTest, AGroupOnEmptyDataIsAdmittedOnlyOverStepsThatExist)
{
    Load(Pattern(2));
    editor.DeleteSelection();
    editor.DeleteSelection();
    ASSERT_EQ(editor.DataSize(), 0);
    ASSERT_EQ(editor.Document().UndoStorage().Count(), 2);

    EXPECT_FALSE(editor.GroupUndoSteps(3, "Three"));
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 2);
    EXPECT_TRUE(editor.GroupUndoSteps(2, "Both"));
    EXPECT_EQ(editor.Document().UndoStorage().Count(), 3);
    EXPECT_EQ(editor.UndoDescription(), "Both");

    editor.Undo();
    EXPECT_EQ(EditorBytes(editor), Pattern(2));
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
}

TEST_F(EditingTest, ChangeByteInOverwriteModeStoresTheByteAndMarksIt)
{
    for (const std::string description : {"", "Typed"}) {
        Load(Pattern(10));
        editor.ChangeByte(editor.GetByte(4), 0xEE, 4, editor.RowAtOffset(4), description);
        Bytes expected = Pattern(10);
        expected[4] = 0xEE;
        EXPECT_EQ(EditorBytes(editor), expected);
        for (int32_t offset = 0; offset < 10; ++offset) {
            EXPECT_EQ(editor.IsByteModified(offset), offset == 4) << offset;
        }
        EXPECT_TRUE(editor.Modified());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(editor.Document().UndoStorage().Count(), 1);
        EXPECT_EQ(editor.UndoDescription(), description.empty() ? "Change Byte" : description);
    }
}

TEST_F(EditingTest, ChangeByteWithEqualValuesDoesNothingAtAll)
{
    const uint8_t actual = Pattern(10)[4];
    for (const uint8_t value : {actual, static_cast<uint8_t>(actual + 1)}) {
        Load(Pattern(10));
        editor.ChangeByte(value, value, 4, editor.RowAtOffset(4));
        EXPECT_EQ(EditorBytes(editor), Pattern(10));
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.IsByteModified(4));
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(editor.CanUndo());
    }
}

TEST_F(EditingTest, ChangeByteRecordsTheByteThatWasReallyThere)
{
    Load(Pattern(10));
    ASSERT_NE(Pattern(10)[4], 0x99);
    editor.ChangeByte(0x99, 0x34, 4, editor.RowAtOffset(4));
    EXPECT_EQ(editor.GetByte(4), 0x34);
    editor.Undo();
    EXPECT_EQ(EditorBytes(editor), Pattern(10));
}

TEST_F(EditingTest, SwitchingInsertModeDropsTheMarksOfChangedBytes)
{
    Load(Pattern(10));
    editor.ChangeByte(editor.GetByte(2), 0, 2, editor.RowAtOffset(2));
    ASSERT_TRUE(editor.IsByteModified(2));
    editor.SetInsertMode(true);
    EXPECT_FALSE(editor.IsByteModified(2));
    editor.ChangeByte(editor.GetByte(3), 0, 3, editor.RowAtOffset(3));
    editor.SetInsertMode(false);
    EXPECT_FALSE(editor.IsByteModified(2));
    EXPECT_FALSE(editor.IsByteModified(3));
    EXPECT_EQ(editor.GetByte(3), 0);
}

// Read-only view ends the effective insert mode without clearing the map: a change made in insert
// mode must not show as overwritten then.
TEST_F(EditingTest, AChangeInInsertModeLeavesNoMarkBehind)
{
    Load(Pattern(10));
    editor.SetInsertMode(true);
    editor.ChangeByte(editor.GetByte(3), 0, 3, editor.RowAtOffset(3));
    editor.SetReadOnlyView(true);
    ASSERT_FALSE(editor.InsertMode());
    EXPECT_FALSE(editor.IsByteModified(3));
}

TEST_F(EditingTest, ChangeByteOnEmptyDataIsRefusedAndOutsideTheDataRaises)
{
    Load({});
    editor.ChangeByte(0, 1, 0, 2);
    EXPECT_EQ(editor.DataSize(), 0);
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(changes, 0);

    Load(Pattern(10));
    for (const int32_t offset : {-1, 10, std::numeric_limits<int32_t>::max()}) {
        ExpectInvalidMemoryIndex([&] { editor.ChangeByte(0, 1, offset, 2); });
        EXPECT_EQ(EditorBytes(editor), Pattern(10));
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(editor.Document().UndoStorage().Size(), 0);
    }
}

TEST(EditingRepaintTest, ChangeByteRepaintsTheDigitCellsAndTheCharacterCellOfItsRow)
{
    TCustomQzHexEditor editor;
    auto port = std::make_unique<platform::RecordingWindow>(editor);
    platform::RecordingWindow& window = *port;
    editor.SetBounds(platform::Rect{0, 0, 900, 400});
    editor.CreateHandle(std::move(port), 0x1234);
    LoadBytes(editor, Pattern(40));
    window.ClearRecords();

    editor.ChangeByte(editor.GetByte(18), 0, 18, 3);
    const auto& invalidated = window.Invalidations();
    for (const int32_t col : {6, 7, editor.Layout().FirstCharColumn() + 2}) {
        const platform::Rect cell = editor.CellRect(col, 3);
        ASSERT_FALSE(cell.IsEmpty());
        EXPECT_NE(
            std::find(invalidated.begin(), invalidated.end(), platform::Invalidation{false, cell}),
            invalidated.end())
            << "column " << col;
    }
}

TEST_F(EditingTest, InsertBufferSelectsTheNewBytesWithTheCaretOnTheLast)
{
    const struct {
        int32_t size;
        int32_t offset;
        int32_t count;
        bool charPane;
    } cases[] = {
        {10, 5, 3, false}, {10, 5, 3, true}, {10, 0, 2, false},  {10, 10, 4, false},
        {0, 0, 3, false},  {0, 0, 3, true},  {16, 16, 1, false}, {10, 9, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " offset " << c.offset << " count "
                                        << c.count << " charPane " << c.charPane);
        Load(Pattern(c.size));
        PlaceCaret(editor, 0, c.charPane);
        editor.SetByteModified(2, true);
        editor.SetByteModified(8, true);
        const Bytes inserted = Pattern(c.count, 100);
        editor.InsertBuffer(inserted.data(), c.count, c.offset);

        EXPECT_EQ(EditorBytes(editor), Inserted(Pattern(c.size), c.offset, inserted));
        EXPECT_EQ(editor.DataSize(), c.size + c.count);
        const int32_t last = c.offset + c.count - 1;
        ExpectSelection(c.offset, c.offset, last);
        ExpectCaretOn(editor.CellAtOffset(last, c.charPane));
        EXPECT_EQ(editor.IsByteModified(2), c.size > 0 && 2 < c.offset);
        EXPECT_EQ(editor.IsByteModified(8), c.size > 0 && 8 < c.offset);
        EXPECT_TRUE(editor.Modified());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(editor.UndoDescription(), "Insert Buffer");
    }
}

TEST_F(EditingTest, InsertBufferInADisabledControlLeavesTheCaretAndTheSelection)
{
    Load(Pattern(10));
    PlaceCaret(editor, 1, false, true);
    editor.SetEnabled(false);
    const Bytes inserted = Pattern(3, 50);
    editor.InsertBuffer(inserted.data(), 3, 5);
    EXPECT_EQ(EditorBytes(editor), Inserted(Pattern(10), 5, inserted));
    ExpectCaretOn(CaretCell(editor, 1, false, true));
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(changes, 1);
}

TEST_F(EditingTest, InsertBufferOutsideTheDataRaisesBeforeAnythingChanges)
{
    const Bytes inserted = Pattern(2);
    const struct {
        const uint8_t* buffer;
        int32_t size;
        int32_t offset;
    } cases[] = {
        {inserted.data(), 2, -1},
        {inserted.data(), 2, 11},
        {inserted.data(), -1, 3},
        {nullptr, 2, 3},
    };
    for (const auto& c : cases) {
        Load(Pattern(10));
        ExpectInvalidMemoryIndex([&] { editor.InsertBuffer(c.buffer, c.size, c.offset); });
        EXPECT_EQ(EditorBytes(editor), Pattern(10));
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(EditingTest, AppendBufferSelectsTheNewBytesWithTheCaretOnTheFirst)
{
    const struct {
        int32_t size;
        int32_t count;
        bool charPane;
    } cases[] = {{10, 3, false}, {10, 3, true}, {0, 2, false}, {0, 2, true}, {16, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.size << " count " << c.count << " charPane " << c.charPane);
        Load(Pattern(c.size));
        PlaceCaret(editor, 0, c.charPane);
        editor.SetByteModified(c.size - 1, true);
        const Bytes appended = Pattern(c.count, 100);
        editor.AppendBuffer(appended.data(), c.count, "Pasted");

        EXPECT_EQ(EditorBytes(editor), Inserted(Pattern(c.size), c.size, appended));
        ExpectSelection(c.size, c.size, c.size + c.count - 1);
        ExpectCaretOn(editor.CellAtOffset(c.size, c.charPane));
        EXPECT_EQ(editor.IsByteModified(c.size - 1), c.size > 0);
        EXPECT_TRUE(editor.Modified());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(editor.UndoDescription(), "Pasted");
    }
}

TEST_F(EditingTest, AppendBufferOfNoBytesDoesNothing)
{
    const Bytes appended = Pattern(3);
    const struct {
        const uint8_t* buffer;
        int32_t size;
    } cases[] = {{nullptr, 3}, {appended.data(), 0}, {appended.data(), -1}};
    for (const auto& c : cases) {
        Load(Pattern(10));
        editor.AppendBuffer(c.buffer, c.size);
        EXPECT_EQ(EditorBytes(editor), Pattern(10));
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(EditingTest, ReplaceSelectionSelectsTheNewBytesAnchoredAtTheirLast)
{
    const struct {
        int32_t anchor;
        int32_t other;
        int32_t count;
        bool charPane;
    } cases[] = {
        {2, 5, 2, false}, {5, 2, 2, false}, {2, 5, 6, true},
        {0, 9, 3, false}, {7, 7, 1, false}, {9, 6, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "selection " << c.anchor << " to " << c.other << " count " << c.count);
        Load(Pattern(10));
        PlaceCaret(editor, c.other, c.charPane);
        editor.SelectRange(c.anchor, c.other);
        const EditorState before = StateOf(editor);
        const int32_t low = std::min(c.anchor, c.other), high = std::max(c.anchor, c.other);
        const Bytes replacement = Pattern(c.count, 200);
        editor.ReplaceSelection(replacement.data(), c.count);

        EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(10), low, high, replacement));
        const int32_t last = low + c.count - 1;
        ExpectSelection(last, low, last);
        ExpectCaretOn(editor.CellAtOffset(last, c.charPane));
        EXPECT_TRUE(editor.Modified());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(editor.UndoDescription(), "Replace Selection");

        editor.Undo();
        EXPECT_EQ(StateOf(editor), before);
    }
}

TEST_F(EditingTest, ReplaceSelectionWithoutASelectionInsertsAtTheCaret)
{
    Load(Pattern(10));
    PlaceCaret(editor, 4, true);
    const Bytes inserted = Pattern(2, 90);
    editor.ReplaceSelection(inserted.data(), 2);
    EXPECT_EQ(EditorBytes(editor), Inserted(Pattern(10), 4, inserted));
    ExpectSelection(4, 4, 5);
    ExpectCaretOn(editor.CellAtOffset(5, true));
    EXPECT_EQ(editor.UndoDescription(), "Insert Buffer");
    EXPECT_EQ(changes, 1);
}

TEST_F(EditingTest, ReplaceSelectionWithNoBytesRemovesTheSelection)
{
    Load(Pattern(10));
    editor.SelectRange(3, 6);
    const EditorState before = StateOf(editor);
    const uint8_t none = 0;
    editor.ReplaceSelection(&none, 0);
    EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(10), 3, 6, {}));
    EXPECT_EQ(changes, 1);
    editor.Undo();
    EXPECT_EQ(StateOf(editor), before);
}

TEST_F(EditingTest, ReplaceSelectionUnderNoSizeChangeKeepsTheSize)
{
    // A 4-byte selection 2..5, made from its higher end.
    const struct {
        int32_t count;
        Bytes expected;
        int32_t lastSelected;
        bool changes;
    } cases[] = {
        {6, Replaced(Pattern(10), 2, 5, Pattern(4, 200)), 5, true},
        {4, Replaced(Pattern(10), 2, 5, Pattern(4, 200)), 5, true},
        {2, Replaced(Pattern(10), 2, 3, Pattern(2, 200)), 3, true},
        {1, Replaced(Pattern(10), 2, 2, Pattern(1, 200)), 2, true},
        {0, Pattern(10), -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count);
        Load(Pattern(10));
        editor.SetNoSizeChange(true);
        PlaceCaret(editor, 2, false);
        editor.SelectRange(5, 2);
        const Bytes replacement = Pattern(c.count, 200);
        editor.ReplaceSelection(replacement.data(), c.count);

        EXPECT_EQ(EditorBytes(editor), c.expected);
        EXPECT_EQ(editor.DataSize(), 10);
        EXPECT_EQ(editor.Modified(), c.changes);
        EXPECT_EQ(changes, c.changes ? 1 : 0);
        if (c.changes) {
            ExpectSelection(c.lastSelected, 2, c.lastSelected);
            editor.Undo();
            EXPECT_EQ(EditorBytes(editor), Pattern(10));
        } else {
            ExpectSelection(5, 2, 5);
            EXPECT_FALSE(editor.CanUndo());
        }
        editor.SetNoSizeChange(false);
    }
}

TEST_F(EditingTest, DeleteSelectionRemovesTheSelectionAndPutsTheCaretOnItsStart)
{
    for (const bool charPane : {false, true}) {
        Load(Pattern(10));
        PlaceCaret(editor, 8, charPane);
        editor.SelectRange(6, 3);
        editor.DeleteSelection("Cut");
        EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(10), 3, 6, {}));
        ExpectCaretOn(editor.CellAtOffset(3, charPane));
        EXPECT_FALSE(editor.HasSelection());
        EXPECT_EQ(editor.UndoDescription(), "Cut");
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(EditingTest, DeleteSelectionOfEverythingPutsTheCaretOnTheFirstCellOfItsPane)
{
    for (const bool charPane : {false, true}) {
        Load(Pattern(20));
        PlaceCaret(editor, 19, charPane);
        editor.SelectRange(0, 19);
        editor.DeleteSelection();
        EXPECT_EQ(editor.DataSize(), 0);
        ExpectCaretOn({charPane ? editor.Layout().FirstCharColumn() : 2, 2});
        EXPECT_FALSE(editor.HasSelection());
        EXPECT_EQ(editor.RowCount(), 3);
    }
}

TEST_F(EditingTest, DeleteSelectionWithoutASelectionRemovesTheCaretsByte)
{
    const struct {
        int32_t caret;
        bool charPane;
        bool secondDigit;
        platform::GridCoord (*caretAfter)(const TCustomQzHexEditor&);
    } cases[] = {
        {4, false, true, [](const TCustomQzHexEditor& e) { return CaretCell(e, 4, false, true); }},
        {4, true, false, [](const TCustomQzHexEditor& e) { return CaretCell(e, 4, true); }},
        {0, false, false, [](const TCustomQzHexEditor& e) { return CaretCell(e, 0, false); }},
        // The last byte: the caret goes to the new last byte.
        {9, false, true, [](const TCustomQzHexEditor& e) { return CaretCell(e, 8, false); }},
        {9, true, false, [](const TCustomQzHexEditor& e) { return CaretCell(e, 8, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "caret " << c.caret << " charPane " << c.charPane);
        Load(Pattern(10));
        PlaceCaret(editor, c.caret, c.charPane, c.secondDigit);
        editor.DeleteSelection();
        EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(10), c.caret, c.caret, {}));
        ExpectCaretOn(c.caretAfter(editor));
        EXPECT_EQ(changes, 1);
    }
}

// There is no byte at the append position: the last byte is removed, never one beyond the data.
TEST_F(EditingTest, DeleteSelectionOnTheAppendPositionRemovesTheLastByte)
{
    for (const int32_t size : {1, 5, 16, 17}) {
        for (const bool charPane : {false, true}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " charPane " << charPane);
            Load(Pattern(size));
            editor.SetInsertMode(true);
            PlaceCaret(editor, size, charPane);
            const EditorState before = StateOf(editor);

            editor.DeleteSelection();
            EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(size), size - 1, size - 1, {}));
            ExpectCaretOn(editor.CellAtOffset(size - 1, charPane));
            EXPECT_EQ(changes, 1);

            editor.Undo();
            EXPECT_EQ(StateOf(editor), before);
        }
    }
}

TEST_F(EditingTest, DeleteSelectionOnEmptyDataIsRefused)
{
    for (const bool insertMode : {false, true}) {
        Load({});
        editor.SetInsertMode(insertMode);
        editor.DeleteSelection();
        EXPECT_EQ(editor.DataSize(), 0);
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(EditingTest, RemoveRangePlacesTheCaretByItsRules)
{
    const struct {
        int32_t start;
        int32_t end;
        // The cell handed over: the caret's own (offset, pane, digit), or none (column -1).
        bool caretCell;
        int32_t caret;
        bool charPane;
        bool secondDigit;
        bool insertMode;
        platform::GridCoord (*expected)(const TCustomQzHexEditor&);
    } cases[] = {
        {2, 4, true, 6, false, true, false,
         [](const TCustomQzHexEditor& e) { return CaretCell(e, 6, false, true); }},
        {5, 10, true, 7, false, false, false,
         [](const TCustomQzHexEditor& e) { return CaretCell(e, 4, false); }},
        {5, 10, true, 7, false, true, true,
         [](const TCustomQzHexEditor& e) { return CaretCell(e, 5, false); }},
        {5, 10, true, 7, true, false, false,
         [](const TCustomQzHexEditor& e) { return CaretCell(e, 4, true); }},
        {0, 10, true, 3, true, false, false,
         [](const TCustomQzHexEditor& e) {
             return platform::GridCoord{e.Layout().FirstCharColumn(), 2};
         }},
        {0, 10, true, 3, false, true, false,
         [](const TCustomQzHexEditor&) {
             return platform::GridCoord{2, 2};
         }},
        {0, 2, false, 6, false, true, false,
         [](const TCustomQzHexEditor& e) { return CaretCell(e, 6, false, true); }},
        {0, 10, false, 6, true, false, false,
         [](const TCustomQzHexEditor&) {
             return platform::GridCoord{2, 2};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.start << ".." << c.end << " caret "
                                        << c.caret << " insert " << c.insertMode);
        Load(Pattern(10));
        editor.SetInsertMode(c.insertMode);
        PlaceCaret(editor, c.caret, c.charPane, c.secondDigit);
        editor.SelectRange(1, 2);
        const platform::GridCoord given =
            c.caretCell ? editor.CurrentCell() : platform::GridCoord{-1, 0};
        editor.RemoveRange(c.start, c.end, given.col, given.row);

        EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(10), c.start, c.end - 1, {}));
        ExpectCaretOn(c.expected(editor));
        EXPECT_FALSE(editor.HasSelection());
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_FALSE(editor.Modified());
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(EditingTest, RemoveRangeReachingBeyondTheDataRemovesOnlyTheData)
{
    Load(Pattern(10));
    editor.RemoveRange(8, 20, -1, 0);
    EXPECT_EQ(EditorBytes(editor), Replaced(Pattern(10), 8, 9, {}));
}

TEST_F(EditingTest, GetByteAndSetByteRaiseOutsideTheData)
{
    for (const int32_t size : {0, 10}) {
        Load(Pattern(size));
        for (const int32_t offset : {-1, size, size + 1, std::numeric_limits<int32_t>::max(),
                                     std::numeric_limits<int32_t>::min()}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " offset " << offset);
            ExpectInvalidMemoryIndex([&] { editor.GetByte(offset); });
            ExpectInvalidMemoryIndex([&] { editor.SetByte(offset, 1); });
            EXPECT_EQ(EditorBytes(editor), Pattern(size));
        }
    }
}

TEST_F(EditingTest, ThePrimitivesRecordNothingAndFireNothing)
{
    Load(Pattern(10));
    editor.SetByte(9, 0xAB);
    EXPECT_EQ(editor.GetByte(9), 0xAB);
    editor.SetByte(0, 0xCD);
    EXPECT_EQ(editor.GetByte(0), 0xCD);

    const Bytes three = Pattern(3, 40);
    const Bytes four = Pattern(4, 80);
    editor.InsertBytes(three.data(), 3, 4);
    EXPECT_EQ(editor.RowCount(), 3);
    editor.AppendBytes(four.data(), 4);
    EXPECT_EQ(editor.RowCount(), 4);
    Bytes expected = Pattern(10);
    expected[9] = 0xAB;
    expected[0] = 0xCD;
    expected = Inserted(Inserted(expected, 4, three), 13, four);
    EXPECT_EQ(EditorBytes(editor), expected);

    Bytes read(5);
    editor.ReadBytes(read.data(), 2, 5);
    EXPECT_EQ(read, Bytes(expected.begin() + 2, expected.begin() + 7));
    editor.WriteBytes(three.data(), 12, 3);
    std::copy(three.begin(), three.end(), expected.begin() + 12);
    EXPECT_EQ(EditorBytes(editor), expected);

    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(changes, 0);
}

TEST_F(EditingTest, InsertingIntoEmptyDataClearsTheMap)
{
    Load({});
    editor.SetByteModified(0, true);
    ASSERT_TRUE(editor.IsByteModified(0));
    const Bytes two = Pattern(2);
    editor.InsertBytes(two.data(), 2, 0);
    EXPECT_FALSE(editor.IsByteModified(0));
}

TEST_F(EditingTest, MoveBytesHandlesOverlappingRanges)
{
    const struct {
        int32_t from;
        int32_t to;
        int32_t count;
    } cases[] = {{0, 2, 5}, {2, 0, 5}, {3, 3, 4}, {0, 5, 5}, {9, 0, 1}, {4, 4, 0}};
    for (const auto& c : cases) {
        Load(Pattern(10));
        Bytes expected = Pattern(10);
        const Bytes moved(expected.begin() + c.from, expected.begin() + c.from + c.count);
        std::copy(moved.begin(), moved.end(), expected.begin() + c.to);
        editor.MoveBytes(c.from, c.to, c.count);
        EXPECT_EQ(EditorBytes(editor), expected) << c.from << " -> " << c.to << " x " << c.count;
    }
}

TEST_F(EditingTest, GetSelectionRangeGivesTheSelectionOrTheCaretsByteAndCutsTheMap)
{
    Load(Pattern(10));
    PlaceCaret(editor, 4, false, true);
    editor.SetByteModified(1, true);
    editor.SetByteModified(6, true);
    editor::SelectionRange range = editor.GetSelectionRange();
    EXPECT_EQ(range.start, 4);
    EXPECT_EQ(range.end, 5);
    EXPECT_EQ(range.cell, CaretCell(editor, 4, false, true));
    EXPECT_TRUE(editor.IsByteModified(1));
    EXPECT_FALSE(editor.IsByteModified(6));

    PlaceCaret(editor, 8, true);
    editor.SelectRange(7, 3);
    editor.SetByteModified(2, true);
    range = editor.GetSelectionRange();
    EXPECT_EQ(range.start, 3);
    EXPECT_EQ(range.end, 8);
    EXPECT_EQ(range.cell, editor.CellAtOffset(3, true));
    EXPECT_TRUE(editor.IsByteModified(2));
}

TEST_F(EditingTest, ARefusedDeletionStillCutsTheMap)
{
    Load(Pattern(10));
    editor.SetNoSizeChange(true);
    editor.SetByteModified(1, true);
    editor.SetByteModified(6, true);
    editor.SelectRange(3, 5);
    editor.DeleteSelection();
    EXPECT_EQ(EditorBytes(editor), Pattern(10));
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_TRUE(editor.IsByteModified(1));
    EXPECT_FALSE(editor.IsByteModified(6));
}

TEST_F(EditingTest, NoSizeChangeRefusesEveryChangeOfTheSize)
{
    const Bytes two = Pattern(2, 60);
    const std::function<void()> edits[] = {
        [&] { editor.DeleteSelection(); },
        [&] { editor.InsertBuffer(two.data(), 2, 3); },
        [&] { editor.AppendBuffer(two.data(), 2); },
    };
    for (const auto& edit : edits) {
        Load(Pattern(10));
        editor.SetNoSizeChange(true);
        edit();
        EXPECT_EQ(EditorBytes(editor), Pattern(10));
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(changes, 0);
    }
    editor.ChangeByte(editor.GetByte(3), 0, 3, editor.RowAtOffset(3));
    EXPECT_EQ(editor.GetByte(3), 0);
}

TEST_F(EditingTest, WritingAsHexIsOneUndoableStep)
{
    const struct {
        Bytes before;
        std::string text;
        Bytes after;
        std::string description;
    } cases[] = {
        {{1, 2, 3}, "AABB", {0xAA, 0xBB}, "Replace Selection"},
        {{}, "AABB", {0xAA, 0xBB}, "Insert Buffer"},
        {{1, 2, 3}, "", {}, "Replace Selection"},
        {Pattern(40), "0g1 2", {0x01}, "Replace Selection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Load(c.before);
        editor.SetAsHex(c.text);
        EXPECT_EQ(EditorBytes(editor), c.after);
        EXPECT_TRUE(editor.Modified());
        EXPECT_EQ(editor.Document().UndoStorage().Count(), 1);
        EXPECT_EQ(editor.UndoDescription(), c.description);
        EXPECT_EQ(changes, 1);

        editor.Undo();
        EXPECT_EQ(EditorBytes(editor), c.before);
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.CanUndo());
        editor.Redo();
        EXPECT_EQ(EditorBytes(editor), c.after);
    }
}

// The data cannot grow past 2147483647 bytes: the change fails before anything changes, and the
// step it had recorded is taken back, so that Undo reverts the step before it.
TEST_F(EditingTest, AChangeThatCannotGrowTheDataLeavesNoStepBehind)
{
    const uint8_t bytes[4] = {};
    const int32_t huge = std::numeric_limits<int32_t>::max() - 5;
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"InsertBuffer", [&] { editor.InsertBuffer(bytes, huge, 3); }},
        {"AppendBuffer", [&] { editor.AppendBuffer(bytes, huge); }},
        {"ReplaceSelection",
         [&] {
             editor.SelectRange(2, 5);
             editor.ReplaceSelection(bytes, huge);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Pattern(10));
        editor.ChangeByte(editor.GetByte(1), 0xEE, 1, editor.RowAtOffset(1));
        editor.SetModified(false);
        const Bytes history = UndoBytes(editor);
        const Bytes data = EditorBytes(editor);

        EXPECT_THROW(c.change(), std::bad_alloc);
        EXPECT_EQ(EditorBytes(editor), data);
        EXPECT_FALSE(editor.Modified());
        EXPECT_EQ(UndoBytes(editor), history);
        EXPECT_EQ(editor.Document().UndoStorage().Count(), 1);
        EXPECT_EQ(editor.UndoDescription(), "Change Byte");

        editor.Undo();
        EXPECT_EQ(EditorBytes(editor), Pattern(10));
        EXPECT_FALSE(editor.CanUndo());
    }
}

TEST_F(EditingTest, InsertingKeepsTheBookmarksOnTheirBytes)
{
    Load(Pattern(10));
    editor.SetBookmark(0, 9, false);
    editor.SetBookmark(1, 2, true);
    editor.SetBookmark(2, 10, false);
    const Bytes three = Pattern(3, 70);
    editor.InsertBuffer(three.data(), 3, 0);
    EXPECT_EQ(editor.Bookmark(0).offset, 12);
    EXPECT_EQ(editor.Bookmark(1).offset, 5);
    EXPECT_EQ(editor.Bookmark(2).offset, 13);

    editor.Undo();
    EXPECT_EQ(editor.Bookmark(0).offset, 9);
    EXPECT_EQ(editor.Bookmark(1).offset, 2);
    EXPECT_EQ(editor.Bookmark(2).offset, 10);
}

TEST_F(EditingTest, ReplacingMovesTheBookmarksBehindTheSelectionAndUndoPutsThemBack)
{
    // The selection 2..4 (3 bytes) replaced by count bytes; bookmarks before, right behind, on
    // the last byte, and inside the range on its first and last byte.
    for (const int32_t count : {1, 3, 6}) {
        SCOPED_TRACE(count);
        Load(Pattern(10));
        PutBookmark(editor, 0, 1);
        PutBookmark(editor, 1, 5);
        PutBookmark(editor, 2, 9);
        PutBookmark(editor, 3, 2);
        PutBookmark(editor, 4, 4);
        editor.SelectRange(2, 4);
        const Bytes replacement = Pattern(count, 30);
        editor.ReplaceSelection(replacement.data(), count);
        EXPECT_EQ(editor.Bookmark(0).offset, 1);
        EXPECT_EQ(editor.Bookmark(1).offset, 5 + count - 3);
        EXPECT_EQ(editor.Bookmark(2).offset, 9 + count - 3);
        // Inside the range the bookmarks stay where they are: the bytes there are new.
        EXPECT_EQ(editor.Bookmark(3).offset, 2);
        EXPECT_EQ(editor.Bookmark(4).offset, 4);

        editor.Undo();
        EXPECT_EQ(editor.Bookmark(0).offset, 1);
        EXPECT_EQ(editor.Bookmark(1).offset, 5);
        EXPECT_EQ(editor.Bookmark(2).offset, 9);
        EXPECT_EQ(editor.Bookmark(3).offset, 2);
        EXPECT_EQ(editor.Bookmark(4).offset, 4);
    }
}

} // namespace
