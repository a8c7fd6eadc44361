// The window class of controls and its window procedure: a thunk that finds the Win32WindowPort
// bound to the window and turns each message into a typed Control handler call.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "platform/DeferredRelease.h"
#include "platform/ErrorBox.h"
#include "platform/win32/CallbackGuard.h"
#include "platform/win32/GdiBitmap.h"
#include "platform/win32/Win32WindowPort.h"

namespace platform::win32 {

namespace {

constexpr const char* kControlClassName = "BitraEditControl";

int32_t SignedLow(LPARAM value)
{
    return static_cast<int16_t>(LOWORD(value));
}
int32_t SignedHigh(LPARAM value)
{
    return static_cast<int16_t>(HIWORD(value));
}

// The modifier keys and buttons of a mouse message's wParam; Alt is not in it.
ShiftState MouseShiftState(WPARAM keys)
{
    ShiftState shift = 0;
    shift |= (keys & MK_SHIFT) != 0 ? kShiftShift : 0;
    shift |= (keys & MK_CONTROL) != 0 ? kShiftCtrl : 0;
    shift |= (keys & MK_LBUTTON) != 0 ? kShiftLeftButton : 0;
    shift |= (keys & MK_RBUTTON) != 0 ? kShiftRightButton : 0;
    shift |= (keys & MK_MBUTTON) != 0 ? kShiftMiddleButton : 0;
    shift |= ::GetKeyState(VK_MENU) < 0 ? kShiftAlt : 0;
    return shift;
}

ShiftState KeyShiftState()
{
    ShiftState shift = 0;
    shift |= ::GetKeyState(VK_SHIFT) < 0 ? kShiftShift : 0;
    shift |= ::GetKeyState(VK_CONTROL) < 0 ? kShiftCtrl : 0;
    shift |= ::GetKeyState(VK_MENU) < 0 ? kShiftAlt : 0;
    return shift;
}

std::optional<ScrollCode> ToScrollCode(WORD code)
{
    switch (code) {
    case SB_LINEUP:
        return ScrollCode::LineUp;
    case SB_LINEDOWN:
        return ScrollCode::LineDown;
    case SB_PAGEUP:
        return ScrollCode::PageUp;
    case SB_PAGEDOWN:
        return ScrollCode::PageDown;
    case SB_THUMBPOSITION:
        return ScrollCode::ThumbPosition;
    case SB_THUMBTRACK:
        return ScrollCode::ThumbTrack;
    case SB_TOP:
        return ScrollCode::Top;
    case SB_BOTTOM:
        return ScrollCode::Bottom;
    case SB_ENDSCROLL:
        return ScrollCode::EndScroll;
    default:
        return std::nullopt;
    }
}

bool IsUserInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

struct HandlerOfMessage {
    UINT message;
    const char* handler;
};

// The Control handler each message calls (HandleMessage).
constexpr HandlerOfMessage kHandlers[] = {
    {WM_PAINT, "Paint"},
    {WM_PRINTCLIENT, "Paint"},
    {WM_ERASEBKGND, "Paint"},
    {WM_SIZE, "Resize"},
    {WM_SETFOCUS, "FocusGained"},
    {WM_KILLFOCUS, "FocusLost"},
    {WM_TIMER, "Timer"},
    {WM_VSCROLL, "Scroll"},
    {WM_HSCROLL, "Scroll"},
    {WM_CAPTURECHANGED, "CaptureLost"},
    {WM_DESTROY, "HandleDestroying"},
    {WM_LBUTTONDOWN, "MouseDown"},
    {WM_LBUTTONDBLCLK, "MouseDown"},
    {WM_RBUTTONDOWN, "MouseDown"},
    {WM_RBUTTONDBLCLK, "MouseDown"},
    {WM_MBUTTONDOWN, "MouseDown"},
    {WM_MBUTTONDBLCLK, "MouseDown"},
    {WM_LBUTTONUP, "MouseUp"},
    {WM_RBUTTONUP, "MouseUp"},
    {WM_MBUTTONUP, "MouseUp"},
    {WM_MOUSEMOVE, "MouseMove"},
    {WM_MOUSEWHEEL, "MouseWheel"},
    {WM_KEYDOWN, "KeyDown"},
    {WM_SYSKEYDOWN, "KeyDown"},
    {WM_KEYUP, "KeyUp"},
    {WM_SYSKEYUP, "KeyUp"},
    {WM_CHAR, "KeyPress"},
    {WM_GETDLGCODE, "WantedDialogKeys"},
};

std::string HandlerName(UINT message)
{
    if (message >= WM_USER) return "CustomMessage";
    for (const HandlerOfMessage& known : kHandlers) {
        if (known.message == message) return known.handler;
    }
    char name[32];
    std::snprintf(name, sizeof name, "message 0x%04X", message);
    return name;
}

// Kept on the control, since the system that called gets only the default answer. Without the
// memory to keep it, the failure goes unrecorded: the window must answer all the same.
void RecordFailure(Control& control, UINT message, const char* text) noexcept
{
    AnswerOr(false, [&] {
        control.RecordFailure(HandlerFailure{HandlerName(message), text});
        return true;
    });
}

// What the user did failed (a paste of a file that cannot be read, a drag the system refused):
// the user is told, as nobody else can be. Other messages fail silently: a box while painting
// would be painted over, and would fail again, for every repaint.
void ReportInputError(HWND hwnd, UINT message, const std::exception& error)
{
    if (IsUserInput(message)) ShowErrorBox(reinterpret_cast<NativeWindow>(hwnd), error.what());
}

// The answer of the control bound to hwnd; none when the message goes to the default handling.
std::optional<LRESULT> HandleControlMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* port = static_cast<Win32WindowPort*>(
            reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(port));
        port->Attach(hwnd);
    }
    auto* port = reinterpret_cast<Win32WindowPort*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (port == nullptr) {
        return std::nullopt;
    }
    if (message == WM_NCDESTROY) {
        // Destroyed from outside (with its parent): the control lives on without a window.
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        port->Detach();
        return std::nullopt;
    }
    // Controls released while the handler runs are freed when the outermost one returns, after
    // the last use of control (a failure is recorded on it). The handler may close the port.
    HandlerScope handlerRunning;
    Control& control = port->Owner();
    try {
        return port->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        RecordFailure(control, message, error.what());
        ReportInputError(hwnd, message, error);
        return std::nullopt;
    } catch (...) {
        RecordFailure(control, message, "an unknown failure");
        return std::nullopt;
    }
}

