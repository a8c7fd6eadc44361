/*
 * Checks the editor's grid geometry against a recording canvas whose character width w and text
 * height are fixed. It covers column widths and counts for each bytes-per-row and bytes-per-column
 * setting, row counts and heights, and the offset gutter. It also covers the mapping between grid
 * cells and byte offsets in the hex and character panes. Each test builds a fresh EditorFixture,
 * so the defaults of 16 bytes per row and 2 per column hold unless a test changes them. Bad
 * arguments and bad offset formats must throw EQzHException and leave the prior setting in place.
 */
#include "editor/QzHExceptions.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/EditorFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t w = platform::RecordingCanvas::kCharWidth;

// The digit-cell columns that are 2w wide for a given bytes per row and per column.
std::vector<int32_t> WideDigitColumns(TCustomQzHexEditor& editor)
{
    std::vector<int32_t> wide;
    // Scans from column 2 through the separator, asserting that each column is w or 2w wide, and
    // collects the 2w ones; with 16 bytes per row the digit cells run 2..33 and the separator is
    // 34.
    for (int32_t col = 2; col <= editor.Layout().SeparatorColumn(); ++col) {
        const int32_t width = editor.ColWidth(col);
        EXPECT_TRUE(width == w || width == 2 * w) << "column " << col;
        if (width == 2 * w) wide.push_back(col);
    }
    return wide;
}

TEST(Layout, GroupGapsFollowBytesPerColumn)
{
    struct Case {
        int32_t bytesPerRow, bytesPerColumn;
        std::vector<int32_t> wide;
    };
    // Byte k's two digit cells are columns 2+2k and 3+2k, and only the second digit of the last
    // byte of a completed group is 2w. With 3/2, bytes 0-1 close a group at column 5, while byte 2
    // (columns 6 and 7) starts a group the row never completes, so column 7 stays w; with 4/5 no
    // group completes and no column is wide.
    const Case cases[] = {
        {16, 2, {5, 9, 13, 17, 21, 25, 29, 33}},
        {4, 1, {3, 5, 7, 9}},
        {4, 4, {9}},
        {4, 5, {}},
        {3, 2, {5}},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.editor.SetBytesPerRow(c.bytesPerRow);
        f.editor.SetBytesPerColumn(c.bytesPerColumn);
        EXPECT_EQ(WideDigitColumns(f.editor), c.wide) << c.bytesPerRow << "/" << c.bytesPerColumn;
        const int32_t b = c.bytesPerRow;
        // Gutter 0, spacer 1, 2b digit cells, the separator at 2b+2 and b character cells make
        // 3b+3 columns, 51 for 16 bytes per row.
        EXPECT_EQ(f.editor.ColCount(), 3 * b + 3);
        EXPECT_EQ(f.editor.ColWidth(2 * b + 2), w) << "separator";
        EXPECT_EQ(f.editor.ColWidth(2 * b + 3), w) << "first character cell";
        EXPECT_EQ(f.editor.ColWidth(3 * b + 2), 2 * w) << "last character cell";
        EXPECT_EQ(f.editor.ColWidth(1), 6);
    }
}

TEST(Layout, RowCountFollowsDataSizeAndInsertMode)
{
    struct Case {
        int32_t size;
        bool insert;
        int32_t rows;
    };
    // Two header rows precede the data, and insert mode needs room for one byte past the end; the
    // cases fit rows = 2 + max(1, ceil((size + insert) / 16)), so 16 bytes give 3 rows in
    // overwrite but 4 in insert, and 32 in insert give 5.
    const Case cases[] = {
        {0, false, 3},  {0, true, 3},  {16, false, 3}, {16, true, 4},
        {17, false, 4}, {17, true, 4}, {32, true, 5},  {1, false, 3},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.Load(c.size);
        f.editor.SetInsertMode(c.insert);
        EXPECT_EQ(f.editor.RowCount(), c.rows) << c.size << (c.insert ? " insert" : " overwrite");
    }
}

TEST(Layout, RowHeightsAndRuler)
{
    EditorFixture f;
    const int32_t rowHeight = platform::RecordingCanvas::kTextHeight + 2;
    EXPECT_EQ(f.editor.Layout().RowHeight(), rowHeight);
    // Rows 0 and 1 collapse to height 0 until the ruler is shown, and the ruler row is then 3
    // pixels taller than a data row.
    EXPECT_EQ(f.editor.RowHeight(0), 0);
    EXPECT_EQ(f.editor.RowHeight(1), 0);
    EXPECT_EQ(f.editor.RowHeight(2), rowHeight);
    f.editor.SetShowRuler(true);
    EXPECT_EQ(f.editor.RowHeight(0), rowHeight + 3);
}

TEST(Layout, AutomaticGutterWidensWithTheData)
{
    EditorFixture f;
    f.Load(4096); // last row starts at 0xFF0: "0xFF0" plus one digit of room
    // The automatic width is six characters plus 20 pixels, and offsets are padded to three digits
    // here, so 16 prints as 0x010.
    EXPECT_EQ(f.editor.ColWidth(0), 6 * w + 20);
    EXPECT_EQ(f.editor.GetOffsetText(16), "0x010");
    f.editor.SetGutterWidth(33);
    EXPECT_EQ(f.editor.ColWidth(0), 33);
    // A width of -1 returns the gutter to the automatic value computed from the data size.
    f.editor.SetGutterWidth(-1);
    EXPECT_EQ(f.editor.ColWidth(0), 6 * w + 20);
    f.editor.SetHexLowerCase(true);
    EXPECT_EQ(f.editor.GetOffsetText(4080), "0xff0");
}

