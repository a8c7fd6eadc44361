// One link of the editor's input chain. Each controller owns one concern (the editing keys,
// navigation, typing bytes, shortcuts, mouse selection, drops) and passes what it does not
// handle to the next link; the last link is the grid's own handling. Each handler returns true
// when this link or a later one consumed the input.
#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/ScrollBar.h"

class TQzHInputController {
public:
    virtual ~TQzHInputController() = default;

    // The link after this one; null at the end of the chain. Set by TQzHInputChain.
    void SetNext(TQzHInputController* next) { next_ = next; }

    // A link that consumes a key sets it to 0, as the control's key handlers do.
    virtual bool KeyDown(platform::KeyCode& key, platform::ShiftState shift);
    virtual bool KeyUp(platform::KeyCode& key, platform::ShiftState shift);
    virtual bool KeyPress(char& key);
    virtual bool MouseDown(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                           int32_t y);
    virtual bool MouseMove(platform::ShiftState shift, int32_t x, int32_t y);
    virtual bool MouseUp(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                         int32_t y);
    virtual bool MouseWheel(platform::ShiftState shift, int32_t delta, platform::Point point);
    // One notch of the wheel, as the control splits a rotation.
    virtual bool MouseWheelDown(platform::ShiftState shift, platform::Point point);
    virtual bool MouseWheelUp(platform::ShiftState shift, platform::Point point);
    virtual bool Timer(uint32_t id);
    virtual bool Scroll(platform::ScrollBarKind bar, platform::ScrollCode code, int32_t position);

private:
    TQzHInputController* next_ = nullptr;
};
