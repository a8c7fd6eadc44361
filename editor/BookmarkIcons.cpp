/*
 * Loads the bookmark strip once at construction and cuts it into 10 x 10 images, taking the colour
 * of the strip's top-left pixel as the mask. SetStrip checks a replacement's size, compares it
 * with the current strip and recuts the images only when it differs, so strip_ and images_ always
 * change together.
 */
#include "editor/BookmarkIcons.h"

#include <utility>

#include "editor/BookmarkSet.h"
#include "editor/QzHExceptions.h"

namespace editor {
namespace {

constexpr int32_t kIconSize = 10;
// One icon per bookmark and pane.
constexpr int32_t kStripWidth = 2 * kBookmarkCount * kIconSize;
constexpr const char* kBuiltInStrip = "BOOKMARKICONS";

} // namespace

BookmarkIcons::BookmarkIcons() : strip_(BuiltInStrip()), images_(ImagesFrom(strip_)) {}

platform::Bitmap BookmarkIcons::BuiltInStrip()
{
    return platform::LoadBitmapResource(kBuiltInStrip).value_or(platform::Bitmap{});
}

platform::ImageList BookmarkIcons::ImagesFrom(const platform::Bitmap& strip)
{
    platform::ImageList images(kIconSize, kIconSize);
    if (!strip.IsEmpty()) images.AddMasked(strip, strip.Pixel(0, 0));
    return images;
}

bool BookmarkIcons::SetStrip(const platform::Bitmap* bitmap)
{
    if (bitmap != nullptr && (bitmap->Width() != kStripWidth || bitmap->Height() != kIconSize))
        throw EQzHException("Invalid bookmark bitmap (must be 10 x 200 px)");
    platform::Bitmap strip = bitmap != nullptr ? *bitmap : BuiltInStrip();
    // An identical strip, including a repeated null that reloads the same built-in strip, returns
    // false without recutting the images.
    if (strip == strip_) return false;
    strip_ = std::move(strip);
    images_ = ImagesFrom(strip_);
    return true;
}

} // namespace editor
