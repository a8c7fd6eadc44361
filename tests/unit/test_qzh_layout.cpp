// editor::Layout on its own: column widths, row counts and the cell <-> offset mapping, with plain
// numbers and no window.
#include "editor/Layout.h"
#include "editor/QzHExceptions.h"
#include "tests/support/PlatformPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::GridCoord;

// Character width in pixels for every layout in this file; a digit cell is w wide unless it ends a
// group, when it is 2w.
constexpr int32_t w = 7;
constexpr int32_t kRowHeight = 15;

editor::Layout MakeLayout(int32_t bytesPerRow, int32_t bytesPerColumn)
{
    editor::Layout layout;
    layout.SetBytesPerRow(bytesPerRow);
    layout.SetBytesPerColumn(bytesPerColumn);
    layout.SetMetrics(w, kRowHeight);
    return layout;
}

// Column 0 is the gutter, column 1 a 6-pixel gap, columns 2 to 2b + 1 the digit cells (two per
// byte), 2b + 2 the separator and 2b + 3 to 3b + 2 the character cells. A digit cell is 2w only
// where a full group of bytesPerColumn bytes ends: 3 bytes in groups of 2 widen column 5 but not
// 7, and groups of 5 in a 4-byte row never complete.
TEST(QzHLayout, ColumnWidthsFollowTheGroups)
{
    struct Case {
        int32_t bytesPerRow, bytesPerColumn;
        std::vector<int32_t> wideDigitColumns;
    };
    const Case cases[] = {
        {16, 2, {5, 9, 13, 17, 21, 25, 29, 33}},
        {4, 1, {3, 5, 7, 9}},
        {4, 4, {9}},
        {4, 5, {}},
        {1, 1, {3}},
        {3, 2, {5}},
    };
    for (const Case& c : cases) {
        const editor::Layout layout = MakeLayout(c.bytesPerRow, c.bytesPerColumn);
        const int32_t b = c.bytesPerRow;
        std::vector<int32_t> wide;
        for (int32_t col = 2; col <= 2 * b + 2; ++col) {
            if (layout.ColumnWidth(col) == 2 * w) wide.push_back(col);
        }
        EXPECT_EQ(wide, c.wideDigitColumns) << b << "/" << c.bytesPerColumn;
        EXPECT_EQ(layout.ColumnCount(), 3 * b + 3);
        EXPECT_EQ(layout.ColumnWidth(1), 6);
        EXPECT_EQ(layout.ColumnWidth(2 * b + 2), w) << "separator";
        // With one byte a row the first character cell is also the last, so it is 2w.
        EXPECT_EQ(layout.ColumnWidth(2 * b + 3), b == 1 ? 2 * w : w) << "first character cell";
        EXPECT_EQ(layout.ColumnWidth(3 * b + 2), 2 * w) << "last character cell";
    }
}

TEST(QzHLayout, GutterWidthIsAutomaticOrFixed)
{
    editor::Layout layout = MakeLayout(16, 2);
    layout.SetGutterDigits(6);
    // Automatic width: 6 digits of w each plus 20, here 62.
    EXPECT_EQ(layout.ColumnWidth(0), 6 * w + 20);
    layout.SetGutterWidth(0);
    // A fixed width of 0 hides the gutter.
    EXPECT_EQ(layout.ColumnWidth(0), 0);
    layout.SetGutterWidth(33);
    EXPECT_EQ(layout.ColumnWidth(0), 33);
}

TEST(QzHLayout, RulerRowHeight)
{
    editor::Layout layout = MakeLayout(16, 2);
    EXPECT_EQ(layout.RulerRowHeight(), 0);
    layout.SetShowRuler(true);
    // Shown, the ruler is one text row plus 3, here 18.
    EXPECT_EQ(layout.RulerRowHeight(), kRowHeight + 3);
}

TEST(QzHLayout, RequiredRowCountHoldsTheAppendPosition)
{
    struct Case {
        int32_t bytesPerRow, size;
        bool insert;
        int32_t rows;
    };
    // Rows 0 and 1 sit above the data, and at least one data row is kept even with no bytes;
    // insert mode adds the append position as one more slot. So 16 bytes need one data row in
    // overwrite mode (3) but 17 slots, two rows, in insert mode (4), and 7 bytes at 3 a row need 3
    // data rows (5).
    const Case cases[] = {
        {16, 0, false, 3},   {16, 0, true, 3},    {16, 1, false, 3},  {16, 15, true, 3},
        {16, 16, false, 3},  {16, 16, true, 4},   {16, 17, false, 4}, {16, 17, true, 4},
        {16, 32, true, 5},   {1, 1, false, 3},    {1, 1, true, 4},    {1, 5, true, 8},
        {256, 256, true, 4}, {256, 257, true, 4}, {3, 7, false, 5},   {3, 9, true, 6},
    };
    for (const Case& c : cases) {
        const editor::Layout layout = MakeLayout(c.bytesPerRow, 1);
        EXPECT_EQ(layout.RequiredRowCount(c.size, c.insert), c.rows)
            << c.bytesPerRow << " " << c.size << (c.insert ? " insert" : " overwrite");
    }
}

