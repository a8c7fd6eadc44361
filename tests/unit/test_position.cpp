/*
 * Drives the editor through EditorFixture, which loads a buffer of the given number of bytes and
 * attaches a recording window whose shift state the editor reads on each move and whose
 * invalidations and caret position the tests inspect. MoveCurrentCell(col, row) returns whether
 * the asked cell was taken as it is; a refused move either leaves the caret where it was or
 * redirects it to a nearby valid cell. With the default 16 bytes a row, rows 0 and 1 sit above the
 * data, byte 0's digit cells are columns 2 and 3, and its character cell is column 35. Selection,
 * bookmark and mode tests then read the results back through the editor's getters, each on a fresh
 * fixture where state could leak.
 */
#include "editor/QzHExceptions.h"
#include "tests/support/EditorFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::GridCoord;

TEST(Caret, EmptyDataAllowsOnlyTheFirstCellOfEachPane)
{
    EditorFixture f;
    // Empty data: only byte 0's first cell in each pane, on row 2, is a valid caret cell.
    f.Load(0);
    const int32_t firstChar = f.editor.Layout().FirstCharColumn();
    EXPECT_TRUE(f.editor.MoveCurrentCell(firstChar, 2));
    EXPECT_EQ(f.Caret(), (GridCoord{firstChar, 2}));
    // Column 3 is byte 0's second digit cell and column 4 is byte 1's first; neither exists
    // without data.
    for (GridCoord refused : {GridCoord{3, 2}, GridCoord{4, 2}, GridCoord{firstChar + 1, 2}})
        EXPECT_FALSE(f.editor.MoveCurrentCell(refused.col, refused.row)) << refused.col;
    // Moving back to column 2 puts the caret at offset 0 in the hex pane.
    EXPECT_TRUE(f.editor.MoveCurrentCell(2, 2));
    EXPECT_EQ(f.editor.CaretOffset(), 0);
    EXPECT_FALSE(f.editor.InCharPane());
}

TEST(Caret, CellsBeyondTheDataSendTheCaretToTheLastPosition)
{
    struct Case {
        bool insert;
        GridCoord asked;
        bool allowed;
        GridCoord caret;
    };
    // 20 bytes, 16 per row: byte 19 is at (8, 3) / character (38, 3); the append position 20
    // at (10, 3) / (39, 3).
    const Case cases[] = {
        {false, {8, 3}, true, {8, 3}},    {false, {10, 3}, false, {8, 3}},
        {false, {39, 3}, false, {38, 3}}, {true, {10, 3}, true, {10, 3}},
        {true, {11, 3}, false, {10, 3}}, // second digit cell of the append position
        {true, {39, 3}, true, {39, 3}},   {true, {12, 3}, false, {10, 3}},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.Load(20);
        f.editor.SetInsertMode(c.insert);
        // For a character-pane target, the caret starts in the character pane (byte 0), so the
        // move and any redirect stay in the same pane as the asked cell.
        if (f.editor.Layout().IsCharPaneColumn(c.asked.col)) f.editor.MoveCurrentCell(35, 2);
        EXPECT_EQ(f.editor.MoveCurrentCell(c.asked.col, c.asked.row), c.allowed) << c.asked.col;
        EXPECT_EQ(f.Caret(), c.caret) << c.asked.col << (c.insert ? " insert" : "");
    }
}

TEST(Caret, SeparatorColumnIsRefused)
{
    EditorFixture f;
    f.Load(64);
    // Column 4 is byte 1 on row 2.
    f.editor.MoveCurrentCell(4, 2);
    // Column 34 with 16 bytes a row is the separator between the panes.
    EXPECT_FALSE(f.editor.MoveCurrentCell(34, 2)); // keys: stays put
    EXPECT_EQ(f.Caret(), (GridCoord{4, 2}));
    f.window->SetShiftState(platform::kShiftLeftButton);
    // With the left button down, the refused move is redirected to column 33, byte 15's second
    // digit cell, rather than ignored.
    EXPECT_FALSE(f.editor.MoveCurrentCell(34, 2)); // a click: the last digit cell of the row
    EXPECT_EQ(f.Caret(), (GridCoord{33, 2}));
}

bool WasInvalidated(const EditorFixture& f, const platform::Rect& rect)
{
    // True only when an invalidation covers the whole client area or equals rect exactly; a larger
    // rect that merely contains it does not count.
    for (const platform::Invalidation& invalidation : f.window->Invalidations())
        if (invalidation.wholeClient || invalidation.rect == rect) return true;
    return false;
}

