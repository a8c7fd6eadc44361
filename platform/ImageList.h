// A list of equally sized images drawn with a transparent colour: the bookmark icons. Built from a
// strip bitmap (a resource, or the user's) cut left to right into images of Width x Height.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"

namespace platform {

class ImageList {
public:
    // Images of width x height pixels; both at least 1.
    ImageList(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Count() const { return static_cast<int32_t>(images_.size()); }

    void Clear() { images_.clear(); }
    // Appends the images of strip, cut left to right (a last partial image is dropped); pixels of
    // the RGB value of transparentColor are transparent. Returns the number of images added.
    int32_t AddMasked(const Bitmap& strip, TColor transparentColor);
    // AddMasked of the bitmap resource of that name; false, and nothing added, without one.
    bool AddMaskedResource(std::string_view resourceName, TColor transparentColor);

    // The RGB value of pixel (x, y) of image index; nullopt where the image is transparent.
    // index, x and y must lie inside the list and the image.
    std::optional<TColor> ImagePixel(int32_t index, int32_t x, int32_t y) const;

private:
    struct Image {
        Bitmap pixels;
        // One per pixel, in the order of Bitmap::Pixels: true where the image is drawn.
        std::vector<bool> opaque;
    };

    int32_t width_;
    int32_t height_;
    std::vector<Image> images_;
};

} // namespace platform
