#include "editor/input/TQzHInputController.h"

using namespace platform;

bool TQzHInputController::KeyDown(KeyCode& key, ShiftState shift)
{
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
