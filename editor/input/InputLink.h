// The links of the editor's input chain. A link implements the interface of each kind of input it
// handles (keys, the mouse, the wheel) and the chain skips it for the others; what a link does not
// consume it passes to the next link of the same interface. Each handler returns true when this
// link or a later one consumed the input.
#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/ScrollBar.h"

namespace editor {

// What the chain holds; a link is one or more of the interfaces below.
class InputLink {
public:
    virtual ~InputLink() = default;
};

class KeyInput : public virtual InputLink {
public:
    // A link that consumes a key sets it to 0, as the control's key handlers do.
    virtual bool KeyDown(platform::KeyCode& key, platform::ShiftState shift);
    virtual bool KeyUp(platform::KeyCode& key, platform::ShiftState shift);
    virtual bool KeyPress(char& key);

    // The next link taking keys; null at the end of the chain. Set by editor::InputChain.
    void SetNext(KeyInput* next) { next_ = next; }

private:
    KeyInput* next_ = nullptr;
};

// Presses, moves and releases, with the grid's auto-scroll ticks that a selecting press starts and
// the scroll bars the mouse works.
class MouseInput : public virtual InputLink {
public:
    virtual bool MouseDown(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                           int32_t y);
    virtual bool MouseMove(platform::ShiftState shift, int32_t x, int32_t y);
    virtual bool MouseUp(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                         int32_t y);
    virtual bool Timer(uint32_t id);
    virtual bool Scroll(platform::ScrollBarKind bar, platform::ScrollCode code, int32_t position);

    void SetNext(MouseInput* next) { next_ = next; }

private:
    MouseInput* next_ = nullptr;
};

class WheelInput : public virtual InputLink {
public:
    virtual bool MouseWheel(platform::ShiftState shift, int32_t delta, platform::Point point);
    // One notch of the wheel, as the control splits a rotation.
    virtual bool MouseWheelDown(platform::ShiftState shift, platform::Point point);
    virtual bool MouseWheelUp(platform::ShiftState shift, platform::Point point);

    void SetNext(WheelInput* next) { next_ = next; }

private:
    WheelInput* next_ = nullptr;
};

} // namespace editor
