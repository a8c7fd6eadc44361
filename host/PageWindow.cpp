/*
 * Creates the page window on first use: a top-level window of a private class. It then adds two
 * kinds of child windows to it through PageWindow(): plain white rectangles and shaded drag-source
 * squares. The three window classes copy one template and differ only in background brush and
 * name. All of them use DefWindowProcA, so the windows paint their background and otherwise behave
 * as default windows. PumpMessages drains the calling thread's queue without waiting.
 */
#include "host/PageWindow.h"

namespace host {
namespace {

constexpr const char* kPageClass = "BitraHostPage";
constexpr const char* kRectangleClass = "BitraHostRectangle";
constexpr const char* kDragSourceClass = "BitraHostDragSource";

void RegisterClasses()
{
    WNDCLASSA page{};
    page.lpfnWndProc = DefWindowProcA;
    page.hInstance = GetModuleHandleA(nullptr);
    page.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    page.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    page.lpszClassName = kPageClass;
    RegisterClassA(&page);

    WNDCLASSA rectangle = page;
    rectangle.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    rectangle.lpszClassName = kRectangleClass;
    RegisterClassA(&rectangle);

    WNDCLASSA dragSource = page;
    dragSource.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNSHADOW + 1);
    dragSource.lpszClassName = kDragSourceClass;
    RegisterClassA(&dragSource);
}

} // namespace

HWND PageWindow()
{
    // The static initializer runs only on the first call, so classes are registered and the window
    // created once. A null result from CreateWindowExA would be kept and returned on every later
    // call.
    static HWND page = [] {
        RegisterClasses();
        HWND window =
            CreateWindowExA(0, kPageClass, "BitraEdit host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        return window;
    }();
    return page;
}

HWND CreateRectangle(int left, int top, int width, int height)
{
    return CreateWindowExA(0, kRectangleClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, left,
                           top, width, height, PageWindow(), nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

HWND CreateDragSourceWindow(int left, int top, int size)
{
    HWND window = CreateWindowExA(0, kDragSourceClass, "", WS_CHILD | WS_VISIBLE, left, top, size,
                                  size, PageWindow(), nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return window;
}

void PumpMessages()
{
    MSG message;
    // PeekMessageA with PM_REMOVE returns false once the queue is empty, so the loop never blocks.
    // Messages posted while dispatching are taken by the same loop.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace host
