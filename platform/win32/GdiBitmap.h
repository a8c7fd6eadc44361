// Conversions between the portable Bitmap and what GDI takes: 32-bit top-down DIB rows and
// device-dependent bitmaps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/win32/GdiHandles.h"

namespace platform::win32 {

// The module (DLL or program) that contains this code: owner of its window class and resources.
HINSTANCE ModuleInstance();

// A BITMAPINFO for a width x height, 32 bits per pixel, top-down DIB.
BITMAPINFO TopDownDibInfo(int32_t width, int32_t height);

// The pixels of bitmap as 32-bit DIB values (0x00RRGGBB), rows from the top.
std::vector<uint32_t> ToDibPixels(const Bitmap& bitmap);

// A bitmap compatible with the screen holding bitmap's pixels; the caller owns it.
GdiObject<HBITMAP> CreateScreenBitmap(const Bitmap& bitmap);

// A 32-bit DIB pixel (0x00RRGGBB) from an RGB value (0x00BBGGRR), and back.
constexpr uint32_t SwapRedAndBlue(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

} // namespace platform::win32