LRESULT CALLBACK ControlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A failing handler leaves the message to the default handling, after the user was told when
    // the failure was of the user's doing; so does a failure that telling the user met in turn.
    const std::optional<LRESULT> answer = AnswerOr(std::optional<LRESULT>(), [&] {
        return HandleControlMessage(hwnd, message, wParam, lParam);
    });
    return answer ? *answer : ::DefWindowProcA(hwnd, message, wParam, lParam);
}

const char* RegisterControlClass()
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // Double clicks arrive as WM_LBUTTONDBLCLK, which the handlers see as kShiftDoubleClick.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ControlWindowProc;
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kControlClassName;
    // A class left registered by an earlier load of this module at the same address has this
    // same procedure, so ERROR_CLASS_ALREADY_EXISTS needs nothing more.
    ::RegisterClassExA(&windowClass);
    return kControlClassName;
}

} // namespace

const char* ControlWindowClass()
{
    static const char* const name = RegisterControlClass();
    return name;
}

LRESULT Win32WindowPort::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER) {
        intptr_t result = 0;
        if (control_.CustomMessage(message, wParam, lParam, result)) {
            return result;
        }
        return ::DefWindowProcA(hwnd_, message, wParam, lParam);
    }
    if (const std::optional<LRESULT> result = HandleMouseMessage(message, wParam, lParam)) {
        return *result;
    }
    if (const std::optional<LRESULT> result = HandleKeyMessage(message, wParam, lParam)) {
        return *result;
    }
    switch (message) {
    case WM_PAINT:
        PaintUpdateRegion();
        return 0;
    case WM_PRINTCLIENT:
        PrintClient(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Paint covers every pixel; erasing first would only flicker.
        return 1;
    case WM_SIZE:
        control_.Resize();
        return 0;
    case WM_SETFOCUS:
        control_.FocusGained();
        return 0;
    case WM_KILLFOCUS:
        control_.FocusLost();
        return 0;
    case WM_TIMER:
        control_.Timer(static_cast<uint32_t>(wParam));
        return 0;
    case WM_VSCROLL:
        return HandleScrollMessage(ScrollBarKind::Vertical, wParam);
    case WM_HSCROLL:
        return HandleScrollMessage(ScrollBarKind::Horizontal, wParam);
    case WM_SETCURSOR:
        return HandleSetCursor(wParam, lParam);
    case WM_CAPTURECHANGED:
        control_.CaptureLost();
        return 0;
    case WM_DESTROY: {
        // Reached only when the window goes from outside: Close unbinds the port first.
        const LRESULT result = ::DefWindowProcA(hwnd_, message, wParam, lParam);
        control_.HandleDestroying();
        return result;
    }
    default:
        return ::DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

std::optional<LRESULT> Win32WindowPort::HandleMouseMessage(UINT message, WPARAM wParam,
                                                           LPARAM lParam)
{
    const ShiftState shift = MouseShiftState(wParam);
    const int32_t x = SignedLow(lParam);
    const int32_t y = SignedHigh(lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
        const bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
        const bool right = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
        const bool doubleClick = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
                                 message == WM_MBUTTONDBLCLK;
        const MouseButton button = left    ? MouseButton::Left
                                   : right ? MouseButton::Right
                                           : MouseButton::Middle;
        control_.MouseDown(button, doubleClick ? shift | kShiftDoubleClick : shift, x, y);
        return 0;
    }
    case WM_LBUTTONUP:
        control_.MouseUp(MouseButton::Left, shift, x, y);
        return 0;
    case WM_RBUTTONUP:
        control_.MouseUp(MouseButton::Right, shift, x, y);
        return 0;
    case WM_MBUTTONUP:
        control_.MouseUp(MouseButton::Middle, shift, x, y);
        return 0;
    case WM_MOUSEMOVE:
        control_.MouseMove(shift, x, y);
        return 0;
    case WM_MOUSEWHEEL: {
        // The wheel's point is in screen pixels.
        POINT point{x, y};
        ::ScreenToClient(hwnd_, &point);
        const int32_t delta = static_cast<int16_t>(HIWORD(wParam));
        if (control_.MouseWheel(MouseShiftState(LOWORD(wParam)), delta, Point{point.x, point.y})) {
            return 0;
        }
        return ::DefWindowProcA(hwnd_, message, wParam, lParam);
    }
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> Win32WindowPort::HandleKeyMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        KeyCode key = static_cast<KeyCode>(wParam);
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
            control_.KeyDown(key, KeyShiftState());
        } else {
            control_.KeyUp(key, KeyShiftState());
        }
        // System keys not consumed keep their meaning (Alt+F4, menu keys).
        const bool system = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
        return system && key != 0 ? ::DefWindowProcA(hwnd_, message, wParam, lParam) : 0;
    }
    case WM_CHAR: {
        char character = static_cast<char>(wParam);
        control_.KeyPress(character);
        return 0;
    }
    case WM_GETDLGCODE: {
        const DialogKeys wanted = control_.WantedDialogKeys();
        LRESULT code = 0;
        code |= (wanted & kWantArrows) != 0 ? DLGC_WANTARROWS : 0;
        code |= (wanted & kWantTab) != 0 ? DLGC_WANTTAB : 0;
        code |= (wanted & kWantChars) != 0 ? DLGC_WANTCHARS : 0;
        code |= (wanted & kWantAllKeys) != 0 ? DLGC_WANTALLKEYS : 0;
        return code;
    }
    default:
        return std::nullopt;
    }
}

LRESULT Win32WindowPort::HandleScrollMessage(ScrollBarKind bar, WPARAM wParam)
{
    const std::optional<ScrollCode> code = ToScrollCode(LOWORD(wParam));
    if (!code) {
        return 0;
    }
    // The message carries 16 bits of the thumb position; the bar itself keeps all 32.
    int32_t position = HIWORD(wParam);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_TRACKPOS;
    ::GetScrollInfo(hwnd_, bar == ScrollBarKind::Vertical ? SB_VERT : SB_HORZ, &info);
    if (info.nMax > 0xFFFF) {
        position = info.nTrackPos;
    }
    control_.Scroll(bar, *code, position);
    return 0;
}

LRESULT Win32WindowPort::HandleSetCursor(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
        ApplyPointerShape();
        return TRUE;
    }
    return ::DefWindowProcA(hwnd_, WM_SETCURSOR, wParam, lParam);
}

} // namespace platform::win32
