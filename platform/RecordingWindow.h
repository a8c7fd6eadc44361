// RecordingWindow: a WindowPort without a window system. It keeps the window's state (bounds,
// focus, timers, capture, scroll bars, caret) and records what the control asked of it, so tests
// can check invalidations and caret calls; the pointer position and the held keys are set by the
// test. Focus changes run the control's FocusGained and FocusLost as a window system would.
// The headless backend makes one for every control; tests on every build may give one to a
// control with Control::CreateHandle(port, parent).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/RecordingCanvas.h"
#include "platform/WindowPort.h"

namespace platform {

struct Invalidation {
    // The whole client area, or rect.
    bool wholeClient = false;
    Rect rect;

    friend bool operator==(const Invalidation&, const Invalidation&) = default;
};

struct CaretCall {
    enum class Kind : uint8_t { Create, Destroy, Show, Hide, SetPos };

    Kind kind = Kind::Create;
    // SetPos: the position; Create: the bitmap's size as (width, height).
    Point point;

    friend bool operator==(const CaretCall&, const CaretCall&) = default;
};

struct PostedMessage {
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;

    friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};

class RecordingWindow final : public WindowPort {
public:
    // The width of a single-line border on each side, as on Win32.
    static constexpr int32_t kBorderWidth = 1;

    explicit RecordingWindow(Control& control);

    void Open(NativeWindow parent) override;
    void Close() override;
    NativeWindow Handle() const override { return handle_; }
    bool IsSystemWindow() const override { return RecordingWindowsAreSystemWindows(); }
    Rect Bounds() const override { return bounds_; }
    void SetBounds(const Rect& bounds) override;
    // The bounds' size less the border; scroll bars take no room here.
    Rect ClientRect() const override;
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void BorderChanged() override {}
    bool Focused() const override { return focused_; }
    void SetFocus() override;
    void InvalidateAll() override;
    void InvalidateRect(const Rect& rect) override;
    void Update() override { ++updates_; }
    void PaintTo(NativeDeviceContext, Point) override { ++paintToCalls_; }
    Canvas& MeasuringCanvas() override { return measuringCanvas_; }
    void SetScrollBar(ScrollBarKind bar, const ScrollBarState& state) override;
    void CreateCaret(const Bitmap& bitmap) override;
    void DestroyCaret() override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCaretPos(Point position) override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override { timers_[id] = milliseconds; }
    void KillTimer(uint32_t id) override { timers_.erase(id); }
    void SetCapture() override { capture_ = true; }
    void ReleaseCapture() override;
    bool HasCapture() const override { return capture_; }
    Point CursorClientPos() const override { return cursor_; }
    ShiftState CurrentShiftState() const override { return shiftState_; }
    void PointerShapeChanged() override {}
    void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    // What a test sets.
    void SetCursorClientPos(Point position) { cursor_ = position; }
    void SetShiftState(ShiftState shift) { shiftState_ = shift; }
    // The focus goes elsewhere: runs the control's FocusLost when it had the focus.
    void RemoveFocus();
    // The window is destroyed from outside, as with its parent: runs the control's
    // HandleDestroying, then closes.
    void DestroyFromOutside();
    // Delivers the posted messages, in order, to the control's CustomMessage.
    void DeliverPostedMessages();

    // What a test reads.
    const std::vector<Invalidation>& Invalidations() const { return invalidations_; }
    const std::vector<CaretCall>& CaretCalls() const { return caretCalls_; }
    void ClearRecords();
    // The bitmap of the caret that exists now; nullopt when none does.
    const std::optional<Bitmap>& Caret() const { return caret_; }
    Point CaretPos() const { return caretPos_; }
    // True when the caret exists and has been shown more often than hidden.
    bool CaretVisible() const { return caret_.has_value() && caretShowCount_ > 0; }
    // The running timers: id -> interval in milliseconds.
    const std::map<uint32_t, uint32_t>& Timers() const { return timers_; }
    std::optional<ScrollBarState> ScrollBar(ScrollBarKind bar) const;
    const std::vector<PostedMessage>& PostedMessages() const { return posted_; }
    NativeWindow Parent() const { return parent_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    int32_t UpdateCount() const { return updates_; }
    int32_t PaintToCount() const { return paintToCalls_; }

private:
    Control& control_;
    NativeWindow handle_ = 0;
    NativeWindow parent_ = 0;
    Rect bounds_;
    bool visible_ = false;
    bool enabled_ = false;
    bool focused_ = false;
    bool capture_ = false;
    Point cursor_;
    ShiftState shiftState_ = 0;
    std::optional<Bitmap> caret_;
    Point caretPos_;
    int32_t caretShowCount_ = 0;
    std::map<uint32_t, uint32_t> timers_;
    std::optional<ScrollBarState> horizontalBar_;
    std::optional<ScrollBarState> verticalBar_;
    std::vector<Invalidation> invalidations_;
    std::vector<CaretCall> caretCalls_;
    std::vector<PostedMessage> posted_;
    int32_t updates_ = 0;
    int32_t paintToCalls_ = 0;
    RecordingCanvas measuringCanvas_;
};

} // namespace platform
