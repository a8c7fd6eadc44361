/*
 * Cuts a strip bitmap into equal images and keeps, beside each image's pixels, a row-major opaque
 * flag per pixel that ImagePixel reads at y * Width() + x.
 */
#include "platform/ImageList.h"

#include <algorithm>
#include <utility>

namespace platform {

ImageList::ImageList(int32_t width, int32_t height)
    : width_(std::max(width, 1)), height_(std::max(height, 1))
{
}

int32_t ImageList::AddMasked(const Bitmap& strip, TColor transparentColor)
{
    // A strip shorter than one image yields no images; its rows below Height() are ignored.
    if (strip.Height() < height_) {
        return 0;
    }
    // The transparent colour is compared in its ColorToRGB form.
    const TColor transparent = ColorToRGB(transparentColor);
    // Whole images only: a strip 70 wide with images 16 wide gives 4, and its last 6 columns are
    // dropped.
    const int32_t count = strip.Width() / width_;
    for (int32_t i = 0; i < count; ++i) {
        Image image{Bitmap(width_, height_), {}};
        image.opaque.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = 0; x < width_; ++x) {
                const TColor rgb = strip.Pixel(i * width_ + x, y);
                image.pixels.SetPixel(x, y, rgb);
                image.opaque.push_back(rgb != transparent);
            }
        }
        images_.push_back(std::move(image));
    }
    return count;
}

bool ImageList::AddMaskedResource(std::string_view resourceName, TColor transparentColor)
{
    const std::optional<Bitmap> strip = LoadBitmapResource(resourceName);
    if (!strip) {
        return false;
    }
    // Returns true even when the strip yields no images.
    AddMasked(*strip, transparentColor);
    return true;
}

std::optional<TColor> ImageList::ImagePixel(int32_t index, int32_t x, int32_t y) const
{
    const Image& image = images_[static_cast<size_t>(index)];
    if (!image.opaque[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                      static_cast<size_t>(x)]) {
        return std::nullopt;
    }
    return image.pixels.Pixel(x, y);
}

} // namespace platform
