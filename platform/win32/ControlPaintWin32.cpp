// Painting a control's window: WM_PAINT with an offscreen buffer, WM_PRINTCLIENT, and the paint
// into a foreign device context that the host asks for.
#include "platform/win32/Win32WindowPort.h"

namespace platform::win32 {

namespace {

// BeginPaint ... EndPaint for a scope.
class PaintSession {
public:
    explicit PaintSession(HWND hwnd) : hwnd_(hwnd), dc_(::BeginPaint(hwnd, &paint_)) {}
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;
    ~PaintSession() { ::EndPaint(hwnd_, &paint_); }

    HDC Dc() const { return dc_; }
    Rect Area() const
    {
        return Rect{paint_.rcPaint.left, paint_.rcPaint.top, paint_.rcPaint.right,
                    paint_.rcPaint.bottom};
    }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

} // namespace

void Win32WindowPort::PaintUpdateRegion()
{
    // Taken before BeginPaint validates it, so that the buffer can be clipped to it as well.
    GdiObject<HRGN> updateRegion(::CreateRectRgn(0, 0, 0, 0));
    const int regionKind = ::GetUpdateRgn(hwnd_, updateRegion.Get(), FALSE);
    PaintSession session(hwnd_);
    const Rect area = session.Area();
    if (area.IsEmpty()) {
        return;
    }
    if (regionKind == NULLREGION || regionKind == ERROR) {
        ::SetRectRgn(updateRegion.Get(), area.left, area.top, area.right, area.bottom);
    }
    if (control_.DoubleBuffered()) {
        PaintBuffered(session.Dc(), area, updateRegion.Get());
    } else {
        GdiCanvas canvas(session.Dc());
        control_.Paint(canvas, area);
    }
}

void Win32WindowPort::PaintBuffered(HDC target, const Rect& area, HRGN updateRegion)
{
    MemoryDc buffer(target);
    GdiObject<HBITMAP> pixels(::CreateCompatibleBitmap(target, area.Width(), area.Height()));
    SelectedObject selected(buffer.Get(), pixels.Get());
    // The buffer's pixel (0, 0) is the area's top-left corner; the control paints in client
    // coordinates. Clip regions are in device pixels, so the update region moves with the buffer.
    ::OffsetRgn(updateRegion, -area.left, -area.top);
    ::SelectClipRgn(buffer.Get(), updateRegion);
    ::SetViewportOrgEx(buffer.Get(), -area.left, -area.top, nullptr);
    {
        GdiCanvas canvas(buffer.Get());
        control_.Paint(canvas, area);
    }
    ::BitBlt(target, area.left, area.top, area.Width(), area.Height(), buffer.Get(), area.left,
             area.top, SRCCOPY);
}

void Win32WindowPort::PrintClient(HDC dc)
{
    GdiCanvas canvas(dc);
    control_.Paint(canvas, ClientRect());
}

void Win32WindowPort::PaintTo(NativeDeviceContext dc, Point origin)
{
    const HDC target = reinterpret_cast<HDC>(dc);
    const int saved = ::SaveDC(target);
    ::OffsetViewportOrgEx(target, origin.x, origin.y, nullptr);
    // The system's default handling draws the frame and the scroll bars; Wine's draws nothing, so
    // the border is drawn here as well, in the colour the system frames it with.
    ::SendMessageA(hwnd_, WM_PRINT, reinterpret_cast<WPARAM>(target), PRF_NONCLIENT);
    RECT window{};
    ::GetWindowRect(hwnd_, &window);
    if (control_.Border() == BorderStyle::Single) {
        const RECT frame{0, 0, window.right - window.left, window.bottom - window.top};
        ::FrameRect(target, &frame, ::GetSysColorBrush(COLOR_WINDOWFRAME));
    }
    POINT clientOrigin{0, 0};
    ::ClientToScreen(hwnd_, &clientOrigin);
    ::OffsetViewportOrgEx(target, clientOrigin.x - window.left, clientOrigin.y - window.top,
                          nullptr);
    PrintClient(target);
    ::RestoreDC(target, saved);
}

} // namespace platform::win32
