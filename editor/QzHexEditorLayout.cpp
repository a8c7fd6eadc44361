// TCustomQzHexEditor: the grid layout (column widths, row heights, row count), the mapping
// between cells and byte offsets, and the offset text of the gutter.
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"

#include <algorithm>

namespace {

constexpr int32_t kMaxBytesPerRow = 256;
constexpr int32_t kGutterSpacerWidth = 6;
constexpr int32_t kGutterPadding = 20;

} // namespace

void TCustomQzHexEditor::SetBytesPerRow(int32_t value)
{
    if (value < 1 || value > kMaxBytesPerRow)
        throw EQzHException("Invalid bytes per line argument");
    if (value == bytesPerRow_) return;
    const int32_t anchor = selAnchor_, start = selStart_, end = selEnd_;
    TQzHCellOffset caret = OffsetAtCell(Col(), Row());
    const bool onSecondDigit = Col() != CellAtOffset(caret.offset, caret.inCharPane).col;

    bytesPerRow_ = value;
    RecalcGrid();

    caret.offset = std::min(caret.offset, DataSize() - 1);
    platform::GridCoord target = CellAtOffset(caret.offset, caret.inCharPane);
    if (onSecondDigit) ++target.col;
    MoveCurrentCell(target.col, target.row);
    StoreSelection(anchor, start, end);
}

void TCustomQzHexEditor::SetBytesPerColumn(int32_t value)
{
    if (value < 1 || value > kMaxBytesPerRow)
        throw EQzHException("Invalid bytes per column argument");
    if (2 * value == digitCellsPerGroup_) return;
    digitCellsPerGroup_ = 2 * value;
    RecalcMetrics();
    Invalidate();
}

void TCustomQzHexEditor::SetGutterWidth(int32_t value)
{
    if (value == gutterWidth_) return;
    gutterWidth_ = value;
    RecalcGutterWidth();
    Invalidate();
}

void TCustomQzHexEditor::SetShowRuler(bool value)
{
    if (value == showRuler_) return;
    showRuler_ = value;
    RecalcMetrics();
}

void TCustomQzHexEditor::SetHexLowerCase(bool value)
{
    if (value == hexLowerCase_) return;
    hexLowerCase_ = value;
    std::copy_n(value ? "0123456789abcdef" : "0123456789ABCDEF", 16, hexDigits_);
    Invalidate();
}

void TCustomQzHexEditor::SetOffsetFormat(const std::string& text)
{
    if (text == offsetFormat_.FormatText()) return;
    offsetFormat_ = TOffsetFormatRecord::Parse(text); // raises before anything is stored
    RecalcGutterWidth();
    Invalidate();
}

std::string TCustomQzHexEditor::GetOffsetText(uint32_t offset) const
{
    return ::GetOffsetText(offsetFormat_, offset, bytesPerRow_, BytesPerColumn(), hexLowerCase_);
}

std::string TCustomQzHexEditor::GetPositionText(uint32_t offset) const
{
    return ::GetPositionText(offsetFormat_, offset, bytesPerRow_, BytesPerColumn(), hexLowerCase_);
}

int32_t TCustomQzHexEditor::RequiredRowCount() const
{
    const int32_t size = DataSize();
    if (size == 0) return 3;
    const int32_t rows = 2 + (size - 1) / bytesPerRow_ + 1;
    return InsertMode() && size % bytesPerRow_ == 0 ? rows + 1 : rows;
}

void TCustomQzHexEditor::RecalcGrid()
{
    InvalidateDataSize();
    SetRowCount(RequiredRowCount());
    SetColCount(3 * bytesPerRow_ + 3);
    SetFixedCols(2);
    SetFixedRows(2);
    if (modifiedBytes_.Size() > DataSize()) modifiedBytes_.TruncateTo(DataSize());
    InvalidateDataSize();
    RecalcMetrics();
}

void TCustomQzHexEditor::RecalcMetrics()
{
    platform::Canvas& canvas = MeasuringCanvas();
    canvas.SetFont(Font());
    charWidth_ = canvas.TextWidth("w");
    const int32_t w = charWidth_;
    RecalcGutterWidth();
    SetColWidth(1, kGutterSpacerWidth);
    for (int32_t col = 2; col <= SeparatorColumn(); ++col)
        SetColWidth(col, col % digitCellsPerGroup_ == 1 ? 2 * w : w);
    for (int32_t col = FirstCharColumn(); col < ColCount() - 1; ++col) SetColWidth(col, w);
    SetColWidth(ColCount() - 1, 2 * w);

    rowHeight_ = canvas.TextHeight("yY") + 2;
    SetDefaultRowHeight(rowHeight_);
    SetRowHeight(1, 0);
    SetRowHeight(0, showRuler_ ? rowHeight_ + 3 : 0);
}

void TCustomQzHexEditor::RecalcGutterWidth()
{
    // The widest offset is the last row's first one.
    const auto lastRowOffset =
        static_cast<uint32_t>(RowCount() - 3) * static_cast<uint32_t>(bytesPerRow_);
    offsetFormat_.RecalcAutomaticMinimumDigits(lastRowOffset, bytesPerRow_, BytesPerColumn());
    gutterDigits_ = static_cast<int32_t>(GetOffsetText(lastRowOffset).size()) + 1;
    SetColWidth(0, gutterWidth_ == -1 ? gutterDigits_ * charWidth_ + kGutterPadding : gutterWidth_);
}

TQzHCellOffset TCustomQzHexEditor::OffsetAtCell(int32_t col, int32_t row) const
{
    TQzHCellOffset cell;
    cell.inCharPane = IsCharPaneColumn(col);
    const int32_t inRow = cell.inCharPane ? col - FirstCharColumn() : (col - 2) / 2;
    cell.offset = std::max(0, (row - 2) * bytesPerRow_ + inRow);
    return cell;
}

platform::GridCoord TCustomQzHexEditor::CellAtOffset(int32_t offset, bool inCharPane) const
{
    if (offset < 0) return {2, 2};
    const int32_t inRow = offset % bytesPerRow_;
    return {inCharPane ? FirstCharColumn() + inRow : 2 * inRow + 2, offset / bytesPerRow_ + 2};
}

int32_t TCustomQzHexEditor::OtherPaneColumn(int32_t col) const
{
    return IsCharPaneColumn(col) ? 2 * (col - FirstCharColumn()) + 2
                                 : (col - 2) / 2 + FirstCharColumn();
}

bool TCustomQzHexEditor::InCharPane() const
{
    return DataSize() > 0 && IsCharPaneColumn(Col());
}

void TCustomQzHexEditor::SetInCharPane(bool value)
{
    if (DataSize() > 0 && value != InCharPane()) MoveCurrentCell(OtherPaneColumn(Col()), Row());
}