TEST(QzHLayout, AppendPositionLiesInTheLastRequiredRow)
{
    for (const int32_t b : {1, 3, 16, 256}) {
        const editor::Layout layout = MakeLayout(b, 2);
        for (const int32_t size : {b - 1, b, 2 * b, 2 * b + 1}) {
            // With one byte a row, b - 1 is 0, which has no append position to test.
            if (size < 1) continue;
            const GridCoord hex = layout.CellAtOffset(size, false);
            const GridCoord chr = layout.CellAtOffset(size, true);
            // The append position lies on the last row that insert mode requires, in both panes.
            EXPECT_EQ(hex.row, layout.RequiredRowCount(size, true) - 1) << b << " " << size;
            EXPECT_EQ(chr.row, hex.row);
            EXPECT_EQ(layout.OffsetAtCell(hex.col, hex.row).offset, size);
            EXPECT_EQ(layout.OffsetAtCell(chr.col, chr.row).offset, size);
        }
    }
}

TEST(QzHLayout, OffsetsOfCells)
{
    struct Case {
        int32_t bytesPerRow, col, row, offset;
        bool inChar;
    };
    // With 16 bytes a row: column 33 is the last byte's second digit cell, 34 the separator (the
    // next row's first byte), 35 the first character cell and 50 the last. Columns 0 and 1 and the
    // rows above 2 give offsets that are cut to 0.
    const Case cases[] = {
        {16, 2, 2, 0, false},     {16, 3, 2, 0, false},      {16, 4, 2, 1, false},
        {16, 33, 2, 15, false},   {16, 34, 3, 32, false},    {16, 35, 2, 0, true},
        {16, 50, 2, 15, true},    {16, 36, 4, 33, true},     {16, 0, 2, 0, false},
        {16, 1, 3, 16, false},    {16, 2, 0, 0, false},      {16, 35, 1, 0, true},
        {1, 2, 5, 3, false},      {1, 3, 5, 3, false},       {1, 4, 5, 4, false},
        {1, 5, 5, 3, true},       {256, 513, 2, 255, false}, {256, 514, 2, 256, false},
        {256, 770, 3, 511, true},
    };
    for (const Case& c : cases) {
        const editor::Layout layout = MakeLayout(c.bytesPerRow, 2);
        const editor::CellOffset cell = layout.OffsetAtCell(c.col, c.row);
        EXPECT_EQ(cell.offset, c.offset) << c.bytesPerRow << ": " << c.col << "," << c.row;
        EXPECT_EQ(cell.inCharPane, c.inChar) << c.bytesPerRow << ": " << c.col << "," << c.row;
    }
}

TEST(QzHLayout, CellsOfOffsets)
{
    struct Case {
        int32_t bytesPerRow, offset;
        bool inChar;
        GridCoord cell;
    };
    // A negative offset gives the first hex cell even when a character cell is asked for. With 3
    // bytes a row, byte 5 is on row 3 at hex column 2 + 2 * 2 = 6 and character column 9 + 2 = 11.
    const Case cases[] = {
        {16, 0, false, {2, 2}},    {16, 15, false, {32, 2}}, {16, 16, false, {2, 3}},
        {16, 33, false, {4, 4}},   {16, 33, true, {36, 4}},  {16, 15, true, {50, 2}},
        {16, -5, true, {2, 2}},    {1, 0, true, {5, 2}},     {1, 4, false, {2, 6}},
        {3, 5, false, {6, 3}},     {3, 5, true, {11, 3}},    {256, 255, true, {770, 2}},
        {256, 256, false, {2, 3}},
    };
    for (const Case& c : cases) {
        const editor::Layout layout = MakeLayout(c.bytesPerRow, 2);
        EXPECT_EQ(layout.CellAtOffset(c.offset, c.inChar), c.cell)
            << c.bytesPerRow << ": " << c.offset << (c.inChar ? " char" : " hex");
    }
}

