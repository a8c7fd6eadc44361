/*
 * Mouse link of the hex editor: it handles presses, moves, releases, wheel notches, the selection
 * timer and scrolling, and passes them to MouseInput or WheelInput after adjusting the points
 * through editor_.AdjustMousePoint. Between MouseDown and MouseUp it keeps
 * clickOnSelectionPending_ and buttonDownPoint_. A left press on the selection keeps the
 * selection, and a release at the same point collapses it and moves the caret there. MouseDown
 * arms dragCheck_, MouseMove starts a drag through dragStarter_ once the pointer passes the drag
 * threshold, and MouseUp disarms it.
 */
#include "editor/input/TQzHMouseSelection.h"

#include "editor/QzHexEditor.h"
#include "platform/DragThreshold.h"

using namespace platform;

namespace {

// Alt+wheel down stops here; up has no limit.
constexpr int32_t kMinFontSize = 2;

bool IsDataCell(GridCoord cell)
{
    // Rows 0-1 and columns 0-1 hold no bytes; for example {2,2} is the first data cell and {1,5}
    // is not.
    return cell.col >= 2 && cell.row >= 2;
}

} // namespace

TQzHMouseSelection::TQzHMouseSelection(TCustomQzHexEditor& editor, TQzHMouseSwitches switches)
    : editor_(editor), switches_(std::move(switches))
{
}

bool TQzHMouseSelection::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    // Every press starts with extension off and no pending click; only a single left press on a
    // data cell turns extension back on below.
    editor_.SetSelectionExtension(false);
    clickOnSelectionPending_ = false;
    const bool left = button == MouseButton::Left;
    const TQzHMousePoint at =
        left ? editor_.AdjustMousePoint(x, y) : TQzHMousePoint{{x, y}, editor_.MouseToCell(x, y)};
    // A press over the selection is kept from MouseInput, so the selection stays in place for a
    // drag or for a click released in place.
    const bool overSelection = editor_.IsMouseOverSelection();
    if (!overSelection) MouseInput::MouseDown(button, shift, at.point.x, at.point.y);
    TakeFocus();
    if (!left) return true;
    if (!overSelection) {
        if (IsDataCell(at.cell)) {
            editor_.CancelSelection(true);
            // A double-click leaves extension off; a single click turns it on, so the following
            // drag extends from this cell.
            if ((shift & kShiftDoubleClick) == 0) editor_.SetSelectionExtension(true);
        }
        return true;
    }
    buttonDownPoint_ = at.point;
    clickOnSelectionPending_ = true;
    // The drag start point keeps the raw x, y, not the adjusted point, because StartDragWhenDue
    // measures against raw coordinates too.
    if (SwitchOn(switches_.oleDragDrop) && !editor_.SelectionExtension())
        dragCheck_ = TQzHDragCheck{true, false, {x, y}};
    return true;
}

bool TQzHMouseSelection::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    Point point{x, y};
    // The point is adjusted only when the left button is the sole flag held; every other move uses
    // raw coordinates.
    if (shift == kShiftLeftButton) point = editor_.AdjustMousePoint(x, y).point;
    MouseInput::MouseMove(shift, point.x, point.y);
    // Any move away from the press point drops the pending click, so the release then keeps the
    // selection.
    if (clickOnSelectionPending_ && point != buttonDownPoint_) clickOnSelectionPending_ = false;
    UpdatePointer(shift, point);
    StartDragWhenDue(shift, {x, y});
    return true;
}

bool TQzHMouseSelection::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    const Point point = editor_.AdjustMousePoint(x, y).point;
    MouseInput::MouseUp(button, shift, point.x, point.y);
    if (clickOnSelectionPending_) {
        clickOnSelectionPending_ = false;
        editor_.CancelSelection(true);
        const GridCoord cell = editor_.MouseToCell(point.x, point.y);
        editor_.MoveCurrentCell(cell.col, cell.row);
        // The grid saw no press, so it raises no click: report the caret's new place here.
        editor_.Click();
    }
    // Every release disarms the drag check, whether or not a drag started.
    dragCheck_ = TQzHDragCheck{};
    return true;
}

void TQzHMouseSelection::TakeFocus()
{
    if (editor_.HandleAllocated() && !editor_.Focused()) editor_.SetFocus();
}

void TQzHMouseSelection::UpdatePointer(ShiftState shift, Point point)
{
    // The arrow shows only with no button or modifier held over the selection, gutter or ruler;
    // every other case shows the I-beam.
    const bool arrow = shift == 0 && (editor_.IsPointInSelection(point.x, point.y) ||
                                      editor_.IsPointInGutterOrRuler(point.x, point.y));
    editor_.SetPointer(arrow ? PointerShape::Arrow : PointerShape::IBeam);
}

void TQzHMouseSelection::StartDragWhenDue(ShiftState shift, Point point)
{
    // Every condition must hold. With dragStarter_ empty nothing starts, and the check stays armed
    // until release.
    const bool due = SwitchOn(switches_.oleDragDrop) && (shift & kShiftLeftButton) != 0 &&
                     !dragCheck_.dragging && dragCheck_.pending && editor_.IsMouseOverSelection() &&
                     !editor_.SelectionExtension() && BeyondDragThreshold(dragCheck_.start, point);
    if (due && dragStarter_) dragStarter_(dragCheck_);
}

bool TQzHMouseSelection::MouseWheelDown(ShiftState shift, Point point)
{
    // When Zoom declines, the notch goes on to ordinary wheel handling.
    return Zoom(shift, -1) || WheelInput::MouseWheelDown(shift, point);
}

bool TQzHMouseSelection::MouseWheelUp(ShiftState shift, Point point)
{
    return Zoom(shift, +1) || WheelInput::MouseWheelUp(shift, point);
}

bool TQzHMouseSelection::Zoom(ShiftState shift, int32_t step)
{
    if (!SwitchOn(switches_.zoomOnWheel)) return false;
    // Ctrl alone steps the bytes per row by one: at 16, a notch up gives 17 if that lies within
    // kMinBytesPerRow..kMaxBytesPerRow. Outside that range it returns false, so the notch scrolls
    // instead.
    if (shift == kShiftCtrl) {
        const int32_t bytesPerRow = editor_.BytesPerRow() + step;
        if (bytesPerRow < TQzHLayout::kMinBytesPerRow || bytesPerRow > TQzHLayout::kMaxBytesPerRow)
            return false;
        editor_.SetBytesPerRow(bytesPerRow);
        editor_.Invalidate();
        return true;
    }
    // Alt alone steps the font size by one point; any other modifier set declines.
    if (shift == kShiftAlt) {
        Font font = editor_.Font();
        font.size += step;
        // Only shrinking has a limit: a font configured below it still grows.
        if (step < 0 && font.size < kMinFontSize) return false;
        editor_.SetFont(font);
        return true;
    }
    return false;
}

bool TQzHMouseSelection::Timer(uint32_t id)
{
    // Other timer ids, and ticks while no selection is being made, go straight to MouseInput.
    if (id == CellGrid::kSelectingTimerId && editor_.Selecting()) {
        const Point pointer = editor_.CursorClientPos();
        const GridCoord cell = editor_.AdjustMousePoint(pointer.x, pointer.y).cell;
        // Off every cell the selection stops where it is.
        if (cell.col == -1 || cell.row == -1) return true;
    }
    return MouseInput::Timer(id);
}

bool TQzHMouseSelection::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    MouseInput::Scroll(bar, code, position);
    // After the base scroll the caret is put back on its cell, and the event always counts as
    // consumed.
    editor_.PlaceCaretOnItsCell();
    return true;
}
