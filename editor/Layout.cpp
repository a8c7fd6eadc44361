// editor::Layout: column widths, row counts and the mapping between cells and byte offsets.
#include "editor/Layout.h"

#include "editor/QzHExceptions.h"

#include <algorithm>

namespace {

constexpr int32_t kGutterSpacerWidth = 6;
constexpr int32_t kGutterPadding = 20;

} // namespace

namespace editor {

void Layout::SetBytesPerRow(int32_t value)
{
    if (value < kMinBytesPerRow || value > kMaxBytesPerRow)
        throw EQzHException("Invalid bytes per line argument");
    bytesPerRow_ = value;
}

void Layout::SetBytesPerColumn(int32_t value)
{
    if (value < kMinBytesPerRow || value > kMaxBytesPerRow)
        throw EQzHException("Invalid bytes per column argument");
    // Stored as digit cells, two per byte: 4 bytes per column gives 8.
    digitCellsPerGroup_ = 2 * value;
}

char Layout::HexDigit(int32_t value) const
{
    const char* digits = hexLowerCase_ ? "0123456789abcdef" : "0123456789ABCDEF";
    // Only the low nibble picks the digit, so 0x1A gives 'A'.
    return digits[value & 0x0F];
}

void Layout::SetMetrics(int32_t charWidth, int32_t rowHeight)
{
    charWidth_ = charWidth;
    rowHeight_ = rowHeight;
}

int32_t Layout::ColumnWidth(int32_t col) const
{
    const int32_t w = charWidth_;
    // The automatic width (-1) fits gutterDigits_ characters plus 20 pixels of padding.
    if (col == 0) return gutterWidth_ == -1 ? gutterDigits_ * w + kGutterPadding : gutterWidth_;
    if (col == 1) return kGutterSpacerWidth;
    // The separator, an even column, never ends a group.
    if (col <= SeparatorColumn()) return col % digitCellsPerGroup_ == 1 ? 2 * w : w;
    return col == LastColumn() ? 2 * w : w;
}

int32_t Layout::RequiredRowCount(int32_t dataSize, bool insertMode) const
{
    if (dataSize == 0) return 3;
    // Two rows come before the data, then one per started row. 32 bytes at 16 per row need 2 + 31
    // / 16 + 1 = 4 rows, or 5 in insert mode because the last row is full.
    const int32_t rows = 2 + (dataSize - 1) / bytesPerRow_ + 1;
    return insertMode && dataSize % bytesPerRow_ == 0 ? rows + 1 : rows;
}

CellOffset Layout::OffsetAtCell(int32_t col, int32_t row) const
{
    CellOffset cell;
    cell.inCharPane = IsCharPaneColumn(col);
    // (col - 2) / 2 pairs each byte's two digit cells. Column 0 and rows 0 and 1 can give negative
    // offsets, which max clamps to 0.
    const int32_t inRow = cell.inCharPane ? col - FirstCharColumn() : (col - 2) / 2;
    cell.offset = std::max(0, (row - 2) * bytesPerRow_ + inRow);
    return cell;
}

platform::GridCoord Layout::CellAtOffset(int32_t offset, bool inCharPane) const
{
    if (offset < 0) return {2, 2};
    const int32_t inRow = offset % bytesPerRow_;
    return {inCharPane ? FirstCharColumn() + inRow : 2 * inRow + 2, offset / bytesPerRow_ + 2};
}

uint32_t Layout::RowStartOffset(int32_t row) const
{
    // Rows below 2 wrap to large unsigned values instead of going negative.
    return static_cast<uint32_t>(row - 2) * static_cast<uint32_t>(bytesPerRow_);
}

int32_t Layout::OtherPaneColumn(int32_t col) const
{
    // With 16 bytes per row the character pane starts at column 35. Character column 37 maps to
    // digit column 6, and digit columns 6 and 7 both map back to 37.
    return IsCharPaneColumn(col) ? 2 * (col - FirstCharColumn()) + 2
                                 : (col - 2) / 2 + FirstCharColumn();
}

} // namespace editor
