// Control: a window-backed control. The portable code derives from it and overrides the virtual
// handlers; the window system reaches them through the control's WindowPort (on Win32 the window
// procedure calls exactly these handlers), and tests call them directly in the same way.
//
// The control keeps its properties (bounds, visibility, colour, font...) itself, so they can be
// set before the window exists; creating the window applies them. Without a window every
// window operation does nothing and every query answers from the stored properties.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/ScrollBar.h"
#include "platform/WindowPort.h"

namespace platform {

enum class BorderStyle : uint8_t {
    None,
    // A flat one-pixel line around the client area.
    Single,
};

// A handler that the window system called and that failed: which one, and its error's text.
struct HandlerFailure {
    std::string handler;
    std::string message;
};

class Control {
public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Creates the window as a child of parent through this build's backend, then runs
    // HandleCreated. Does nothing when the window exists.
    void CreateHandle(NativeWindow parent);
    // The same through a given port (a RecordingWindow in tests), which the control then owns.
    void CreateHandle(std::unique_ptr<WindowPort> port, NativeWindow parent);
    // Runs HandleDestroying, then destroys the window; the control lives on without one. The
    // destructor destroys the window without that handler.
    void DestroyHandle();
    bool HandleAllocated() const;
    // The window, or 0 without one.
    NativeWindow Handle() const;
    // A window exists and the window system knows it (see WindowPort::IsSystemWindow).
    bool HasSystemWindow() const;

    // In the parent's client pixels.
    Rect Bounds() const;
    void SetBounds(const Rect& bounds);
    // The client area: (0, 0) to the client size, inside the border and the scroll bars.
    Rect ClientRect() const;
    int32_t ClientWidth() const { return ClientRect().Width(); }
    int32_t ClientHeight() const { return ClientRect().Height(); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A disabled control's window receives no mouse or keyboard input.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    BorderStyle Border() const { return border_; }
    void SetBorder(BorderStyle border);
    // The background colour.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const platform::Font& Font() const { return font_; }
    // Stores a different font and runs FontChanged; an equal font does nothing.
    void SetFont(const platform::Font& font);
    // The mouse pointer over the client area.
    PointerShape Pointer() const { return pointer_; }
    void SetPointer(PointerShape pointer);
    // When set, a paint draws into an offscreen bitmap that is then copied to the screen at once.
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }

    bool Focused() const;
    void SetFocus();

    void Invalidate();
    void InvalidateRect(const Rect& rect);
    // Paints the invalidated parts now.
    void Update();
    // Invalidate, then Update.
    void Repaint();
    // Draws the control with its border into dc at origin (the host's paint request).
    void PaintTo(NativeDeviceContext dc, Point origin);
    // A canvas for measuring text outside painting; select the font on it first. Valid until the
    // control is destroyed or given another port.
    Canvas& MeasuringCanvas();

    void SetScrollBar(ScrollBarKind bar, const ScrollBarState& state);

    // The system caret; see WindowPort. It belongs to the thread: create it on focus gain and
    // destroy it on focus loss.
    void CreateCaret(const Bitmap& bitmap);
    void DestroyCaret();
    void ShowCaret();
    void HideCaret();
    void SetCaretPos(Point position);

    void SetTimer(uint32_t id, uint32_t milliseconds);
    void KillTimer(uint32_t id);

    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;
    // The mouse pointer's position in client pixels; (0, 0) without a window.
    Point CursorClientPos() const;
    // The modifier keys and mouse buttons held now; none without a window.
    ShiftState CurrentShiftState() const;

    // Queues a message to this control's CustomMessage handler.
    void PostMessageToSelf(uint32_t message, uintptr_t wParam, intptr_t lParam);

    // The last handler failure that the window system's call could not hand back (its caller is
    // the system, which gets the default answer); none while no handler failed. Kept for the
    // plug-in and for tests: a failing paint or timer tells nobody else.
    const std::optional<HandlerFailure>& LastFailure() const { return lastFailure_; }
    // By the window system's side; replaces an earlier failure.
    void RecordFailure(HandlerFailure failure) { lastFailure_ = std::move(failure); }

    // Handlers. The defaults do nothing unless said.

    // After the window was created.
    virtual void HandleCreated();
    // While the window is being destroyed and still exists: from DestroyHandle, or after the
    // system's default handling of its destruction when it goes from outside (with its parent).
    virtual void HandleDestroying();
    // Draws the parts of the client area in updateRect; must cover all of them (the background is
    // not erased first). The default fills updateRect with Color().
    virtual void Paint(Canvas& canvas, const Rect& updateRect);
    // After the client area changed size.
    virtual void Resize();
    virtual void FocusGained();
    virtual void FocusLost();
    // After the font changed (SetFont).
    virtual void FontChanged();

    // A handler may change key, or set it to 0 to consume it.
    virtual void KeyDown(KeyCode& key, ShiftState shift);
    virtual void KeyUp(KeyCode& key, ShiftState shift);
    // A typed character (ANSI); a handler may change it, or set it to 0 to consume it.
    virtual void KeyPress(char& key);
    // The keys this control wants from a dialog it sits in; the default wants none.
    virtual DialogKeys WantedDialogKeys() const;

    // In client pixels; shift includes the buttons held and kShiftDoubleClick on the second press
    // of a double click.
    virtual void MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y);
    virtual void MouseMove(ShiftState shift, int32_t x, int32_t y);
    virtual void MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y);
    // A wheel rotation of delta (kWheelDelta per notch, positive away from the user) with the
    // pointer at point (client pixels). The default adds delta to what previous rotations left and
    // calls MouseWheelUp or MouseWheelDown once per whole notch. True when the rotation was used:
    // a notch handler returned true, or less than a notch stays kept for the next rotation.
    virtual bool MouseWheel(ShiftState shift, int32_t delta, Point point);
    // One notch toward (down) or away from (up) the user; true when handled.
    virtual bool MouseWheelDown(ShiftState shift, Point point);
    virtual bool MouseWheelUp(ShiftState shift, Point point);
    // Notifications that derived controls raise from their input handling.
    virtual void Click();
    virtual void DblClick();
    // The mouse capture went to another window (or was released).
    virtual void CaptureLost();

    virtual void Timer(uint32_t id);
    // position is the thumb position for ScrollCode::ThumbPosition and ThumbTrack.
    virtual void Scroll(ScrollBarKind bar, ScrollCode code, int32_t position);

    // Messages numbered 0x0400 (WM_USER) and above, including those posted by PostMessageToSelf.
    // Return true when handled, with result as the message's result; false passes the message to
    // the system's default handling.
    virtual bool CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                               intptr_t& result);

private:
    // The port, made for this build's backend on first use.
    WindowPort& Port();

    std::unique_ptr<WindowPort> port_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    BorderStyle border_ = BorderStyle::None;
    TColor color_ = SystemColor(kColorWindow);
    platform::Font font_;
    PointerShape pointer_ = PointerShape::Arrow;
    bool doubleBuffered_ = false;
    // Wheel rotation not yet worth a whole notch.
    int32_t wheelRemainder_ = 0;
    std::optional<HandlerFailure> lastFailure_;
};

} // namespace platform
