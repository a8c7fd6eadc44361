/*
 * Renders a caller's drawing into an image and saves it as a BMP file. SaveDrawing makes a memory
 * DC with a 32-bit top-down DIB section, runs the draw callback on it, flushes GDI, and hands the
 * pixel bits to WriteBmp. WriteBmp turns them into 24-bit bottom-up rows and writes the headers
 * and rows to the file.
 */
#include "host/BitmapFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace host {
namespace {

// A 24-bit BMP, rows bottom-up and padded to four bytes, from top-down 32-bit pixels.
bool WriteBmp(const std::string& file, int width, int height, const uint8_t* topDownBgrx)
{
    // Each row is padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to 16.
    const int stride = (width * 3 + 3) & ~3;
    const DWORD imageSize = static_cast<DWORD>(stride * height);
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER info{};
    fileHeader.bfType = 0x4D42; // "BM"
    fileHeader.bfOffBits = sizeof fileHeader + sizeof info;
    fileHeader.bfSize = fileHeader.bfOffBits + imageSize;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = imageSize;

    std::vector<uint8_t> rows(imageSize);
    for (int y = 0; y < height; ++y) {
        // File row y takes source row height-1-y, because BMP rows run bottom-up.
        const uint8_t* source = topDownBgrx + static_cast<size_t>(height - 1 - y) * width * 4;
        uint8_t* dest = rows.data() + static_cast<size_t>(y) * stride;
        // Copies only the three colour bytes of each four-byte pixel.
        for (int x = 0; x < width; ++x) std::memcpy(dest + x * 3, source + x * 4, 3);
    }
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(&fileHeader, sizeof fileHeader, 1, out) == 1 &&
                         std::fwrite(&info, sizeof info, 1, out) == 1 &&
                         (imageSize == 0 || std::fwrite(rows.data(), imageSize, 1, out) == 1);
    // The close result counts too, since a buffered write can fail only when it is flushed.
    return std::fclose(out) == 0 && written;
}

} // namespace

bool SaveDrawing(const std::string& file, int width, int height,
                 const std::function<void(HDC)>& draw)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, the order WriteBmp expects.
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    draw(dc);
    // Batched GDI drawing must reach the bits before they are read.
    GdiFlush();
    const bool saved =
        bits != nullptr && WriteBmp(file, width, height, static_cast<uint8_t*>(bits));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return saved;
}

} // namespace host
