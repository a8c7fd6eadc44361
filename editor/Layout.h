// editor::Layout: the editor grid's arithmetic, without a window. Columns: 0 the offset gutter,
// 1 a spacer, two digit cells per byte, the pane separator, one character cell per byte. Rows:
// 0 the ruler, 1 a spacer, one data row per BytesPerRow bytes from row 2.
#pragma once

#include <cstdint>

#include "platform/CellGrid.h"

namespace editor {

// A grid cell's byte: its offset and whether the cell is in the character pane.
struct CellOffset {
    int32_t offset = 0;
    bool inCharPane = false;
};

class Layout {
public:
    // The range of bytes per row, and of bytes per column.
    static constexpr int32_t kMinBytesPerRow = 1;
    static constexpr int32_t kMaxBytesPerRow = 256;

    int32_t BytesPerRow() const { return bytesPerRow_; }
    // 1..256, else "Invalid bytes per line argument" and nothing changes.
    void SetBytesPerRow(int32_t value);
    int32_t BytesPerColumn() const { return digitCellsPerGroup_ / 2; }
    // 1..256, else "Invalid bytes per column argument" and nothing changes.
    void SetBytesPerColumn(int32_t value);
    // The digit cells of one group of BytesPerColumn bytes: twice BytesPerColumn.
    int32_t DigitCellsPerGroup() const { return digitCellsPerGroup_; }
    // Column 0's width in pixels, or -1 for the automatic width.
    int32_t GutterWidth() const { return gutterWidth_; }
    void SetGutterWidth(int32_t value) { gutterWidth_ = value; }
    bool ShowRuler() const { return showRuler_; }
    void SetShowRuler(bool value) { showRuler_ = value; }
    bool HexLowerCase() const { return hexLowerCase_; }
    void SetHexLowerCase(bool value) { hexLowerCase_ = value; }
    // "0123456789ABCDEF", in lower case while HexLowerCase is on.
    char HexDigit(int32_t value) const;

    // The measured character width w (-1 before the first measurement) and data row height.
    int32_t CharWidth() const { return charWidth_; }
    int32_t RowHeight() const { return rowHeight_; }
    void SetMetrics(int32_t charWidth, int32_t rowHeight);
    // The length of the widest offset text plus one (-1 before the first computation).
    void SetGutterDigits(int32_t value) { gutterDigits_ = value; }

    int32_t ColumnCount() const { return 3 * bytesPerRow_ + 3; }
    // Column col's width in pixels: the gutter's, the spacer's 6, w for a cell, or 2w for the
    // second digit cell that ends a group and for the last character cell.
    int32_t ColumnWidth(int32_t col) const;
    // Row 0: the ruler's height, 0 while it is hidden.
    int32_t RulerRowHeight() const { return showRuler_ ? rowHeight_ + 3 : 0; }
    // The rows that dataSize bytes need: 3 when empty; in insert mode a further row holds the
    // append position when the last row is full.
    int32_t RequiredRowCount(int32_t dataSize, bool insertMode) const;

    bool IsCharPaneColumn(int32_t col) const { return col > SeparatorColumn(); }
    int32_t SeparatorColumn() const { return 2 * bytesPerRow_ + 2; }
    int32_t LastHexColumn() const { return 2 * bytesPerRow_ + 1; }
    int32_t FirstCharColumn() const { return 2 * bytesPerRow_ + 3; }
    int32_t LastColumn() const { return ColumnCount() - 1; }

    // A negative offset becomes 0; the separator column maps to the next row's first byte.
    CellOffset OffsetAtCell(int32_t col, int32_t row) const;
    // A byte's character cell, or its first digit cell; a negative offset gives (2, 2).
    platform::GridCoord CellAtOffset(int32_t offset, bool inCharPane) const;
    int32_t RowAtOffset(int32_t offset) const { return offset / bytesPerRow_ + 2; }
    // The offset of data row row's first byte, in 32-bit wrap-around.
    uint32_t RowStartOffset(int32_t row) const;
    // The twin cell's column in the other pane: a character cell's first digit cell, or a digit
    // cell's character cell.
    int32_t OtherPaneColumn(int32_t col) const;

private:
    int32_t bytesPerRow_ = 16;
    int32_t digitCellsPerGroup_ = 4;
    int32_t gutterWidth_ = -1;
    bool showRuler_ = false;
    bool hexLowerCase_ = false;
    int32_t charWidth_ = -1;
    int32_t rowHeight_ = 0;
    int32_t gutterDigits_ = -1;
};

} // namespace editor