// A move that the check redirects to another cell (a cell beyond the data, or the separator
// column with the button down) repaints the caret's marks, places the caret and selects like any
// other move. 16 bytes per row, 2 per column.
TEST(Caret, ARedirectedMoveRepaintsTheCaretMarksAndPlacesTheCaret)
{
    struct Case {
        int32_t size;
        platform::ShiftState shift;
        GridCoord asked;
        GridCoord landed;
    };
    // With 40 bytes, (20, 4) asks for byte 32 + (20 - 2) / 2 = 41, past the end; it lands on byte
    // 39, row 4 column 2 + 2 * 7 = 16.
    const Case cases[] = {
        {40, 0, {20, 4}, {16, 4}},                          // beyond the data: byte 39
        {64, platform::kShiftLeftButton, {34, 2}, {33, 2}}, // separator: last digit cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EditorFixture f;
        f.Load(c.size);
        f.editor.SetBytesPerColumn(2);
        // The ruler is shown so that its repaint on the redirected move can be checked.
        f.editor.SetShowRuler(true);
        // The caret is only placed while the window has the focus, so CaretPos would not follow
        // the move without it.
        f.window->SetFocus();
        ASSERT_TRUE(f.editor.MoveCurrentCell(4, 2));
        // Drop the records of the set-up move so only the redirected move's invalidations are
        // checked.
        f.window->ClearRecords();
        f.window->SetShiftState(c.shift);
        // The call reports false even though the caret moves; false means the asked cell was not
        // the one taken.
        EXPECT_FALSE(f.editor.MoveCurrentCell(c.asked.col, c.asked.row));
        ASSERT_EQ(f.Caret(), c.landed);

        EXPECT_TRUE(WasInvalidated(f, f.editor.CellRect(0, 2))) << "old row's gutter cell";
        EXPECT_TRUE(WasInvalidated(f, f.editor.CellRect(0, c.landed.row))) << "new gutter cell";
        EXPECT_TRUE(WasInvalidated(f, f.editor.CellRect(f.editor.OtherPaneColumn(4), 2)))
            << "old twin cell";
        EXPECT_TRUE(WasInvalidated(
            f, f.editor.CellRect(f.editor.OtherPaneColumn(c.landed.col), c.landed.row)))
            << "new twin cell";
        // The ruler is the block of rows 0 and 1 across every column.
        EXPECT_TRUE(WasInvalidated(f, f.editor.BlockRect(0, 0, f.editor.ColCount() - 1, 1)))
            << "ruler";
        const platform::Rect landed = f.editor.CellRect(c.landed.col, c.landed.row);
        // The system caret sits at the top-left corner of the cell where the caret landed.
        EXPECT_EQ(f.window->CaretPos(), (platform::Point{landed.left, landed.top}));
    }
}

// With Shift held and the extension flag on, a move redirected to the last byte extends the
// selection to it.
TEST(Selection, ARedirectedMoveExtendsTheSelectionToWhereTheCaretLands)
{
    EditorFixture f;
    f.Load(40);
    f.editor.SetBytesPerColumn(2);
    // With one byte per digit pair, column 12 is byte (12 - 2) / 2 = 5.
    f.editor.MoveCurrentCell(12, 2); // byte 5
    f.window->SetShiftState(platform::kShiftShift);
    f.editor.SetSelectionExtension(true);
    ASSERT_TRUE(f.editor.MoveCurrentCell(12, 3)); // byte 21
    ASSERT_EQ(f.editor.Selection().Start(), 5);
    ASSERT_EQ(f.editor.Selection().End(), 21);
    // (20, 4) is byte 32 + 9 = 41, past the 40 bytes; the move is redirected to byte 39.
    EXPECT_FALSE(f.editor.MoveCurrentCell(20, 4)); // byte 41, beyond the data
    EXPECT_EQ(f.editor.CaretOffset(), 39);
    // The anchor stays at 5 and the selection grows to the byte the caret landed on, not the byte
    // asked for.
    EXPECT_EQ(f.editor.Selection().Anchor(), 5);
    EXPECT_EQ(f.editor.Selection().Start(), 5);
    EXPECT_EQ(f.editor.Selection().End(), 39);
}

