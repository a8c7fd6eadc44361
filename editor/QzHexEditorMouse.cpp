// TCustomQzHexEditor: what the mouse handling asks of a client point. The handlers themselves are
// the input chain's mouse selection link (editor/input/MouseSelection).
#include "editor/QzHexEditor.h"

editor::MousePoint TCustomQzHexEditor::AdjustMousePoint(int32_t x, int32_t y) const
{
    editor::MousePoint result{{x, y}, MouseToCell(x, y)};
    const int32_t perRow = BytesPerRow(), w = layout_.CharWidth();
    // Data rows only: the ruler's part of the last column holds no byte to move past.
    if (!InsertMode() || result.cell.col != Layout().LastColumn() || result.cell.row < 2)
        return result;
    if (x - CellRect(result.cell.col, result.cell.row).left <= w) return result;
    result.point = {x - w * perRow, y + layout_.RowHeight()};
    result.cell = {result.cell.col - perRow, result.cell.row + 1};
    return result;
}

bool TCustomQzHexEditor::IsPointInSelection(int32_t x, int32_t y) const
{
    if (!HasSelection() || DataSize() == 0) return false;
    const platform::GridCoord cell = MouseToCell(x, y);
    // The gutter, the ruler and their spacers show no byte, whatever offset their cells map to.
    if (cell.col < 2 || cell.row < 2) return false;
    const int32_t offset = OffsetAtCell(cell.col, cell.row).offset;
    return offset < DataSize() && selection_.Contains(offset);
}

bool TCustomQzHexEditor::IsMouseOverSelection() const
{
    const platform::Point pointer = CursorClientPos();
    return IsPointInSelection(pointer.x, pointer.y);
}

bool TCustomQzHexEditor::IsPointInGutterOrRuler(int32_t x, int32_t y) const
{
    const platform::GridCoord cell = MouseToCell(x, y);
    return cell.col == 0 || cell.row == 0;
}
