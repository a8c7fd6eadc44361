// The last link of the input chain: the cell grid's own key, mouse, wheel, timer and scroll-bar
// handling (moving the current cell, the selecting state and its auto-scroll, the click report).
// It consumes what the grid acts on.
#pragma once

#include "editor/input/InputLink.h"
#include "platform/CellGrid.h"

namespace editor {

class GridInput final : public KeyInput, public MouseInput, public WheelInput {
public:
    explicit GridInput(platform::CellGrid& grid) : grid_(grid) {}

    bool KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;
    bool KeyPress(char& key) override;
    bool MouseDown(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                   int32_t y) override;
    bool MouseMove(platform::ShiftState shift, int32_t x, int32_t y) override;
    bool MouseUp(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                 int32_t y) override;
    bool MouseWheel(platform::ShiftState shift, int32_t delta, platform::Point point) override;
    bool MouseWheelDown(platform::ShiftState shift, platform::Point point) override;
    bool MouseWheelUp(platform::ShiftState shift, platform::Point point) override;
    bool Timer(uint32_t id) override;
    bool Scroll(platform::ScrollBarKind bar, platform::ScrollCode code, int32_t position) override;

private:
    // The grid's handlers by qualified call, so that a control deriving from the grid and
    // routing its handlers through the chain does not re-enter it.
    platform::CellGrid& grid_;
};

} // namespace editor