TEST(Selection, StartEndAndLength)
{
    EditorFixture f;
    f.Load(8);
    f.editor.SetSelectionStart(3);
    // Both ends are inclusive, so 3 to 7 is five bytes.
    f.editor.SetSelectionEnd(7);
    EXPECT_EQ(f.editor.Selection().Anchor(), 3);
    EXPECT_EQ(f.editor.Selection().Start(), 3);
    EXPECT_EQ(f.editor.Selection().End(), 7);
    EXPECT_EQ(f.editor.SelectionStart(), 3);
    EXPECT_EQ(f.editor.SelectionEnd(), 7);
    EXPECT_EQ(f.editor.SelectionLength(), 5);

    f.editor.SetSelectionStart(6); // backwards: the end read is the end that is not the anchor
    f.editor.SetSelectionEnd(2);
    EXPECT_EQ(f.editor.SelectionStart(), 6);
    EXPECT_EQ(f.editor.SelectionEnd(), 2);
    // Length counts both ends whichever way the selection runs: 6 - 2 + 1 = 5.
    EXPECT_EQ(f.editor.SelectionLength(), 5);

    // An end of -1 clears the selection, so the length drops to 0.
    f.editor.SetSelectionEnd(-1);
    EXPECT_FALSE(f.editor.HasSelection());
    EXPECT_EQ(f.editor.SelectionLength(), 0);
}

TEST(Selection, OutOfRangeValuesRaise)
{
    EditorFixture f;
    f.Load(8);
    struct Case {
        bool start;
        int32_t value;
        const char* message;
    };
    // For 8 bytes a start must lie in 0 to 7; an end may also be -1, which clears, but not -2 or
    // 8.
    const Case cases[] = {
        {true, -1, "Invalid selection start"},
        {true, 8, "Invalid selection start"},
        {false, -2, "Invalid selection end"},
        {false, 8, "Invalid selection end"},
    };
    for (const Case& c : cases) {
        try {
            // Each setter raises EQzHException with its own message; reaching FAIL means no
            // exception was thrown.
            c.start ? f.editor.SetSelectionStart(c.value) : f.editor.SetSelectionEnd(c.value);
            FAIL() << c.value;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Selection, StoreSelectionClampsAndACaretMoveCancels)
{
    EditorFixture f;
    f.Load(10);
    // Out-of-range values are clamped rather than raised: a negative value becomes -1 and one past
    // the data becomes the last byte, 9.
    f.editor.StoreSelection(-7, 4, 99);
    EXPECT_EQ(f.editor.Selection().Anchor(), -1);
    EXPECT_EQ(f.editor.Selection().End(), 9);
    f.editor.SelectRange(2, 5);
    f.editor.MoveCurrentCell(6, 2);
    // A move without Shift clears the selection.
    EXPECT_FALSE(f.editor.HasSelection()) << "a plain move cancels";
    f.editor.SelectRange(2, 5);
    f.window->SetShiftState(platform::kShiftShift);
    f.editor.MoveCurrentCell(8, 2);
    EXPECT_FALSE(f.editor.HasSelection()) << "Shift alone does not extend; the extension flag does";
}

TEST(Selection, ExtensionFlagExtendsFromTheCaret)
{
    EditorFixture f;
    f.Load(40);
    // Column 6 is byte (6 - 2) / 2 = 2.
    f.editor.MoveCurrentCell(6, 2); // byte 2
    f.window->SetShiftState(platform::kShiftShift);
    f.editor.SetSelectionExtension(true);
    // Row 3 starts at byte 16, so the same column is byte 18.
    f.editor.MoveCurrentCell(6, 3); // byte 18
    EXPECT_EQ(f.editor.Selection().Start(), 2);
    EXPECT_EQ(f.editor.Selection().End(), 18);
    // Column 2 is byte 0, before the anchor; the anchor stays at 2 and Start and End come back in
    // order, 0 then 2.
    f.editor.MoveCurrentCell(2, 2); // back before the anchor
    EXPECT_EQ(f.editor.Selection().Anchor(), 2);
    EXPECT_EQ(f.editor.Selection().Start(), 0);
    EXPECT_EQ(f.editor.Selection().End(), 2);
}

TEST(Selection, SelectAllAndSeek)
{
    EditorFixture f;
    f.Load(30);
    // SelectAll covers every byte and leaves the caret on the last one.
    f.editor.SelectAll();
    EXPECT_EQ(f.editor.Selection().Start(), 0);
    EXPECT_EQ(f.editor.Selection().End(), 29);
    EXPECT_EQ(f.editor.CaretOffset(), 29);

    struct Case {
        int32_t offset, origin, expected;
    };
    // Origin 0 counts from byte 0, 1 from the caret and 2 from the last byte; results are clamped
    // to 0 to 29. For {3, 1} the caret is at 5, so 8; for {-4, 2}, 29 - 4 = 25; origin 9 is not
    // one of these and leaves the caret at 25.
    const Case cases[] = {
        {5, 0, 5}, {3, 1, 8}, {-100, 1, 0}, {0, 2, 29}, {-4, 2, 25}, {7, 9, 25}, {99, 0, 29},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.editor.Seek(c.offset, c.origin), c.expected) << c.offset << "," << c.origin;
        EXPECT_EQ(f.editor.CaretOffset(), c.expected);
        // Every seek cancels the selection.
        EXPECT_FALSE(f.editor.HasSelection());
    }
    EditorFixture empty;
    empty.Load(0);
    // With no data there is no byte to seek to, so Seek returns -1.
    EXPECT_EQ(empty.editor.Seek(3, 0), -1);
}

TEST(Bookmarks, SetTwiceClearsAndBadIndexRaises)
{
    EditorFixture f;
    f.Load(64);
    f.editor.SetBookmark(3, 40, false);
    EXPECT_EQ(f.editor.Bookmark(3).offset, 40);
    // Setting the same index to the same offset in the same pane toggles it off, to -1.
    f.editor.SetBookmark(3, 40, false);
    EXPECT_EQ(f.editor.Bookmark(3).offset, -1);
    f.editor.SetBookmark(3, 40, false);
    f.editor.SetBookmark(3, 40, true); // same offset, other pane: moves it there
    EXPECT_EQ(f.editor.Bookmark(3).offset, 40);
    EXPECT_TRUE(f.editor.Bookmark(3).inCharPane);
    // Indices run 0 to 9; anything else raises.
    for (int32_t bad : {10, -1}) {
        try {
            f.editor.SetBookmark(bad, 0, false);
            FAIL() << bad;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), "Invalid bookmark index");
        }
    }
}

