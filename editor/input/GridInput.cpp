/*
 * Sends each kind of input straight to the cell grid's own handler and never passes it on.
 * Presses, moves, releases, timer ticks and scroll-bar events always count as consumed, whatever
 * the grid did with them.
 */
#include "editor/input/GridInput.h"

using namespace platform;

namespace editor {

bool GridInput::KeyDown(KeyCode& key, ShiftState shift)
{
    // Consumption is read from the key after the call: a key the grid set to 0 answers true, and a
    // key it left nonzero answers false.
    grid_.CellGrid::KeyDown(key, shift);
    return key == 0;
}

bool GridInput::KeyPress(char& key)
{
    // The same rule holds for typed characters: only one the grid zeroed counts as consumed.
    grid_.CellGrid::KeyPress(key);
    return key == 0;
}

bool GridInput::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    grid_.CellGrid::MouseDown(button, shift, x, y);
    return true;
}

bool GridInput::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    grid_.CellGrid::MouseMove(shift, x, y);
    return true;
}

bool GridInput::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    grid_.CellGrid::MouseUp(button, shift, x, y);
    return true;
}

bool GridInput::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    // The wheel handlers answer the grid's own result, so a rotation the grid does not act on
    // reaches the caller unconsumed.
    return grid_.CellGrid::MouseWheel(shift, delta, point);
}

bool GridInput::MouseWheelDown(ShiftState shift, Point point)
{
    return grid_.CellGrid::MouseWheelDown(shift, point);
}

bool GridInput::MouseWheelUp(ShiftState shift, Point point)
{
    return grid_.CellGrid::MouseWheelUp(shift, point);
}

bool GridInput::Timer(uint32_t id)
{
    grid_.CellGrid::Timer(id);
    return true;
}

bool GridInput::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    grid_.CellGrid::Scroll(bar, code, position);
    return true;
}

} // namespace editor