TEST(Layout, OffsetsOfCells)
{
    EditorFixture f;
    f.Load(100);
    struct Case {
        int32_t col, row, offset;
        bool inChar;
    };
    // Column 34 is the pane separator: it answers the next row's first byte, hex pane. Column 1
    // is the gutter spacer: (col - 2) / 2 truncates toward zero.
    const Case cases[] = {
        {2, 2, 0, false},   {3, 2, 0, false},  {4, 2, 1, false},  {33, 2, 15, false},
        {34, 3, 32, false}, {35, 2, 0, true},  {50, 2, 15, true}, {36, 4, 33, true},
        {0, 2, 0, false},   {1, 3, 16, false},
    };
    // Row r starts at offset 16 * (r - 2): column 36 on row 4 is character cell 1 of the row that
    // starts at 32, giving 33, and column 0 answers its row's first byte.
    for (const Case& c : cases) {
        const editor::CellOffset cell = f.editor.OffsetAtCell(c.col, c.row);
        EXPECT_EQ(cell.offset, c.offset) << c.col << "," << c.row;
        EXPECT_EQ(cell.inCharPane, c.inChar) << c.col << "," << c.row;
    }
    // A negative offset clamps to the first hex cell {2,2}, even when the character pane is asked
    // for. Offset 33 lies on row 2 + 33 / 16 = 4, at hex column 2 + 2 * (33 % 16) = 4 or at
    // character column 35 + 1 = 36.
    EXPECT_EQ(f.editor.CellAtOffset(-5, true), (platform::GridCoord{2, 2}));
    EXPECT_EQ(f.editor.CellAtOffset(33, false), (platform::GridCoord{4, 4}));
    EXPECT_EQ(f.editor.CellAtOffset(33, true), (platform::GridCoord{36, 4}));
    // Both digit cells of a byte map to its character cell, and a character cell maps back to the
    // byte's first digit: column 5 is byte 1's second digit, so it gives 36, and 36 gives 4.
    EXPECT_EQ(f.editor.OtherPaneColumn(36), 4);
    EXPECT_EQ(f.editor.OtherPaneColumn(5), 36);
}

TEST(Layout, BytesPerRowKeepsTheCaretsDigitCellAndTheSelection)
{
    EditorFixture f;
    f.Load(100);
    const platform::GridCoord first = f.editor.CellAtOffset(20, false);
    f.editor.MoveCurrentCell(first.col + 1, first.row); // second digit cell of byte 20
    f.editor.SelectRange(30, 40);
    // At 8 bytes per row byte 20 moves to row 2 + 20 / 8 = 4, but the caret must still sit on its
    // second digit, and the selection keeps its bounds and anchor.
    f.editor.SetBytesPerRow(8);
    const platform::GridCoord now = f.editor.CellAtOffset(20, false);
    EXPECT_EQ(f.Caret(), (platform::GridCoord{now.col + 1, now.row}));
    EXPECT_EQ(f.editor.Selection().Start(), 30);
    EXPECT_EQ(f.editor.Selection().End(), 40);
    EXPECT_EQ(f.editor.Selection().Anchor(), 30);
}

TEST(Layout, RangeErrorsLeaveTheLayoutAlone)
{
    EditorFixture f;
    // 0, -1 and 257 all lie outside the accepted range; each setter must throw before touching the
    // layout, so the defaults 16 and 2 survive.
    for (int32_t bad : {0, -1, 257}) {
        try {
            f.editor.SetBytesPerRow(bad);
            FAIL() << bad;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), "Invalid bytes per line argument");
        }
        try {
            f.editor.SetBytesPerColumn(bad);
            FAIL() << bad;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), "Invalid bytes per column argument");
        }
    }
    EXPECT_EQ(f.editor.BytesPerRow(), 16);
    EXPECT_EQ(f.editor.BytesPerColumn(), 2);
}

TEST(Layout, FailedOffsetFormatKeepsThePreviousOne)
{
    EditorFixture f;
    f.Load(48);
    // With this format at 16 bytes per row, offset 32 prints as 2, which is 32 / 16.
    f.editor.SetOffsetFormat("R%-!A:|");
    EXPECT_EQ(f.editor.GetOffsetText(32), "2");
    // A format that fails to parse throws, and both the previous format and its output remain in
    // place.
    EXPECT_THROW(f.editor.SetOffsetFormat("-!10:0x"), EQzHException);
    EXPECT_EQ(f.editor.OffsetFormat(), "R%-!A:|");
    EXPECT_EQ(f.editor.GetOffsetText(32), "2");
    // An empty format yields empty offset text, while GetPositionText still prints upper-case hex.
    f.editor.SetOffsetFormat("");
    EXPECT_EQ(f.editor.GetOffsetText(255), "");
    EXPECT_EQ(f.editor.GetPositionText(255), "FF");
}

TEST(Layout, RowUnitOf256NeverDividesByZero)
{
    EditorFixture f;
    f.Load(1024);
    f.editor.SetOffsetFormat("R%-!A:|");
    // At 256 bytes per row the quotient 512 / 256 = 2 must still come out.
    f.editor.SetBytesPerRow(256);
    EXPECT_EQ(f.editor.GetOffsetText(512), "2");
}

} // namespace