TEST(Bookmarks, AdjustMovesOnlyThoseAtOrAfterTheChange)
{
    EditorFixture f;
    f.Load(17);
    f.editor.SetBookmark(0, 12, false);
    f.editor.SetBookmark(1, 9, false);
    f.editor.SetBookmark(2, 10, true);
    // Bookmarks at or after offset 10 move by 4 whichever pane they are in: 12 becomes 16 and 10
    // becomes 14, while 9 stays put.
    f.editor.AdjustBookmarks(10, 4);
    EXPECT_EQ(f.editor.Bookmark(0).offset, 16);
    EXPECT_EQ(f.editor.Bookmark(1).offset, 9);
    EXPECT_EQ(f.editor.Bookmark(2).offset, 14);
    f.editor.AdjustBookmarks(10, 4); // 16 + 4 lies beyond the 17 bytes
    // A bookmark pushed past the data is cleared to -1 rather than kept.
    EXPECT_EQ(f.editor.Bookmark(0).offset, -1);
}

TEST(Modes, EffectiveInsertModeAndItsSwitches)
{
    EditorFixture f;
    f.Load(16);
    f.editor.SetInsertMode(true);
    EXPECT_TRUE(f.editor.InsertMode());
    // InsertMode reports the effective mode: a read-only view overrides the stored flag.
    f.editor.SetReadOnlyView(true);
    EXPECT_FALSE(f.editor.InsertMode());
    f.editor.SetReadOnlyView(false);
    f.editor.SetNoSizeChange(true);
    // Fixed sizes also force overwrite.
    EXPECT_FALSE(f.editor.InsertMode());
    f.editor.SetInsertMode(true); // refused while sizes are fixed
    f.editor.SetNoSizeChange(false);
    // The request made while sizes were fixed was dropped, so lifting the restriction does not
    // bring insert mode back.
    EXPECT_FALSE(f.editor.InsertMode());
    f.editor.SetInsertMode(true);
    f.editor.SetAllowInsertMode(false);
    EXPECT_FALSE(f.editor.InsertMode());
    // With 16 bytes the data fills row 2 exactly; without insert mode there is no append row, so
    // rows 0 to 2 make 3.
    EXPECT_EQ(f.editor.RowCount(), 3) << "the append row goes with insert mode";
}

TEST(Modes, LeavingInsertModeMovesTheCaretOffTheAppendPosition)
{
    EditorFixture f;
    f.Load(16);
    f.editor.SetInsertMode(true);
    // Column 2 of row 3 is offset 16, which exists only as the append position in insert mode.
    ASSERT_TRUE(f.editor.MoveCurrentCell(2, 3)); // offset 16, the append position
    f.editor.SetByteModified(3, true);
    // Leaving insert mode moves the caret back to the last byte, 15, and the mark set on byte 3 is
    // gone as well.
    f.editor.SetInsertMode(false);
    EXPECT_EQ(f.editor.OffsetAtCell(f.editor.Col(), f.editor.Row()).offset, 15);
    EXPECT_FALSE(f.editor.IsByteModified(3));
}

} // namespace
