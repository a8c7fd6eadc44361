// TCustomQzHexEditor: the layout properties, the grid's column widths, row heights and row count
// from its editor::Layout, the caret pane, and the offset text of the gutter.
#include "editor/QzHexEditor.h"

#include <algorithm>

void TCustomQzHexEditor::SetBytesPerRow(int32_t value)
{
    if (value == layout_.BytesPerRow()) return;
    // The selection, the caret's offset and pane, and whether the caret sits on a byte's second
    // hex digit are read before the layout changes, because OffsetAtCell and CellAtOffset use the
    // current bytes per row.
    const editor::Selection kept = selection_;
    editor::CellOffset caret = OffsetAtCell(Col(), Row());
    // This compares the caret column with the byte's first cell. For example, a caret on the right
    // digit of a byte is one column past it, so this is true.
    const bool onSecondDigit = Col() != CellAtOffset(caret.offset, caret.inCharPane).col;

    // A rejected value raises before the grid or the caret change.
    layout_.SetBytesPerRow(value); // raises before anything is stored
    RecalcGrid();

    // An offset past the last byte, such as the append position in insert mode, is pulled back to
    // the last byte.
    caret.offset = std::min(caret.offset, DataSize() - 1);
    platform::GridCoord target = CellAtOffset(caret.offset, caret.inCharPane);
    // The caret goes back to the second digit if it was there before.
    if (onSecondDigit) ++target.col;
    MoveCurrentCell(target.col, target.row);
    // The saved offsets are stored again; Store receives DataSize for the new layout.
    StoreSelection(kept.Anchor(), kept.Start(), kept.End());
}

void TCustomQzHexEditor::SetBytesPerColumn(int32_t value)
{
    if (value == layout_.BytesPerColumn()) return;
    // Only the column widths depend on bytes per column, so the row count is not recalculated.
    layout_.SetBytesPerColumn(value); // raises before anything is stored
    RecalcMetrics();
    Invalidate();
}

void TCustomQzHexEditor::SetGutterWidth(int32_t value)
{
    if (value == layout_.GutterWidth()) return;
    layout_.SetGutterWidth(value);
    RecalcGutterWidth();
    Invalidate();
}

void TCustomQzHexEditor::SetShowRuler(bool value)
{
    if (value == layout_.ShowRuler()) return;
    layout_.SetShowRuler(value);
    // RecalcMetrics sets row 0's height from the layout, which shows or hides the ruler.
    RecalcMetrics();
}

void TCustomQzHexEditor::SetHexLowerCase(bool value)
{
    if (value == layout_.HexLowerCase()) return;
    layout_.SetHexLowerCase(value);
    Invalidate();
}

void TCustomQzHexEditor::SetOffsetFormat(const std::string& text)
{
    if (text == offsetFormat_.FormatText()) return;
    // Parse raises on bad text before the assignment, so the old format stays. The gutter is then
    // widened or narrowed for the new digit count.
    offsetFormat_ = TOffsetFormatRecord::Parse(text); // raises before anything is stored
    RecalcGutterWidth();
    Invalidate();
}

std::string TCustomQzHexEditor::GetOffsetText(uint32_t offset) const
{
    return ::GetOffsetText(offsetFormat_, offset, BytesPerRow(), BytesPerColumn(), HexLowerCase());
}

std::string TCustomQzHexEditor::GetPositionText(uint32_t offset) const
{
    return ::GetPositionText(offsetFormat_, offset, BytesPerRow(), BytesPerColumn(),
                             HexLowerCase());
}

void TCustomQzHexEditor::RecalcGrid()
{
    // The row count depends on insert mode as well as size, for the append position's row.
    SetRowCount(layout_.RequiredRowCount(DataSize(), InsertMode()));
    SetColCount(layout_.ColumnCount());
    // Two fixed columns and two fixed rows hold the gutter, the ruler and their spacers.
    SetFixedCols(2);
    SetFixedRows(2);
    // Marks past the new data size are cut.
    document_.CutMarks(DataSize());
    RecalcMetrics();
}

void TCustomQzHexEditor::RecalcMetrics()
{
    platform::Canvas& canvas = MeasuringCanvas();
    canvas.SetFont(Font());
    // The character width is measured from "w"; the row height is the height of "yY" plus 2
    // pixels.
    layout_.SetMetrics(canvas.TextWidth("w"), canvas.TextHeight("yY") + 2);
    RecalcGutterWidth();
    // Column 0 is left out here because RecalcGutterWidth has just set it.
    for (int32_t col = 1; col < layout_.ColumnCount(); ++col)
        SetColWidth(col, layout_.ColumnWidth(col));
    SetDefaultRowHeight(layout_.RowHeight());
    // Row 1 is the ruler's spacer and is kept at zero height; row 0 gets the ruler's height from
    // the layout.
    SetRowHeight(1, 0);
    SetRowHeight(0, layout_.RulerRowHeight());
}

void TCustomQzHexEditor::RecalcGutterWidth()
{
    // The widest offset is the last row's first one.
    const uint32_t lastRowOffset = layout_.RowStartOffset(RowCount() - 1);
    offsetFormat_.RecalcAutomaticMinimumDigits(lastRowOffset, BytesPerRow(), BytesPerColumn());
    // The gutter gets one digit more than the widest offset's text. For example, a 6-character
    // offset text gives 7 digits.
    layout_.SetGutterDigits(static_cast<int32_t>(GetOffsetText(lastRowOffset).size()) + 1);
    SetColWidth(0, layout_.ColumnWidth(0));
}

editor::CellOffset TCustomQzHexEditor::OffsetAtCell(int32_t col, int32_t row) const
{
    return layout_.OffsetAtCell(col, row);
}

platform::GridCoord TCustomQzHexEditor::CellAtOffset(int32_t offset, bool inCharPane) const
{
    return layout_.CellAtOffset(offset, inCharPane);
}

int32_t TCustomQzHexEditor::OtherPaneColumn(int32_t col) const
{
    return layout_.OtherPaneColumn(col);
}

void TCustomQzHexEditor::SetInCharPane(bool value)
{
    // With no data, or when the caret is already in the requested pane, nothing moves. Otherwise
    // the caret moves to the other pane's column for the same byte in the same row.
    if (DataSize() > 0 && value != InCharPane()) MoveCurrentCell(OtherPaneColumn(Col()), Row());
}