// Every byte's cells map back to it, at each edge of BytesPerRow and BytesPerColumn; a byte's
// two digit cells and its character cell are each other's twins.
TEST(QzHLayout, CellsAndOffsetsRoundTrip)
{
    for (const int32_t b : {1, 2, 3, 16, 255, 256}) {
        // A column group may be wider than the row, as with 256 bytes per column in a row of 1.
        for (const int32_t c : {1, 2, b, 256}) {
            const editor::Layout layout = MakeLayout(b, c);
            // 7b + b / 2 lies in the middle of the eighth data row.
            for (const int32_t offset : {0, b - 1, b, 2 * b - 1, 7 * b + b / 2}) {
                if (offset < 0) continue;
                const GridCoord hex = layout.CellAtOffset(offset, false);
                const GridCoord chr = layout.CellAtOffset(offset, true);
                const std::string where =
                    std::to_string(b) + "/" + std::to_string(c) + " @" + std::to_string(offset);
                EXPECT_EQ(layout.RowAtOffset(offset), hex.row) << where;
                EXPECT_EQ(chr.row, hex.row) << where;
                // Both digit cells of the byte must map back to it, and each has the byte's
                // character cell as its twin.
                for (const int32_t col : {hex.col, hex.col + 1}) {
                    const editor::CellOffset back = layout.OffsetAtCell(col, hex.row);
                    EXPECT_EQ(back.offset, offset) << where << " col " << col;
                    EXPECT_FALSE(back.inCharPane) << where << " col " << col;
                    EXPECT_EQ(layout.OtherPaneColumn(col), chr.col) << where << " col " << col;
                }
                const editor::CellOffset back = layout.OffsetAtCell(chr.col, chr.row);
                EXPECT_EQ(back.offset, offset) << where;
                EXPECT_TRUE(back.inCharPane) << where;
                EXPECT_EQ(layout.OtherPaneColumn(chr.col), hex.col) << where;
                EXPECT_LE(hex.col + 1, layout.LastHexColumn()) << where;
                EXPECT_GE(chr.col, layout.FirstCharColumn()) << where;
                EXPECT_LE(chr.col, layout.LastColumn()) << where;
            }
        }
    }
}

TEST(QzHLayout, RowStartOffsetWrapsAround)
{
    const editor::Layout layout = MakeLayout(256, 2);
    // Rows count from 2, so row 5 starts at (5 - 2) * 256 = 768; the value is unsigned.
    EXPECT_EQ(layout.RowStartOffset(2), 0u);
    EXPECT_EQ(layout.RowStartOffset(5), 768u);
    // 2^24 rows of 256 bytes: 2^32 wraps to 0.
    EXPECT_EQ(layout.RowStartOffset(2 + (1 << 24)), 0u);
    // (2^24 - 1) * 256 = 2^32 - 256, which is 0xFFFFFF00.
    EXPECT_EQ(layout.RowStartOffset(1 + (1 << 24)), 0xFFFFFF00u);
}

TEST(QzHLayout, HexDigitsFollowTheCase)
{
    editor::Layout layout;
    // Upper case by default.
    EXPECT_EQ(layout.HexDigit(0xA), 'A');
    EXPECT_EQ(layout.HexDigit(0x1F), 'F') << "only the low nibble counts";
    layout.SetHexLowerCase(true);
    EXPECT_EQ(layout.HexDigit(0xA), 'a');
    EXPECT_EQ(layout.HexDigit(9), '9');
}

TEST(QzHLayout, RangeErrorsChangeNothing)
{
    editor::Layout layout = MakeLayout(8, 4);
    for (const int32_t bad : {0, -1, 257}) {
        try {
            // Both sizes must lie in 1 to 256; a rejected value raises and keeps the previous one.
            layout.SetBytesPerRow(bad);
            FAIL() << bad;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), "Invalid bytes per line argument");
        }
        try {
            layout.SetBytesPerColumn(bad);
            FAIL() << bad;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), "Invalid bytes per column argument");
        }
    }
    EXPECT_EQ(layout.BytesPerRow(), 8);
    EXPECT_EQ(layout.BytesPerColumn(), 4);
    // Two digit cells per byte: 2 * 4 = 8.
    EXPECT_EQ(layout.DigitCellsPerGroup(), 8);
    // 256 is the top of both ranges and is accepted.
    layout.SetBytesPerRow(256);
    layout.SetBytesPerColumn(256);
    EXPECT_EQ(layout.BytesPerRow(), 256);
    EXPECT_EQ(layout.BytesPerColumn(), 256);
}

} // namespace
