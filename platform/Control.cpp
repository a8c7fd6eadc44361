/*
 * Implements the base control, which keeps its properties in fields and forwards each change and
 * each window request to a WindowPort that Port creates on first use through NewWindowPort. Until
 * CreateHandle opens the port, setters only store their values, window requests such as
 * invalidation, caret, timer, capture and focus do nothing, and queries fall back to the stored
 * values or to zero. Opening raises HandleCreated, DestroyHandle raises HandleDestroying and then
 * closes the window, and the destructor closes it without calling any handler. The virtual
 * handlers do nothing by default, except Paint, which fills with Color(), and MouseWheel, which
 * splits wheel deltas into notches.
 */
#include "platform/Control.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The width of a BorderStyle::Single border on each side.
constexpr int32_t kSingleBorderWidth = 1;

} // namespace

Control::Control() = default;

Control::~Control()
{
    // A derived control's handlers can no longer run: only the window goes.
    if (HandleAllocated()) {
        port_->Close();
    }
}

WindowPort& Control::Port()
{
    // The port is created lazily so that MeasuringCanvas works before there is a window; later
    // calls reuse the same port.
    if (!port_) {
        port_ = NewWindowPort(*this);
    }
    return *port_;
}

void Control::CreateHandle(NativeWindow parent)
{
    // A second CreateHandle is ignored, so HandleCreated runs once for each window.
    if (HandleAllocated()) {
        return;
    }
    Port().Open(parent);
    HandleCreated();
}

void Control::CreateHandle(std::unique_ptr<WindowPort> port, NativeWindow parent)
{
    if (HandleAllocated()) {
        return;
    }
    // Any port made earlier by Port() is replaced and destroyed here.
    port_ = std::move(port);
    port_->Open(parent);
    HandleCreated();
}

void Control::DestroyHandle()
{
    if (!HandleAllocated()) {
        return;
    }
    // The window goes even when the handler fails; the handler's error then goes on to the caller.
    struct Closer {
        WindowPort& port;
        ~Closer() { port.Close(); }
    } closer{*port_};
    // HandleDestroying runs while the window still exists, because the closer fires only when this
    // function returns or throws.
    HandleDestroying();
}

bool Control::HandleAllocated() const
{
    // Every forwarding method below checks this, so calls made before CreateHandle are dropped
    // instead of reaching the port.
    return port_ && port_->Handle() != 0;
}

bool Control::HasSystemWindow() const
{
    return HandleAllocated() && port_->IsSystemWindow();
}

NativeWindow Control::Handle() const
{
    return port_ ? port_->Handle() : 0;
}

Rect Control::Bounds() const
{
    // Without a window, the bounds last set are returned.
    return HandleAllocated() ? port_->Bounds() : bounds_;
}

void Control::SetBounds(const Rect& bounds)
{
    bounds_ = bounds;
    if (HandleAllocated()) {
        port_->SetBounds(bounds);
    }
}

Rect Control::ClientRect() const
{
    if (HandleAllocated()) {
        return port_->ClientRect();
    }
    // Without a window, the client area is the stored bounds less the border: 100 x 50 with a
    // single border gives 98 x 48, and a size smaller than the border clamps to 0.
    const int32_t frame = border_ == BorderStyle::Single ? 2 * kSingleBorderWidth : 0;
    return Rect{0, 0, std::max(bounds_.Width() - frame, 0), std::max(bounds_.Height() - frame, 0)};
}

void Control::SetVisible(bool visible)
{
    visible_ = visible;
    if (HandleAllocated()) {
        port_->SetVisible(visible);
    }
}

void Control::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (HandleAllocated()) {
        port_->SetEnabled(enabled);
    }
}

void Control::SetBorder(BorderStyle border)
{
    // An unchanged value returns early here and in the setters below, so there is no border
    // change, repaint, FontChanged or pointer notification.
    if (border == border_) {
        return;
    }
    border_ = border;
    if (HandleAllocated()) {
        port_->BorderChanged();
    }
}

void Control::SetColor(TColor color)
{
    if (color == color_) {
        return;
    }
    color_ = color;
    Invalidate();
}

void Control::SetFont(const platform::Font& font)
{
    if (font == font_) {
        return;
    }
    font_ = font;
    // FontChanged is raised whether or not there is a window, unlike the port notifications.
    FontChanged();
}

void Control::SetPointer(PointerShape pointer)
{
    if (pointer == pointer_) {
        return;
    }
    pointer_ = pointer;
    if (HandleAllocated()) {
        port_->PointerShapeChanged();
    }
}

bool Control::Focused() const
{
    return HandleAllocated() && port_->Focused();
}

void Control::SetFocus()
{
    if (HandleAllocated()) {
        port_->SetFocus();
    }
}

void Control::Invalidate()
{
    if (HandleAllocated()) {
        port_->InvalidateAll();
    }
}

