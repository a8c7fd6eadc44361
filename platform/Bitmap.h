// Bitmaps as plain RGB pixel buffers. A backend converts one into a system bitmap where the system
// needs it (a caret, an image blit) and owns that conversion for as long as the system uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace platform {

class Bitmap {
public:
    Bitmap() = default;
    // A width x height bitmap filled with fill; a negative size is taken as 0.
    Bitmap(int32_t width, int32_t height, TColor fill = kBlack);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }

    // The RGB value (0x00BBGGRR) at (x, y); the point must lie inside the bitmap.
    TColor Pixel(int32_t x, int32_t y) const;
    // Stores ColorToRGB of color at (x, y); a point outside the bitmap is ignored.
    void SetPixel(int32_t x, int32_t y, TColor color);
    // Fills the part of rect that lies inside the bitmap with ColorToRGB of color.
    void FillRectClipped(const Rect& rect, TColor color);
    // Changes the size, filling the whole bitmap with fill (the old pixels are dropped).
    void Reset(int32_t width, int32_t height, TColor fill = kBlack);

    // Rows from the top, each row left to right: Width() * Height() values.
    const std::vector<TColor>& Pixels() const { return pixels_; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<TColor> pixels_;
};

// The bitmap resource of that name in the module that contains this code (the plug-in's DLL),
// converted to RGB whatever its colour depth; nullopt when there is no such resource. One
// implementation per backend; the headless backend has no resources.
std::optional<Bitmap> LoadBitmapResource(std::string_view name);

} // namespace platform
