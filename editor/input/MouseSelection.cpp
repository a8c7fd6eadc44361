/*
 * Sits in the input chain as both a mouse link and a wheel link: it handles a press, move or
 * release itself and hands it on through the MouseInput and WheelInput base calls. A press on the
 * selection is kept from the next link and recorded in clickOnSelectionPending_ and
 * buttonDownPoint_. A move off that point clears the record, and a release that still finds it
 * turns it into a caret move. The drag state in dragCheck_ belongs to the editor: a press may make
 * a drag pending, moves test it, and every release resets it.
 */
#include "editor/input/MouseSelection.h"

#include "editor/QzHexEditor.h"
#include "platform/DragThreshold.h"

using namespace platform;

namespace {

// Alt+wheel down stops here; up has no limit.
constexpr int32_t kMinFontSize = 2;

// Columns and rows 0 and 1 hold no bytes, so (2, 2) is the first data cell; a cell of -1, off the
// grid, fails as well.
bool IsDataCell(GridCoord cell)
{
    return cell.col >= 2 && cell.row >= 2;
}

} // namespace

namespace editor {

MouseSelection::MouseSelection(TCustomQzHexEditor& editor, const editor::InputModel& model,
                               editor::DragCheck& dragCheck, MouseSwitches switches)
    : editor_(editor), model_(model), switches_(std::move(switches)), dragCheck_(dragCheck)
{
}

bool MouseSelection::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    editor_.SetSelectionExtension(false);
    // Dropped on every press so that a click left over from an earlier press can never act at this
    // release.
    clickOnSelectionPending_ = false;
    const bool left = button == MouseButton::Left;
    // Only the left button gets AdjustMousePoint; other buttons go by the raw point and the grid's
    // own cell under it.
    const editor::MousePoint at = left ? editor_.AdjustMousePoint(x, y)
                                       : editor::MousePoint{{x, y}, model_.grid.MouseToCell(x, y)};
    // Asked once, before the press is passed on, so the forwarding and the branches below go by
    // the same answer.
    const bool overSelection = editor_.IsMouseOverSelection();
    if (!overSelection) MouseInput::MouseDown(button, shift, at.point.x, at.point.y);
    TakeFocus();
    if (!left) return true;
    if (!overSelection) {
        if (IsDataCell(at.cell)) {
            editor_.CancelSelection(true);
            // The second press of a double click leaves the flag cleared.
            if ((shift & kShiftDoubleClick) == 0) editor_.SetSelectionExtension(true);
        }
        return true;
    }
    buttonDownPoint_ = at.point;
    clickOnSelectionPending_ = true;
    // The drag check keeps the raw press point, which StartDragWhenDue measures against the raw
    // pointer; no drag is armed while the extension flag is set.
    if (SwitchOn(switches_.oleDragDrop) && !model_.selection.Extension())
        dragCheck_ = editor::DragCheck{true, false, {x, y}};
    return true;
}

bool MouseSelection::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    Point point{x, y};
    // Only when the left button alone is held: any modifier or other button makes shift differ,
    // and the raw point is kept.
    if (shift == kShiftLeftButton) point = editor_.AdjustMousePoint(x, y).point;
    MouseInput::MouseMove(shift, point.x, point.y);
    // Any move away from the press point, even by one pixel, turns the pending click into a plain
    // press.
    if (clickOnSelectionPending_ && point != buttonDownPoint_) clickOnSelectionPending_ = false;
    UpdatePointer(shift, point);
    StartDragWhenDue(shift, {x, y});
    return true;
}

bool MouseSelection::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    const Point point = editor_.AdjustMousePoint(x, y).point;
    MouseInput::MouseUp(button, shift, point.x, point.y);
    if (clickOnSelectionPending_) {
        clickOnSelectionPending_ = false;
        editor_.CancelSelection(true);
        const GridCoord cell = model_.grid.MouseToCell(point.x, point.y);
        // The caret goes to the cell under the adjusted release point.
        editor_.MoveCurrentCell(cell.col, cell.row);
        // The grid saw no press, so it raises no click: report the caret's new place here.
        editor_.Click();
    }
    // Reset on the release of any button, so a drag that never started does not carry over to the
    // next press.
    dragCheck_ = editor::DragCheck{};
    return true;
}

void MouseSelection::TakeFocus()
{
    // Skipped before the grid has a window handle, and when it already has the focus.
    if (model_.grid.HandleAllocated() && !model_.grid.Focused()) editor_.SetFocus();
}

void MouseSelection::UpdatePointer(ShiftState shift, Point point)
{
    const bool arrow = shift == 0 && (editor_.IsPointInSelection(point.x, point.y) ||
                                      editor_.IsPointInGutterOrRuler(point.x, point.y));
    editor_.SetPointer(arrow ? PointerShape::Arrow : PointerShape::IBeam);
}

void MouseSelection::StartDragWhenDue(ShiftState shift, Point point)
{
    // Every condition must hold; for example, with a drag pending but the pointer still within the
    // drag threshold of the press point, the move stays a plain move.
    const bool due = SwitchOn(switches_.oleDragDrop) && (shift & kShiftLeftButton) != 0 &&
                     !dragCheck_.dragging && dragCheck_.pending && editor_.IsMouseOverSelection() &&
                     !model_.selection.Extension() && BeyondDragThreshold(dragCheck_.start, point);
    if (due && dragStarter_) dragStarter_(dragCheck_);
}

bool MouseSelection::MouseWheelDown(ShiftState shift, Point point)
{
    // Zoom gets the notch first; only when it declines does the next wheel link scroll.
    return Zoom(shift, -1) || WheelInput::MouseWheelDown(shift, point);
}

bool MouseSelection::MouseWheelUp(ShiftState shift, Point point)
{
    return Zoom(shift, +1) || WheelInput::MouseWheelUp(shift, point);
}

bool MouseSelection::Zoom(ShiftState shift, int32_t step)
{
    if (!SwitchOn(switches_.zoomOnWheel)) return false;
    // An exact match: Ctrl held together with Shift or Alt falls through to the grid.
    if (shift == kShiftCtrl) {
        // With 16 bytes per row, a notch down asks for 15; a result outside the layout's range
        // returns false, and the grid scrolls instead.
        const int32_t bytesPerRow = model_.layout.BytesPerRow() + step;
        if (bytesPerRow < editor::Layout::kMinBytesPerRow ||
            bytesPerRow > editor::Layout::kMaxBytesPerRow)
            return false;
        editor_.SetBytesPerRow(bytesPerRow);
        editor_.Invalidate();
        return true;
    }
    if (shift == kShiftAlt) {
        Font font = model_.grid.Font();
        font.size += step;
        // Only shrinking has a limit: a font configured below it still grows.
        if (step < 0 && font.size < kMinFontSize) return false;
        editor_.SetFont(font);
        return true;
    }
    return false;
}

bool MouseSelection::Timer(uint32_t id)
{
    // Applies only to the selecting timer while the grid is selecting; other timers go straight to
    // the next link.
    if (id == CellGrid::kSelectingTimerId && model_.grid.Selecting()) {
        const Point pointer = model_.grid.CursorClientPos();
        const GridCoord cell = editor_.AdjustMousePoint(pointer.x, pointer.y).cell;
        // Off every cell the selection stops where it is.
        if (cell.col == -1 || cell.row == -1) return true;
    }
    return MouseInput::Timer(id);
}

bool MouseSelection::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    MouseInput::Scroll(bar, code, position);
    // Runs after the next link has scrolled, so the caret is placed against the new view; the
    // scroll always counts as handled.
    editor_.PlaceCaretOnItsCell();
    return true;
}

} // namespace editor
