// TCustomQzHexEditor: the bookmark icons that the gutter shows, cut from BookmarkBitmap.
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"

#include <utility>

namespace {

// Each icon is a 10 by 10 pixel square.
constexpr int32_t kIconSize = 10;
// One icon per bookmark and pane.
constexpr int32_t kStripWidth = 2 * TCustomQzHexEditor::kBookmarkCount * kIconSize;
constexpr const char* kBuiltInStrip = "BOOKMARKICONS";

} // namespace

platform::Bitmap TCustomQzHexEditor::BuiltInBookmarkBitmap()
{
    // A missing resource gives an empty bitmap rather than an error.
    return platform::LoadBitmapResource(kBuiltInStrip).value_or(platform::Bitmap{});
}

platform::ImageList TCustomQzHexEditor::BookmarkIconsFrom(const platform::Bitmap& strip)
{
    platform::ImageList icons(kIconSize, kIconSize);
    // The strip's top-left pixel is taken as its transparent colour. An empty strip leaves the
    // image list empty, so no icons are drawn.
    if (!strip.IsEmpty()) icons.AddMasked(strip, strip.Pixel(0, 0));
    return icons;
}

void TCustomQzHexEditor::SetBookmarkBitmap(const platform::Bitmap* bitmap)
{
    // The size check happens before anything is stored, so a wrong bitmap leaves the current icons
    // in place. Null means the built-in strip.
    if (bitmap != nullptr && (bitmap->Width() != kStripWidth || bitmap->Height() != kIconSize))
        throw EQzHException("Invalid bookmark bitmap (must be 10 x 200 px)");
    platform::Bitmap strip = bitmap != nullptr ? *bitmap : BuiltInBookmarkBitmap();
    // An unchanged strip skips rebuilding the icons and the repaint.
    if (strip == bookmarkBitmap_) return;
    bookmarkBitmap_ = std::move(strip);
    bookmarkIcons_ = BookmarkIconsFrom(bookmarkBitmap_);
    // Only the gutter column of the rows in view is repainted, because that is where the icons
    // appear.
    InvalidateBlock(0, TopRow(), 0, TopRow() + VisibleRowCount());
}
