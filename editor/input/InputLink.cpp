/*
 * Default handlers of the three link interfaces. Each one passes the input unchanged to the next
 * link of its own interface and answers that link's result. On the last link, where next_ is null,
 * it answers false, so input that no link consumes arrives back at the caller unconsumed.
 */
#include "editor/input/InputLink.h"

using namespace platform;

namespace editor {

bool KeyInput::KeyDown(KeyCode& key, ShiftState shift)
{
    // The key travels by reference, so when a later link zeroes it, every earlier link sees 0
    // after this returns. A derived handler that calls this default and then reads the key relies
    // on that.
    return next_ != nullptr && next_->KeyDown(key, shift);
}

bool KeyInput::KeyUp(KeyCode& key, ShiftState shift)
{
    return next_ != nullptr && next_->KeyUp(key, shift);
}

bool KeyInput::KeyPress(char& key)
{
    return next_ != nullptr && next_->KeyPress(key);
}

bool MouseInput::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    return next_ != nullptr && next_->MouseDown(button, shift, x, y);
}

bool MouseInput::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    return next_ != nullptr && next_->MouseMove(shift, x, y);
}

bool MouseInput::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    return next_ != nullptr && next_->MouseUp(button, shift, x, y);
}

// Timer ticks and scroll-bar events travel along the mouse chain, so only links that implement
// MouseInput see them.
bool MouseInput::Timer(uint32_t id)
{
    return next_ != nullptr && next_->Timer(id);
}

bool MouseInput::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    return next_ != nullptr && next_->Scroll(bar, code, position);
}

bool WheelInput::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    return next_ != nullptr && next_->MouseWheel(shift, delta, point);
}

bool WheelInput::MouseWheelDown(ShiftState shift, Point point)
{
    return next_ != nullptr && next_->MouseWheelDown(shift, point);
}

bool WheelInput::MouseWheelUp(ShiftState shift, Point point)
{
    return next_ != nullptr && next_->MouseWheelUp(shift, point);
}

} // namespace editor
