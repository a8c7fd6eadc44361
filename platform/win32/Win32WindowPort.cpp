// Win32WindowPort: what a control asks of its window, on an HWND.
#include "platform/win32/Win32WindowPort.h"

#include <stdexcept>

#include "platform/win32/GdiBitmap.h"

namespace platform {

// Each control gets its own port, bound to it by reference. No window exists until Open is called.
std::unique_ptr<WindowPort> NewWindowPort(Control& control)
{
    return std::make_unique<win32::Win32WindowPort>(control);
}

// Answers false whatever the port, even though each Win32WindowPort reports true from
// IsSystemWindow.
bool RecordingWindowsAreSystemWindows()
{
    return false;
}

} // namespace platform

namespace platform::win32 {

Win32WindowPort::Win32WindowPort(Control& control) : control_(control) {}

// A port destroyed while its window is open takes the window, and any caret it made, down with it.
Win32WindowPort::~Win32WindowPort()
{
    Close();
}

void Win32WindowPort::Open(NativeWindow parent)
{
    // Read before the window exists: with one, the control would ask this port.
    const Rect bounds = control_.Bounds();
    // Both scroll bars are always requested. SetScrollBar later supplies their range, page and
    // position.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL;
    style |= control_.Border() == BorderStyle::Single ? WS_BORDER : 0;
    style |= control_.Visible() ? WS_VISIBLE : 0;
    style |= control_.Enabled() ? 0 : WS_DISABLED;
    // The window procedure binds the window to this port at WM_NCCREATE.
    const HWND hwnd = ::CreateWindowExA(
        0, ControlWindowClass(), "", style, bounds.left, bounds.top, bounds.Width(),
        bounds.Height(), reinterpret_cast<HWND>(parent), nullptr, ModuleInstance(), this);
    // hwnd_ is not taken from the return value. Attach has already set it during creation, from
    // the this pointer passed as creation data.
    if (hwnd == nullptr) {
        throw std::runtime_error("Error creating window");
    }
}

void Win32WindowPort::Close()
{
    // A second Close, or a Close after WM_NCDESTROY has detached the port, does nothing because
    // hwnd_ is already null.
    if (hwnd_ == nullptr) {
        return;
    }
    // Unbound first: the messages of the destruction reach no handler of a control that may be
    // half destroyed.
    const HWND hwnd = hwnd_;
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    // Detach runs before DestroyWindow. So hwnd_ is already null while the destruction messages
    // flow, and the caret this port made is gone first.
    Detach();
    ::DestroyWindow(hwnd);
}

void Win32WindowPort::Detach()
{
    DestroyCaret();
    hwnd_ = nullptr;
}

Rect Win32WindowPort::Bounds() const
{
    // GetWindowRect returns screen coordinates. Mapping its two corners as two POINTs into the
    // parent's client space gives bounds in the same frame that SetBounds takes.
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return Rect{r.left, r.top, r.right, r.bottom};
}

void Win32WindowPort::SetBounds(const Rect& bounds)
{
    ::SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32WindowPort::ClientRect() const
{
    RECT r{};
    ::GetClientRect(hwnd_, &r);
    return Rect{r.left, r.top, r.right, r.bottom};
}

void Win32WindowPort::SetVisible(bool visible)
{
    ::ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32WindowPort::SetEnabled(bool enabled)
{
    ::EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

void Win32WindowPort::BorderChanged()
{
    // Only the WS_BORDER bit is cleared, and it is set again just for a single border, so other
    // style bits keep their values. The SWP_FRAMECHANGED call then makes the system recompute and
    // redraw the frame.
    LONG_PTR style = ::GetWindowLongPtrA(hwnd_, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
    if (control_.Border() == BorderStyle::Single) {
        style |= WS_BORDER;
    }
    ::SetWindowLongPtrA(hwnd_, GWL_STYLE, style);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32WindowPort::Focused() const
{
    return ::GetFocus() == hwnd_;
}

void Win32WindowPort::SetFocus()
{
    ::SetFocus(hwnd_);
}

// FALSE means the background is not erased, so the control's own painting covers the whole area.
void Win32WindowPort::InvalidateAll()
{
    ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32WindowPort::InvalidateRect(const Rect& rect)
{
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::InvalidateRect(hwnd_, &r, FALSE);
}

void Win32WindowPort::Update()
{
    ::UpdateWindow(hwnd_);
}

Canvas& Win32WindowPort::MeasuringCanvas()
{
    // The memory dc is made with no reference dc, and the canvas is built on it. Both then last as
    // long as the port.
    if (!measuringCanvas_) {
        measuringDc_ = std::make_unique<MemoryDc>(nullptr);
        measuringCanvas_ = std::make_unique<GdiCanvas>(measuringDc_->Get());
    }
    return *measuringCanvas_;
}

void Win32WindowPort::SetScrollBar(ScrollBarKind bar, const ScrollBarState& state)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = state.minimum;
    info.nMax = state.maximum;
    info.nPage = static_cast<UINT>(state.page);
    info.nPos = state.position;
    ::SetScrollInfo(hwnd_, bar == ScrollBarKind::Vertical ? SB_VERT : SB_HORZ, &info, TRUE);
}

void Win32WindowPort::CreateCaret(const Bitmap& bitmap)
{
    // A thread has one caret, so any earlier caret of this port is destroyed before a new one is
    // made.
    DestroyCaret();
    GdiObject<HBITMAP> shape = CreateScreenBitmap(bitmap);
    // With a bitmap and sizes of 0, the caret takes the bitmap's size. Only on success does the
    // port keep the bitmap and mark the caret as its own; on failure the bitmap is freed when
    // shape goes out of scope.
    if (::CreateCaret(hwnd_, shape.Get(), 0, 0)) {
        caretBitmap_ = std::move(shape);
        ownsCaret_ = true;
    }
}

void Win32WindowPort::DestroyCaret()
{
    // The caret belongs to the thread: destroy it only when this window made it.
    if (ownsCaret_) {
        ::DestroyCaret();
        ownsCaret_ = false;
    }
    caretBitmap_.Reset(nullptr);
}

void Win32WindowPort::ShowCaret()
{
    ::ShowCaret(hwnd_);
}

void Win32WindowPort::HideCaret()
{
    ::HideCaret(hwnd_);
}

void Win32WindowPort::SetCaretPos(Point position)
{
    // A port without a caret of its own leaves the thread's caret where it is, since it may belong
    // to another window.
    if (ownsCaret_) {
        ::SetCaretPos(position.x, position.y);
    }
}

void Win32WindowPort::SetTimer(uint32_t id, uint32_t milliseconds)
{
    ::SetTimer(hwnd_, id, milliseconds, nullptr);
}

void Win32WindowPort::KillTimer(uint32_t id)
{
    ::KillTimer(hwnd_, id);
}

void Win32WindowPort::SetCapture()
{
    ::SetCapture(hwnd_);
}

void Win32WindowPort::ReleaseCapture()
{
    // Checking first means another window's capture is never released from here.
    if (::GetCapture() == hwnd_) {
        ::ReleaseCapture();
    }
}

bool Win32WindowPort::HasCapture() const
{
    return ::GetCapture() == hwnd_;
}

Point Win32WindowPort::CursorClientPos() const
{
    POINT p{};
    ::GetCursorPos(&p);
    ::ScreenToClient(hwnd_, &p);
    return Point{p.x, p.y};
}

ShiftState Win32WindowPort::CurrentShiftState() const
{
    // GetKeyState returns a negative value when the key's high bit is set, meaning it is down as
    // of the message being handled.
    const auto down = [](int key) { return ::GetKeyState(key) < 0; };
    ShiftState shift = 0;
    shift |= down(VK_SHIFT) ? kShiftShift : 0;
    shift |= down(VK_CONTROL) ? kShiftCtrl : 0;
    shift |= down(VK_MENU) ? kShiftAlt : 0;
    shift |= down(VK_LBUTTON) ? kShiftLeftButton : 0;
    shift |= down(VK_RBUTTON) ? kShiftRightButton : 0;
    shift |= down(VK_MBUTTON) ? kShiftMiddleButton : 0;
    return shift;
}

void Win32WindowPort::PointerShapeChanged()
{
    POINT screen{};
    ::GetCursorPos(&screen);
    POINT client = screen;
    ::ScreenToClient(hwnd_, &client);
    const Rect area = ClientRect();
    // The cursor counts as over the control only when this window is the one under it and the
    // point lies in the client area. The border and scroll bars therefore keep the system's
    // cursor.
    const bool overClient =
        ::WindowFromPoint(screen) == hwnd_ && area.Contains(Point{client.x, client.y});
    // While the port holds the capture, the shape is applied even when the cursor is outside the
    // window.
    if (overClient || HasCapture()) {
        ApplyPointerShape();
    }
}

void Win32WindowPort::ApplyPointerShape() const
{
    // Only IBeam maps to the text cursor; every other shape shows the arrow.
    const bool beam = control_.Pointer() == PointerShape::IBeam;
    ::SetCursor(::LoadCursor(nullptr, beam ? IDC_IBEAM : IDC_ARROW));
}

void Win32WindowPort::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    ::PostMessageA(hwnd_, message, wParam, lParam);
}

} // namespace platform::win32
