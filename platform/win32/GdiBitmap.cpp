/*
 * Converts between the program's Bitmap and GDI bitmaps through one pixel layout: 32-bit, top-down
 * rows with red and blue swapped. CreateScreenBitmap turns a Bitmap's pixels into that layout and
 * writes them into a screen-compatible bitmap. LoadBitmapResource reads a bitmap resource of this
 * module back through the same layout into a Bitmap. ModuleInstance names the module that holds
 * this code.
 */
#include "platform/win32/GdiBitmap.h"

#include <string>

namespace platform::win32 {

// The module is found from this function's own address, so it is the one containing this code. The
// unchanged reference count leaves nothing to release.
HINSTANCE ModuleInstance()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&ModuleInstance), &module);
    return module;
}

BITMAPINFO TopDownDibInfo(int32_t width, int32_t height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows top-down, so row 0 is the Bitmap's top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

std::vector<uint32_t> ToDibPixels(const Bitmap& bitmap)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(bitmap.Pixels().size());
    for (const TColor rgb : bitmap.Pixels()) {
        pixels.push_back(SwapRedAndBlue(rgb));
    }
    return pixels;
}

GdiObject<HBITMAP> CreateScreenBitmap(const Bitmap& bitmap)
{
    HDC screen = ::GetDC(nullptr);
    GdiObject<HBITMAP> result(::CreateCompatibleBitmap(screen, bitmap.Width(), bitmap.Height()));
    const BITMAPINFO info = TopDownDibInfo(bitmap.Width(), bitmap.Height());
    const std::vector<uint32_t> pixels = ToDibPixels(bitmap);
    ::SetDIBits(screen, result.Get(), 0, static_cast<UINT>(bitmap.Height()), pixels.data(), &info,
                DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return result;
}

} // namespace platform::win32

namespace platform {

std::optional<Bitmap> LoadBitmapResource(std::string_view name)
{
    using win32::GdiObject;
    const std::string resourceName(name);
    GdiObject<HBITMAP> loaded(static_cast<HBITMAP>(::LoadImageA(
        win32::ModuleInstance(), resourceName.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (loaded.Get() == nullptr) {
        return std::nullopt;
    }
    BITMAP header{};
    ::GetObjectA(loaded.Get(), sizeof(header), &header);
    BITMAPINFO info = win32::TopDownDibInfo(header.bmWidth, header.bmHeight);
    std::vector<uint32_t> pixels(static_cast<size_t>(header.bmWidth) *
                                 static_cast<size_t>(header.bmHeight));
    HDC screen = ::GetDC(nullptr);
    // GetDIBits converts the resource into the layout that info describes, whatever the resource's
    // own depth. Fewer rows than the height means failure.
    const int rows = ::GetDIBits(screen, loaded.Get(), 0, static_cast<UINT>(header.bmHeight),
                                 pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (rows != header.bmHeight) {
        return std::nullopt;
    }
    Bitmap bitmap(header.bmWidth, header.bmHeight);
    for (int32_t y = 0; y < header.bmHeight; ++y) {
        for (int32_t x = 0; x < header.bmWidth; ++x) {
            bitmap.SetPixel(
                x, y, win32::SwapRedAndBlue(pixels[static_cast<size_t>(y * header.bmWidth + x)]));
        }
    }
    return bitmap;
}

} // namespace platform
