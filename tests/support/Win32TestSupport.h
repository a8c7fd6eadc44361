// What the Win32 tests share: a parent window for the control under test, a memory DC whose
// pixels can be read back, the clipboard's text read the plain way, and a message pump that runs
// for a while.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Color.h"
#include "platform/win32/GdiBitmap.h"

namespace win32test {

using platform::TColor;

// A 32-bit top-down DIB selected into a memory DC, white at the start.
class DibSurface {
public:
    DibSurface(int32_t width, int32_t height)
        : width_(width), height_(height), dc_(::CreateCompatibleDC(nullptr))
    {
        const BITMAPINFO info = platform::win32::TopDownDibInfo(width, height);
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                                     nullptr, 0);
        previous_ = ::SelectObject(dc_, bitmap_);
        const RECT all{0, 0, width, height};
        ::FillRect(dc_, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    ~DibSurface()
    {
        ::SelectObject(dc_, previous_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }

    HDC Dc() const { return dc_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The RGB value (0x00BBGGRR) at (x, y).
    TColor Pixel(int32_t x, int32_t y) const
    {
        ::GdiFlush();
        return platform::win32::SwapRedAndBlue(bits_[y * width_ + x] & 0xFFFFFFu);
    }

    // A 24-bit bottom-up BMP file of the surface.
    bool SaveBmp(const std::string& file) const
    {
        const int32_t rowBytes = (3 * width_ + 3) / 4 * 4;
        const uint32_t dataSize = static_cast<uint32_t>(rowBytes * height_);
        BITMAPFILEHEADER header{};
        header.bfType = 0x4D42; // "BM"
        header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
        header.bfSize = header.bfOffBits + dataSize;
        BITMAPINFOHEADER info{};
        info.biSize = sizeof(info);
        info.biWidth = width_;
        info.biHeight = height_;
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biCompression = BI_RGB;
        info.biSizeImage = dataSize;
        std::vector<char> data(dataSize);
        for (int32_t y = 0; y < height_; ++y) {
            char* row = data.data() + static_cast<ptrdiff_t>(height_ - 1 - y) * rowBytes;
            for (int32_t x = 0; x < width_; ++x) {
                const TColor rgb = Pixel(x, y);
                row[3 * x] = static_cast<char>(platform::BlueOf(rgb));
                row[3 * x + 1] = static_cast<char>(platform::GreenOf(rgb));
                row[3 * x + 2] = static_cast<char>(platform::RedOf(rgb));
            }
        }
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(&info), sizeof(info));
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        return static_cast<bool>(out);
    }

private:
    int32_t width_;
    int32_t height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint32_t* bits_ = nullptr;
};

// A visible top-level popup window of the given client-ish size, for controls to live in.
inline HWND CreateParentWindow(const char* title, int width, int height)
{
    static const char* const className = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "BitraTestParent";
        ::RegisterClassA(&windowClass);
        return windowClass.lpszClassName;
    }();
    return ::CreateWindowExA(0, className, title, WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                             nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

// The system clipboard opened for reading by this thread for a scope. Another program (the X11
// bridge under Wine) may hold it open for a moment, so opening is tried a few times.
class OpenedClipboard {
public:
    OpenedClipboard()
    {
        for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
            open_ = ::OpenClipboard(nullptr) != FALSE;
            if (!open_) {
                ::Sleep(20);
            }
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard()
    {
        if (open_) {
            ::CloseClipboard();
        }
    }

    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

// CF_TEXT read the plain way (OpenClipboard, GetClipboardData); "<...>" when there is none.
inline std::string PlainClipboardText()
{
    const OpenedClipboard clipboard;
    if (!clipboard.IsOpen()) {
        return "<clipboard not open>";
    }
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    const char* text = data == nullptr ? nullptr : static_cast<const char*>(::GlobalLock(data));
    if (text == nullptr) {
        return "<no text>";
    }
    std::string copy(text);
    ::GlobalUnlock(data);
    return copy;
}

inline void PumpMessagesFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Watches, from a thread of its own, for the first message box of this process within the wait,
// reads it as "Caption: text" and closes it with OK, so that a box opened on the test's thread
// (whose modal loop then runs there) ends as a user would end it.
class MessageBoxWatch {
public:
    explicit MessageBoxWatch(std::chrono::milliseconds wait)
        : thread_([this, wait] {
              const auto end = std::chrono::steady_clock::now() + wait;
              while (!seen_ && std::chrono::steady_clock::now() < end) {
                  ::Sleep(20);
                  const HWND box = ::FindWindowA("#32770", nullptr);
                  if (box == nullptr) continue;
                  char caption[64] = {};
                  ::GetWindowTextA(box, caption, sizeof caption);
                  char text[512] = {};
                  // The box's text is its static control with the id 0xFFFF.
                  ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                  text_ = std::string(caption) + ": " + text;
                  seen_ = true;
                  ::PostMessageA(box, WM_COMMAND, IDOK, 0);
              }
              done_ = true;
          })
    {
    }
    ~MessageBoxWatch() { thread_.join(); }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    // Pumps this thread's messages until the watch has ended; the box's text, or empty when none
    // opened.
    std::string Text()
    {
        while (!done_) PumpMessagesFor(std::chrono::milliseconds(20));
        return text_;
    }

private:
    std::atomic<bool> seen_{false};
    std::atomic<bool> done_{false};
    std::string text_;
    std::thread thread_;
};

} // namespace win32test
