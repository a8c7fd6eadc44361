/*
 * Acts as a chain link that hands each event to the grid's own CellGrid handlers. A key event
 * counts as handled when the grid zeroed the key. Mouse, timer and scroll events always count as
 * handled, and the wheel returns the grid's own answer.
 */
#include "editor/input/TQzHGridInput.h"

using namespace platform;

bool TQzHGridInput::KeyDown(KeyCode& key, ShiftState shift)
{
    // The qualified call runs CellGrid's version directly, with no virtual dispatch to an override
    // in the grid's class.
    grid_.CellGrid::KeyDown(key, shift);
    // A zeroed key means the grid consumed it.
    return key == 0;
}

bool TQzHGridInput::KeyPress(char& key)
{
    grid_.CellGrid::KeyPress(key);
    return key == 0;
}

bool TQzHGridInput::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    grid_.CellGrid::MouseDown(button, shift, x, y);
    return true;
}

bool TQzHGridInput::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    grid_.CellGrid::MouseMove(shift, x, y);
    return true;
}

bool TQzHGridInput::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    grid_.CellGrid::MouseUp(button, shift, x, y);
    return true;
}

bool TQzHGridInput::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    return grid_.CellGrid::MouseWheel(shift, delta, point);
}

bool TQzHGridInput::MouseWheelDown(ShiftState shift, Point point)
{
    return grid_.CellGrid::MouseWheelDown(shift, point);
}

bool TQzHGridInput::MouseWheelUp(ShiftState shift, Point point)
{
    return grid_.CellGrid::MouseWheelUp(shift, point);
}

bool TQzHGridInput::Timer(uint32_t id)
{
    grid_.CellGrid::Timer(id);
    return true;
}

bool TQzHGridInput::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    grid_.CellGrid::Scroll(bar, code, position);
    return true;
}
