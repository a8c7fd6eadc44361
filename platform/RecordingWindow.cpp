#include "platform/RecordingWindow.h"

#include <algorithm>

#include "platform/Control.h"

namespace platform {

namespace {

// Handles of recorded windows: distinct and non-zero, like HWNDs. One user-interface thread.
NativeWindow nextHandle = 0x10000;

} // namespace

// Stores a reference only: the control must outlive this port.
RecordingWindow::RecordingWindow(Control& control) : control_(control) {}

void RecordingWindow::Open(NativeWindow parent)
{
    // Read before the handle exists: with one, the control would ask this port for its bounds.
    bounds_ = control_.Bounds();
    visible_ = control_.Visible();
    enabled_ = control_.Enabled();
    parent_ = parent;
    // The counter is shared by all recording windows and only grows, so reopening a closed port
    // gives it a new handle.
    handle_ = nextHandle++;
}

void RecordingWindow::Close()
{
    // Calls no control handler, as the port protocol requires. Bounds, visibility, scroll bars and
    // the records survive, so a reopened port starts with the old scroll bars.
    handle_ = 0;
    focused_ = false;
    capture_ = false;
    caret_.reset();
    timers_.clear();
}

void RecordingWindow::SetBounds(const Rect& bounds)
{
    // Only a change of size runs the control's Resize; a pure move does not.
    const bool resized = bounds.Width() != bounds_.Width() || bounds.Height() != bounds_.Height();
    bounds_ = bounds;
    if (resized) {
        control_.Resize();
    }
}

Rect RecordingWindow::ClientRect() const
{
    // A single border takes kBorderWidth from each side: 100x50 bounds give {0,0,98,48}. Bounds
    // smaller than the frame give 0 rather than a negative size.
    const int32_t frame = control_.Border() == BorderStyle::Single ? 2 * kBorderWidth : 0;
    return Rect{0, 0, std::max(bounds_.Width() - frame, 0), std::max(bounds_.Height() - frame, 0)};
}

void RecordingWindow::SetFocus()
{
    if (!focused_) {
        focused_ = true;
        control_.FocusGained();
    }
}

void RecordingWindow::RemoveFocus()
{
    if (focused_) {
        focused_ = false;
        control_.FocusLost();
    }
}

void RecordingWindow::DestroyFromOutside()
{
    if (handle_ == 0) {
        return;
    }
    // The handler runs while Handle() is still non-zero, so the control can still use the port;
    // only then is it closed.
    control_.HandleDestroying();
    Close();
}

void RecordingWindow::InvalidateAll()
{
    // Records the client rectangle as it is now, not a reference to the whole client area.
    invalidations_.push_back(Invalidation{true, ClientRect()});
}

void RecordingWindow::InvalidateRect(const Rect& rect)
{
    invalidations_.push_back(Invalidation{false, rect});
}

void RecordingWindow::SetScrollBar(ScrollBarKind bar, const ScrollBarState& state)
{
    (bar == ScrollBarKind::Horizontal ? horizontalBar_ : verticalBar_) = state;
}

std::optional<ScrollBarState> RecordingWindow::ScrollBar(ScrollBarKind bar) const
{
    return bar == ScrollBarKind::Horizontal ? horizontalBar_ : verticalBar_;
}

void RecordingWindow::CreateCaret(const Bitmap& bitmap)
{
    caret_ = bitmap;
    // A new caret starts hidden with a count of 0, so it needs one ShowCaret to appear.
    caretShowCount_ = 0;
    caretCalls_.push_back(
        CaretCall{CaretCall::Kind::Create, Point{bitmap.Width(), bitmap.Height()}});
}

void RecordingWindow::DestroyCaret()
{
    caret_.reset();
    caretShowCount_ = 0;
    caretCalls_.push_back(CaretCall{CaretCall::Kind::Destroy, Point{}});
}

void RecordingWindow::ShowCaret()
{
    // As on Win32: hiding is cumulative, showing never goes beyond visible.
    if (caret_) {
        // Two hides then two shows take the count -1, -2, -1, 0, so the caret stays hidden; a
        // third show makes it 1, and a fourth keeps it at 1.
        caretShowCount_ = std::min(caretShowCount_ + 1, 1);
    }
    // The call is recorded even when no caret exists.
    caretCalls_.push_back(CaretCall{CaretCall::Kind::Show, Point{}});
}

void RecordingWindow::HideCaret()
{
    if (caret_) {
        --caretShowCount_;
    }
    caretCalls_.push_back(CaretCall{CaretCall::Kind::Hide, Point{}});
}

void RecordingWindow::SetCaretPos(Point position)
{
    caretPos_ = position;
    caretCalls_.push_back(CaretCall{CaretCall::Kind::SetPos, position});
}

void RecordingWindow::ReleaseCapture()
{
    if (capture_) {
        capture_ = false;
        control_.CaptureLost();
    }
}

void RecordingWindow::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    posted_.push_back(PostedMessage{message, wParam, lParam});
}

void RecordingWindow::DeliverPostedMessages()
{
    // A handler may post again; those wait for the next delivery.
    std::vector<PostedMessage> pending;
    // The swap empties posted_ before any handler runs, so messages a handler posts wait for the
    // next call instead of extending this loop.
    pending.swap(posted_);
    for (const PostedMessage& posted : pending) {
        intptr_t result = 0;
        // The handler's result has no caller to receive it and is dropped.
        control_.CustomMessage(posted.message, posted.wParam, posted.lParam, result);
    }
}

void RecordingWindow::ClearRecords()
{
    // Posted messages, timers and the caret are left as they are; only the invalidation and
    // caret-call records and the two counters are reset.
    invalidations_.clear();
    caretCalls_.clear();
    updates_ = 0;
    paintToCalls_ = 0;
}

} // namespace platform
