// Win32WindowPort: a Control's window on Win32. The window procedure (ControlWindowProc.cpp) is
// bound to the port at WM_NCCREATE through GWLP_USERDATA and unbound at WM_NCDESTROY; it turns
// every message into a call of a typed Control handler.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/Control.h"
#include "platform/WindowPort.h"
#include "platform/win32/GdiCanvas.h"
#include "platform/win32/GdiHandles.h"

namespace platform::win32 {

class Win32WindowPort final : public WindowPort {
public:
    explicit Win32WindowPort(Control& control);
    Win32WindowPort(const Win32WindowPort&) = delete;
    Win32WindowPort& operator=(const Win32WindowPort&) = delete;
    ~Win32WindowPort() override;

    // Throws std::runtime_error when the window cannot be created.
    void Open(NativeWindow parent) override;
    void Close() override;
    NativeWindow Handle() const override { return reinterpret_cast<NativeWindow>(hwnd_); }
    bool IsSystemWindow() const override { return true; }
    Rect Bounds() const override;
    void SetBounds(const Rect& bounds) override;
    Rect ClientRect() const override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void BorderChanged() override;
    bool Focused() const override;
    void SetFocus() override;
    void InvalidateAll() override;
    void InvalidateRect(const Rect& rect) override;
    void Update() override;
    void PaintTo(NativeDeviceContext dc, Point origin) override;
    Canvas& MeasuringCanvas() override;
    void SetScrollBar(ScrollBarKind bar, const ScrollBarState& state) override;
    void CreateCaret(const Bitmap& bitmap) override;
    void DestroyCaret() override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCaretPos(Point position) override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    bool HasCapture() const override;
    Point CursorClientPos() const override;
    ShiftState CurrentShiftState() const override;
    void PointerShapeChanged() override;
    void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    // For the window procedure.

    // WM_NCCREATE: the window exists.
    void Attach(HWND hwnd) { hwnd_ = hwnd; }
    // WM_NCDESTROY, or Close: the window is going; the port lets go of it and of its caret.
    void Detach();
    Control& Owner() const { return control_; }
    // Every message between WM_NCCREATE and WM_NCDESTROY. May throw; the caller catches.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::optional<LRESULT> HandleMouseMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleKeyMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleScrollMessage(ScrollBarKind bar, WPARAM wParam);
    LRESULT HandleSetCursor(WPARAM wParam, LPARAM lParam);
    // WM_PAINT: paints the update region, through an offscreen bitmap when the control is
    // double buffered.
    void PaintUpdateRegion();
    void PaintBuffered(HDC target, const Rect& area, HRGN updateRegion);
    // WM_PRINTCLIENT: paints the whole client area into dc.
    void PrintClient(HDC dc);
    void ApplyPointerShape() const;

    Control& control_;
    HWND hwnd_ = nullptr;
    // The bitmap the system caret was created from: the system uses it until the caret is
    // destroyed, so the port keeps it until then.
    GdiObject<HBITMAP> caretBitmap_;
    bool ownsCaret_ = false;
    // Made on first use; the canvas refers to the dc, so it goes first.
    std::unique_ptr<MemoryDc> measuringDc_;
    std::unique_ptr<GdiCanvas> measuringCanvas_;
};

// The window class of controls, registered on first use.
const char* ControlWindowClass();

} // namespace platform::win32
