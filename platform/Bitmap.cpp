/*
 * Stores a bitmap as one row-major vector of width_ * height_ RGB values, where pixel (x, y) sits
 * at index y * width + x. Reset is the one place that sizes the buffer, and the constructor goes
 * through it. SetPixel, FillRectClipped and Reset store colours through ColorToRGB. SetPixel and
 * FillRectClipped clip to the bitmap, while Pixel does no bounds check.
 */
#include "platform/Bitmap.h"

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int32_t width, int32_t height, TColor fill)
{
    Reset(width, height, fill);
}

TColor Bitmap::Pixel(int32_t x, int32_t y) const
{
    // The index is computed in size_t, so width * height cannot overflow int32_t on a large
    // bitmap.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Bitmap::SetPixel(int32_t x, int32_t y, TColor color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        ColorToRGB(color);
}

void Bitmap::FillRectClipped(const Rect& rect, TColor color)
{
    const Rect area = rect.Intersection(Rect{0, 0, width_, height_});
    const TColor rgb = ColorToRGB(color);
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const auto rowStart = pixels_.begin() + static_cast<ptrdiff_t>(y) * width_;
        std::fill(rowStart + area.left, rowStart + area.right, rgb);
    }
}

void Bitmap::Reset(int32_t width, int32_t height, TColor fill)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), ColorToRGB(fill));
}

} // namespace platform
