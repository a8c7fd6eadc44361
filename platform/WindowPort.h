// The seam between a Control and the window system: everything a control asks of its window. The
// win32 backend implements it on an HWND; RecordingWindow implements it without one (the headless
// backend, and tests on every build). A Control owns its port; the port refers back to the control
// (to read its properties and call its handlers) and never outlives it.
//
// Protocol: MeasuringCanvas may be called at any time. Otherwise Control calls Open once, then the
// other methods only while Handle() is not 0, then Close; a closed port may be opened again. A
// port never calls the control's handlers from Close or after it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/ScrollBar.h"

namespace platform {

class Control;

// A window handle in portable code: an HWND on Win32, an opaque non-zero id elsewhere; 0 for none.
using NativeWindow = uintptr_t;
// A device context handle, an HDC on Win32.
using NativeDeviceContext = uintptr_t;

enum class PointerShape : uint8_t { Arrow, IBeam };

class WindowPort {
public:
    virtual ~WindowPort() = default;

    // Creates the window as a child of parent with the control's bounds, visibility, enabled
    // state and border. The control's handlers may run before Open returns.
    virtual void Open(NativeWindow parent) = 0;
    // Destroys the window without calling the control's handlers.
    virtual void Close() = 0;
    // The window, or 0 when it is not open or was destroyed from outside.
    virtual NativeWindow Handle() const = 0;
    // True when Handle is a window of this build's window system, which the system's services
    // (drag and drop) know; a recording window in a Win32 build is none.
    virtual bool IsSystemWindow() const = 0;

    // The window's rectangle in its parent's client pixels, and its client area.
    virtual Rect Bounds() const = 0;
    virtual void SetBounds(const Rect& bounds) = 0;
    virtual Rect ClientRect() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Applies the control's border style to the open window.
    virtual void BorderChanged() = 0;

    virtual bool Focused() const = 0;
    virtual void SetFocus() = 0;

    // Marks the whole client area, or rect, for painting; the paint comes later.
    virtual void InvalidateAll() = 0;
    virtual void InvalidateRect(const Rect& rect) = 0;
    // Paints what is marked, now.
    virtual void Update() = 0;
    // Draws the window, its border included, into dc with its top-left corner at origin.
    virtual void PaintTo(NativeDeviceContext dc, Point origin) = 0;
    // A canvas for measuring text outside painting; valid as long as the port.
    virtual Canvas& MeasuringCanvas() = 0;

    virtual void SetScrollBar(ScrollBarKind bar, const ScrollBarState& state) = 0;

    // The system caret, shaped by bitmap: its white pixels invert the screen, black ones leave
    // it. The port keeps what the system needs of the bitmap until the caret is destroyed.
    virtual void CreateCaret(const Bitmap& bitmap) = 0;
    virtual void DestroyCaret() = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;
    virtual void SetCaretPos(Point position) = 0;

    // Starts, or restarts, timer id; the control's Timer handler receives it.
    virtual void SetTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uint32_t id) = 0;

    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual bool HasCapture() const = 0;
    // The mouse pointer's position in client pixels (also outside the client area).
    virtual Point CursorClientPos() const = 0;
    // The modifier keys and mouse buttons held now.
    virtual ShiftState CurrentShiftState() const = 0;
    // Shows the control's pointer shape now when the pointer is over the client area.
    virtual void PointerShapeChanged() = 0;

    // Queues message for the control's CustomMessage handler.
    virtual void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

// A port of this build's backend for control, not yet open.
std::unique_ptr<WindowPort> NewWindowPort(Control& control);

// True where the backend's windows are recording windows (the headless backend).
bool RecordingWindowsAreSystemWindows();

} // namespace platform
