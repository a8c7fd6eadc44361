#include "editor/dragdrop/DropHandler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "editor/QzHexEditor.h"
#include "editor/clipboard/ClipboardController.h"
#include "editor/clipboard/ClipboardData.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/dragdrop/DropObjects.h"
#include "editor/dragdrop/DropSourceRules.h"
#include "editor/input/DragCheck.h"
#include "platform/ErrorBox.h"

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
// its pane), beyond the last column at the nearest cell of its row. The aim serves the drop's
// position and its marker only: the auto-scroll follows the cell under the pointer itself.
DropAim DropAimAt(const TCustomQzHexEditor& editor, int32_t x, int32_t y)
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

namespace editor {

editor::DropHandler::DropHandler(TCustomQzHexEditor& editor, ClipboardController& clipboard,
                                 const DragCheck& dragState)
    : editor_(editor), clipboard_(clipboard), dragState_(dragState),
      target_(NewQzHDropTarget(*this))
{
}

DropHandler::~DropHandler()
{
    try {
        SetRegistered(false);
    } catch (...) {
        // The system keeps its lock on the target, which then outlives the handler detached.
    }
    FreeQzHDropTarget(target_);
}

void DropHandler::SetRegistered(bool on)
{
    if (on == Registered()) return;
    if (on) {
        // Without a window there is nothing to register: the window's creation registers it. A
        // window the system does not know (a test's recording window) takes no drops.
        if (!editor_.HasSystemWindow()) return;
        RegisterDropTarget(editor_.Handle(), target_);
        registeredWindow_ = editor_.Handle();
        return;
    }
    // Cleared first: a revocation that fails is not tried again on a window that has gone.
    RevokeDropTarget(std::exchange(registeredWindow_, 0), target_);
}

bool DropHandler::Accepts(DataObject* data)
{
    // Neither may change: a drop would be refused or would edit what the user may only view.
    if (editor_.ReadOnlyView() || editor_.NoSizeChange()) return false;
    // The effect a drop makes is DropEffectFor's; this one is not used.
    DropEffect effect = kDropEffectCopy;
    return clipboard_.FindAcceptedFormat(data, DataRoute::Drop, effect);
}

DropAnswer DropHandler::DragEnter(DataObject* data, uint32_t keyState, Point client,
                                  DropEffect& effect)
{
    dataAccepted_ = Accepts(data);
    if (!dataAccepted_) {
        effect = kDropEffectNone;
        return DropAnswer::Refused;
    }
    FollowPointer(keyState, client, effect);
    return DropAnswer::Ok;
}

DropAnswer DropHandler::DragOver(uint32_t keyState, Point client, DropEffect& effect)
{
    if (dataAccepted_)
        FollowPointer(keyState, client, effect);
    else
        effect = kDropEffectNone;
    return DropAnswer::Ok;
}

void DropHandler::FollowPointer(uint32_t keyState, Point client, DropEffect& effect)
{
    effect = DropEffectFor(keyState);
    UpdateDropPosition(client.x, client.y);
}

void DropHandler::DragLeave()
{
    editor_.HideDropMarker();
}

DropAnswer DropHandler::Drop(DataObject* data, uint32_t keyState, Point, DropEffect& effect)
{
    DropAnswer answer = DropAnswer::Refused;
    if (!Accepts(data)) {
        effect = kDropEffectNone;
    } else {
        effect = DropEffectFor(keyState);
        try {
            const bool inserted = InsertData(data, effect);
            answer = inserted ? DropAnswer::Ok : DropAnswer::Failed;
        } catch (const std::exception& error) {
            ShowErrorBox(editor_.Handle(), error.what());
            effect = kDropEffectNone;
            answer = DropAnswer::Failed;
        }
    }
    editor_.HideDropMarker();
    return answer;
}

int32_t DropHandler::UpdateDropPosition(int32_t x, int32_t y)
{
    const DropAim aim = DropAimAt(editor_, x, y);
    const int32_t col = std::max(aim.cell.col, kFirstData);
    const int32_t row = std::max(std::min(aim.cell.row, editor_.RowCount() - 1), kFirstData);
    const CellOffset at = editor_.OffsetAtCell(col, row);
    int32_t position =
        aim.append ? editor_.DataSize() : std::clamp(at.offset, 0, editor_.DataSize());
    // A drop on the selection goes before it.
    if (position < editor_.DataSize() && editor_.Selection().Contains(position))
        position = editor_.Selection().Start();
    ScrollForDrop(editor_.MouseToCell(x, y));
    editor_.ShowDropMarker(editor_.CellAtOffset(position, at.inCharPane));
    return position;
}

// cell is the one under the pointer, (-1, -1) outside every cell: over the ruler, the gutter or
// outside the grid a drop never scrolls; on the edge rows and columns of the data it does.
void DropHandler::ScrollForDrop(GridCoord cell)
{
    const int32_t top = editor_.TopRow();
    if (cell.row <= top && cell.row > kFirstData)
        editor_.SetTopRowClamped(top - 1);
    else if (cell.row >= top + editor_.VisibleRowCount() - 1 && cell.row < editor_.RowCount() - 1)
        editor_.SetTopRowClamped(top + 1);
    const int32_t left = editor_.LeftCol();
    if (cell.col <= left && cell.col > kFirstData)
        editor_.SetLeftColClamped(left - 1);
    else if (cell.col >= left + editor_.VisibleColCount() - 1 && cell.col < editor_.ColCount() - 1)
        editor_.SetLeftColClamped(left + 1);
}

DropEffect DropHandler::DropEffectFor(uint32_t keyState) const
{
    if (Dragging()) return (keyState & kMkControl) != 0 ? kDropEffectCopy : kDropEffectMove;
    const DropEffect effect = (keyState & kMkShift) != 0 ? kDropEffectMove : kDropEffectCopy;
    return clipboard_.FormatSlot(DataRoute::Drop) == kCfHDrop && effect == kDropEffectMove
               ? kDropEffectLink
               : effect;
}

int32_t DropHandler::DropPosition() const
{
    const std::optional<GridCoord> marker = editor_.DropMarkerCell();
    return marker ? editor_.OffsetAtCell(marker->col, marker->row).offset : -1;
}

bool DropHandler::Dragging() const
{
    return dragState_.dragging;
}

bool DropHandler::InsertData(DataObject* data, DropEffect& effect)
{
    return clipboard_.InsertFromDataObject(
        data, DataRoute::Drop, effect,
        [this](std::span<const uint8_t> bytes, DropEffect dropEffect) {
            return InsertDroppedBytes(bytes, dropEffect);
        });
}

bool DropHandler::InsertDroppedBytes(std::span<const uint8_t> bytes, DropEffect effect)
{
    int32_t position = DropPosition();
    if (position < 0) return false;
    const auto size = static_cast<int32_t>(bytes.size());
    int32_t sizeBefore = editor_.DataSize();
    if (Dragging() && effect == kDropEffectMove) {
        movedWithin_ = true;
        if (editor_.Selection().Start() < position) position -= editor_.SelectionLength();
        editor_.DeleteSelection();
        if (editor_.DataSize() < sizeBefore) ++moveStepsRecorded_;
        sizeBefore = editor_.DataSize();
    }
    if (position < editor_.DataSize())
        editor_.InsertBuffer(bytes.data(), size, position, "Data Dropped");
    else
        editor_.AppendBuffer(bytes.data(), size, "Data Dropped");
    if (editor_.DataSize() == sizeBefore) return false;
    if (movedWithin_) ++moveStepsRecorded_;
    return true;
}

void DropHandler::DragSelection(editor::DragCheck& check)
{
    check.pending = false;
    check.dragging = true;
    // Always, last, also when the drag fails: the drag is over.
    struct DragEnd {
        editor::DropHandler& handler;
        editor::DragCheck& check;
        ~DragEnd()
        {
            check.dragging = false;
            handler.movedWithin_ = false;
            handler.moveStepsRecorded_ = 0;
            handler.editor_.HideDropMarker();
        }
    } dragEnd{*this, check};
    const std::shared_ptr<ClipboardData> data = clipboard_.SelectionData();
    const DataObjectRef object = NewQzHDataObject(data);
    const DropSourceRef source = NewQzHDropSource();
    // A view the user may not edit offers only a copy: a move elsewhere would delete from it.
    const DropEffect allowed =
        clipboard_.CanCut() ? kDropEffectCopy | kDropEffectMove : kDropEffectCopy;
    const DragResult result = RunDrag(object.Get(), source.get(), allowed);
    const DropEffect effect = data->EffectReported() ? data->ReportedEffect() : result.effect;
    if (result.outcome != DragOutcome::Dropped || effect != kDropEffectMove) return;
    if (!movedWithin_) {
        if (clipboard_.CanCut()) editor_.DeleteSelection();
    } else if (moveStepsRecorded_ == 2) {
        editor_.GroupUndoSteps(2, "Data Moved");
    }
}

} // namespace editor
