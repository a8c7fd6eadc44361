// TQzHexEditorEx's drag and drop: the drop target's registration, the drop marker and its
// auto-scroll, where a drop inserts, and the drag of the selection.
#include <algorithm>
#include <memory>

#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/QzHClipboardData.h"
#include "editor/clipboard/QzHClipboardFormats.h"
#include "editor/dragdrop/QzHDropHandler.h"
#include "editor/dragdrop/QzHDropObjects.h"
#include "editor/dragdrop/QzHDropSourceRules.h"
#include "editor/input/TQzHMouseSelection.h"

using namespace platform;

namespace {

// The first data row and column of the grid.
constexpr int32_t kFirstData = 2;

// Where a drop at a client point aims: a cell, and whether it aims past the data's end.
struct DropAim {
    GridCoord cell;
    bool append = false;
};

// A drop aims at a cell in view, so that it lands where its marker shows. OLE hands the editor's
// target points on its border and scroll bars too, outside the client area, and the fixed rows
// and columns hold no bytes: such a point aims at the nearest scrolling cell in view. The grid may
// end short of the client area's right and bottom edges, and a point there lies outside every
// cell: below the last row it aims at the append position (the column under the pointer keeps
// its pane), beyond the last column at the nearest cell of its row.
DropAim DropAimAt(const TQzHexEditorEx& editor, int32_t x, int32_t y)
{
    const AxisExtents cols = editor.HorizontalExtents();
    const AxisExtents rows = editor.VerticalExtents();
    x = std::clamp(x, cols.fixedBoundary, std::max(cols.fixedBoundary, cols.clientExtent - 1));
    y = std::clamp(y, rows.fixedBoundary, std::max(rows.fixedBoundary, rows.clientExtent - 1));
    const GridCoord cell = editor.MouseToCell(x, y);
    if (cell.col >= 0) return DropAim{cell};
    const int32_t xOnCells = std::min(x, cols.gridBoundary - 1);
    if (y >= rows.gridBoundary)
        return DropAim{editor.MouseToCell(xOnCells, rows.gridBoundary - 1), true};
    return DropAim{editor.MouseToCell(xOnCells, y)};
}

} // namespace

void TQzHexEditorEx::SetOleDragDrop(bool value)
{
    if (value == oleDragDrop_) return;
    oleDragDrop_ = value;
    try {
        SetDropTargetRegistered(value);
    } catch (...) {
        oleDragDrop_ = !value;
        throw;
    }
}

void TQzHexEditorEx::SetDropTargetRegistered(bool on)
{
    dropHandler_->SetRegistered(on);
}

void TQzHexEditorEx::HandleCreated()
{
    TCustomQzHexEditor::HandleCreated();
    SetDropTargetRegistered(oleDragDrop_);
}

void TQzHexEditorEx::HandleDestroying()
{
    TCustomQzHexEditor::HandleDestroying();
    SetDropTargetRegistered(false);
}

void TQzHexEditorEx::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    TCustomQzHexEditor::MouseUp(button, shift, x, y);
    if (DropMarkerShown()) HideDropMarker();
}

bool TQzHexEditorEx::Dragging() const
{
    // The mouse link keeps the drag's state; a test may have put another link in its place.
    const auto* mouse = dynamic_cast<const TQzHMouseSelection*>(
        InputChain().Controller(TQzHInputRole::MouseSelection));
    return mouse != nullptr && mouse->DragCheck().dragging;
}

DropEffect TQzHexEditorEx::DropEffectFor(uint32_t keyState) const
{
    if (Dragging()) return (keyState & kMkControl) != 0 ? kDropEffectCopy : kDropEffectMove;
    const DropEffect effect = (keyState & kMkShift) != 0 ? kDropEffectMove : kDropEffectCopy;
    return FormatSlot(TQzHDataRoute::Drop) == kCfHDrop && effect == kDropEffectMove
               ? kDropEffectLink
               : effect;
}

bool TQzHexEditorEx::AcceptsDrop(DataObject* data)
{
    // Neither may change: a drop would be refused or would edit what the user may only view.
    if (ReadOnlyView() || NoSizeChange()) return false;
    // The effect a drop makes is DropEffectFor's; this one is not used.
    DropEffect effect = kDropEffectCopy;
    return FindAcceptedFormat(data, TQzHDataRoute::Drop, effect);
}