void Control::InvalidateRect(const Rect& rect)
{
    // An empty rectangle is not passed on to the port.
    if (HandleAllocated() && !rect.IsEmpty()) {
        port_->InvalidateRect(rect);
    }
}

void Control::Update()
{
    if (HandleAllocated()) {
        port_->Update();
    }
}

void Control::Repaint()
{
    Invalidate();
    Update();
}

void Control::PaintTo(NativeDeviceContext dc, Point origin)
{
    if (HandleAllocated() && dc != 0) {
        port_->PaintTo(dc, origin);
    }
}

Canvas& Control::MeasuringCanvas()
{
    return Port().MeasuringCanvas();
}

void Control::SetScrollBar(ScrollBarKind bar, const ScrollBarState& state)
{
    if (HandleAllocated()) {
        port_->SetScrollBar(bar, state);
    }
}

void Control::CreateCaret(const Bitmap& bitmap)
{
    if (HandleAllocated()) {
        port_->CreateCaret(bitmap);
    }
}

void Control::DestroyCaret()
{
    if (HandleAllocated()) {
        port_->DestroyCaret();
    }
}

void Control::ShowCaret()
{
    if (HandleAllocated()) {
        port_->ShowCaret();
    }
}

void Control::HideCaret()
{
    if (HandleAllocated()) {
        port_->HideCaret();
    }
}

void Control::SetCaretPos(Point position)
{
    if (HandleAllocated()) {
        port_->SetCaretPos(position);
    }
}

void Control::SetTimer(uint32_t id, uint32_t milliseconds)
{
    if (HandleAllocated()) {
        port_->SetTimer(id, milliseconds);
    }
}

void Control::KillTimer(uint32_t id)
{
    if (HandleAllocated()) {
        port_->KillTimer(id);
    }
}

void Control::SetCapture()
{
    if (HandleAllocated()) {
        port_->SetCapture();
    }
}

void Control::ReleaseCapture()
{
    if (HandleAllocated()) {
        port_->ReleaseCapture();
    }
}

bool Control::HasCapture() const
{
    return HandleAllocated() && port_->HasCapture();
}

Point Control::CursorClientPos() const
{
    // Without a window the pointer position is (0, 0), and the shift state below is 0.
    return HandleAllocated() ? port_->CursorClientPos() : Point{};
}

ShiftState Control::CurrentShiftState() const
{
    return HandleAllocated() ? port_->CurrentShiftState() : ShiftState{0};
}

void Control::PostMessageToSelf(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (HandleAllocated()) {
        port_->PostMessage(message, wParam, lParam);
    }
}

void Control::HandleCreated() {}
void Control::HandleDestroying() {}

void Control::Paint(Canvas& canvas, const Rect& updateRect)
{
    // The default paint fills only the update rectangle with the control's colour.
    canvas.SetBrushColor(color_);
    canvas.FillRect(updateRect);
}

void Control::Resize() {}
void Control::FocusGained() {}
void Control::FocusLost() {}
void Control::FontChanged() {}
void Control::KeyDown(KeyCode&, ShiftState) {}
void Control::KeyUp(KeyCode&, ShiftState) {}
void Control::KeyPress(char&) {}

DialogKeys Control::WantedDialogKeys() const
{
    return 0;
}

void Control::MouseDown(MouseButton, ShiftState, int32_t, int32_t) {}
void Control::MouseMove(ShiftState, int32_t, int32_t) {}
void Control::MouseUp(MouseButton, ShiftState, int32_t, int32_t) {}

bool Control::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    // Deltas add up across calls, so fine-grained wheel steps build whole notches: a positive
    // delta of 1.5 kWheelDelta raises one MouseWheelUp and keeps half of kWheelDelta for the next
    // call.
    wheelRemainder_ += delta;
    bool handled = false;
    while (wheelRemainder_ >= kWheelDelta) {
        wheelRemainder_ -= kWheelDelta;
        handled = MouseWheelUp(shift, point) || handled;
    }
    // A negative remainder is worked off in the same way through MouseWheelDown, with one handler
    // call for each whole notch.
    while (wheelRemainder_ <= -kWheelDelta) {
        wheelRemainder_ += kWheelDelta;
        handled = MouseWheelDown(shift, point) || handled;
    }
    // A leftover partial notch counts as handled, so the event is consumed even when no handler
    // ran or every handler declined.
    return handled || wheelRemainder_ != 0;
}

bool Control::MouseWheelDown(ShiftState, Point)
{
    // Both default notch handlers decline, leaving only a partial remainder to make MouseWheel
    // report the event as handled.
    return false;
}
bool Control::MouseWheelUp(ShiftState, Point)
{
    return false;
}
void Control::Click() {}
void Control::DblClick() {}
void Control::CaptureLost() {}
void Control::Timer(uint32_t) {}
void Control::Scroll(ScrollBarKind, ScrollCode, int32_t) {}

bool Control::CustomMessage(uint32_t, uintptr_t, intptr_t, intptr_t&)
{
    // By default no custom message is handled.
    return false;
}

} // namespace platform
