/*
 * Default handling for every link of the input chain: each handler passes the event, with its
 * arguments unchanged, to the next link and returns that link's answer. A subclass overrides only
 * the events it handles and calls the base version to pass the rest on. next_ is the only state
 * the links share, so the chain's order is fixed by whoever calls SetNext.
 */
#include "editor/input/TQzHInputController.h"

using namespace platform;

bool TQzHInputController::KeyDown(KeyCode& key, ShiftState shift)
{
    // The && skips the call when no link follows, so the event counts as not consumed at the end
    // of the chain.
    return next_ != nullptr && next_->KeyDown(key, shift);
}

bool TQzHInputController::KeyUp(KeyCode& key, ShiftState shift)
{
    return next_ != nullptr && next_->KeyUp(key, shift);
}

bool TQzHInputController::KeyPress(char& key)
{
    return next_ != nullptr && next_->KeyPress(key);
}

bool TQzHInputController::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    return next_ != nullptr && next_->MouseDown(button, shift, x, y);
}

bool TQzHInputController::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    return next_ != nullptr && next_->MouseMove(shift, x, y);
}

bool TQzHInputController::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    return next_ != nullptr && next_->MouseUp(button, shift, x, y);
}

bool TQzHInputController::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    return next_ != nullptr && next_->MouseWheel(shift, delta, point);
}

bool TQzHInputController::MouseWheelDown(ShiftState shift, Point point)
{
    return next_ != nullptr && next_->MouseWheelDown(shift, point);
}

bool TQzHInputController::MouseWheelUp(ShiftState shift, Point point)
{
    return next_ != nullptr && next_->MouseWheelUp(shift, point);
}

bool TQzHInputController::Timer(uint32_t id)
{
    return next_ != nullptr && next_->Timer(id);
}

bool TQzHInputController::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    return next_ != nullptr && next_->Scroll(bar, code, position);
}
