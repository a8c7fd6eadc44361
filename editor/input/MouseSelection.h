// The mouse link of the input chain: presses, moves and releases select bytes through the grid's
// selecting state; a click on the selection without moving cancels it and puts the caret on the
// clicked byte; the pointer shape follows what lies under it; the auto-scroll ticks only while the
// pointer is over a cell; the caret follows scroll-bar scrolling; the wheel zooms.
//
// Press protocol: every press clears the selection-extension flag. A left press off the selection
// goes to the grid (which focuses, moves the caret and starts selecting) and, on a data cell and
// unless it completes a double click, arms the flag so that the moves of this press extend a
// selection from the pressed byte. A left press on the selection reaches no later link: it only
// remembers its point, and makes a drag pending while dragging is switched on.
#pragma once

#include <functional>
#include <utility>

#include "editor/input/DragCheck.h"
#include "editor/input/InputLink.h"
#include "editor/input/InputModel.h"

class TCustomQzHexEditor;

namespace editor {

// What the extended editor switches on; an unset switch is off, as in the base editor.
struct MouseSwitches {
    // Ctrl+wheel changes BytesPerRow, Alt+wheel the font size.
    std::function<bool()> zoomOnWheel;
    // A press on the selection may become a drag of it.
    std::function<bool()> oleDragDrop;
};

// Starts the drag of the selection once the drag check is met, from inside the pointer-moved
// handler; it clears check.pending and keeps check.dragging set while the drag runs.
using DragStarter = std::function<void(editor::DragCheck& check)>;

class MouseSelection final : public MouseInput, public WheelInput {
public:
    // dragCheck: the editor's drag state, which outlives the link.
    MouseSelection(TCustomQzHexEditor& editor, const editor::InputModel& model,
                   editor::DragCheck& dragCheck, MouseSwitches switches = {});

    bool MouseDown(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                   int32_t y) override;
    bool MouseMove(platform::ShiftState shift, int32_t x, int32_t y) override;
    bool MouseUp(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                 int32_t y) override;
    bool MouseWheelDown(platform::ShiftState shift, platform::Point point) override;
    bool MouseWheelUp(platform::ShiftState shift, platform::Point point) override;
    bool Timer(uint32_t id) override;
    bool Scroll(platform::ScrollBarKind bar, platform::ScrollCode code, int32_t position) override;

    // The entry point of drag and drop; without a starter a pending drag never starts.
    void SetDragStarter(DragStarter starter) { dragStarter_ = std::move(starter); }
    const editor::DragCheck& DragCheck() const { return dragCheck_; }
    // The left button went down on the selection and the pointer has not moved since.
    bool ClickOnSelectionPending() const { return clickOnSelectionPending_; }

private:
    static bool SwitchOn(const std::function<bool()>& on) { return on && on(); }
    // An editor embedded in a foreign window takes the focus on any press.
    void TakeFocus();
    // Arrow over the selection, the gutter and the ruler while nothing is held; else the I-beam.
    void UpdatePointer(platform::ShiftState shift, platform::Point point);
    // point: the pointer as received, measured against the press point as received.
    void StartDragWhenDue(platform::ShiftState shift, platform::Point point);
    // One notch of zoom (step +1 or -1); false when the shift state or a limit leaves the notch
    // to the grid.
    bool Zoom(platform::ShiftState shift, int32_t step);

    TCustomQzHexEditor& editor_;
    const editor::InputModel& model_;
    MouseSwitches switches_;
    DragStarter dragStarter_;
    bool clickOnSelectionPending_ = false;
    // Where the pending click went down, after AdjustMousePoint.
    platform::Point buttonDownPoint_;
    editor::DragCheck& dragCheck_;
};

} // namespace editor