int32_t TQzHexEditorEx::UpdateDropPosition(int32_t x, int32_t y)
{
    const DropAim aim = DropAimAt(*this, x, y);
    const int32_t col = std::max(aim.cell.col, kFirstData);
    const int32_t row = std::max(std::min(aim.cell.row, RowCount() - 1), kFirstData);
    const TQzHCellOffset at = OffsetAtCell(col, row);
    int32_t position = aim.append ? DataSize() : std::clamp(at.offset, 0, DataSize());
    // A drop on the selection goes before it.
    if (position < DataSize() && IsSelected(position)) position = SelStart();
    ScrollForDrop(aim.cell);
    ShowDropMarker(CellAtOffset(position, at.inCharPane));
    return position;
}

void TQzHexEditorEx::ScrollForDrop(GridCoord cell)
{
    const int32_t top = TopRow();
    if (cell.row <= top && cell.row > kFirstData)
        SetTopRowClamped(top - 1);
    else if (cell.row >= top + VisibleRowCount() - 1 && cell.row < RowCount() - 1)
        SetTopRowClamped(top + 1);
    const int32_t left = LeftCol();
    if (cell.col <= left && cell.col > kFirstData)
        SetLeftColClamped(left - 1);
    else if (cell.col >= left + VisibleColCount() - 1 && cell.col < ColCount() - 1)
        SetLeftColClamped(left + 1);
}

void TQzHexEditorEx::ShowDropMarker(GridCoord cell)
{
    const std::optional<GridCoord> old = DropMarkerCell();
    if (old == cell) return;
    if (old) InvalidateCell(old->col, old->row);
    SetDropMarkerCell(cell);
    InvalidateCell(cell.col, cell.row);
}

void TQzHexEditorEx::HideDropMarker()
{
    SetDropMarkerCell(std::nullopt);
    Invalidate();
}

int32_t TQzHexEditorEx::DropPosition() const
{
    const std::optional<GridCoord> marker = DropMarkerCell();
    return marker ? OffsetAtCell(marker->col, marker->row).offset : -1;
}

bool TQzHexEditorEx::InsertDroppedBytes(std::span<const uint8_t> bytes, DropEffect effect)
{
    int32_t position = DropPosition();
    if (position < 0) return false;
    const auto size = static_cast<int32_t>(bytes.size());
    int32_t sizeBefore = DataSize();
    if (Dragging() && effect == kDropEffectMove) {
        movedWithin_ = true;
        if (SelStart() < position) position -= SelectionLength();
        DeleteSelection();
        if (DataSize() < sizeBefore) ++moveStepsRecorded_;
        sizeBefore = DataSize();
    }
    if (position < DataSize())
        InsertBuffer(bytes.data(), size, position, "Data Dropped");
    else
        AppendBuffer(bytes.data(), size, "Data Dropped");
    if (DataSize() == sizeBefore) return false;
    if (movedWithin_) ++moveStepsRecorded_;
    return true;
}

void TQzHexEditorEx::DragSelection(TQzHDragCheck& check)
{
    check.pending = false;
    check.dragging = true;
    // Always, last, also when the drag fails: the drag is over.
    struct DragEnd {
        TQzHexEditorEx& editor;
        TQzHDragCheck& check;
        ~DragEnd()
        {
            check.dragging = false;
            editor.movedWithin_ = false;
            editor.moveStepsRecorded_ = 0;
            editor.HideDropMarker();
        }
    } dragEnd{*this, check};
    const std::shared_ptr<TQzHClipboardData> data = SelectionData();
    const DataObjectRef object = NewQzHDataObject(data);
    const TQzHDropSourceRef source = NewQzHDropSource();
    // A view the user may not edit offers only a copy: a move elsewhere would delete from it.
    const DropEffect allowed = CanCut() ? kDropEffectCopy | kDropEffectMove : kDropEffectCopy;
    const DragResult result = RunDrag(object.Get(), source.get(), allowed);
    const DropEffect effect = data->EffectReported() ? data->ReportedEffect() : result.effect;
    if (result.outcome != DragOutcome::Dropped || effect != kDropEffectMove) return;
    if (!movedWithin_) {
        if (CanCut()) DeleteSelection();
    } else if (moveStepsRecorded_ == 2) {
        GroupUndoSteps(2, "Data Moved");
    }
}
