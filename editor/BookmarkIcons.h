// editor::BookmarkIcons: the strip of twenty 10 x 10 bookmark icons the gutter shows, and the
// images cut from it. Image k marks bookmark k set in the hex pane, image 10 + k in the character
// pane; pixel (0, 0)'s colour is transparent.
#pragma once

#include "platform/Bitmap.h"
#include "platform/ImageList.h"

namespace editor {

class BookmarkIcons {
public:
    // The built-in strip (the resource "BOOKMARKICONS").
    BookmarkIcons();

    const platform::Bitmap& Strip() const { return strip_; }
    const platform::ImageList& Images() const { return images_; }
    // Null reloads the built-in strip; a bitmap that is not 200 x 10 raises "Invalid bookmark
    // bitmap (must be 10 x 200 px)" and changes nothing. False when the strip stays the same.
    bool SetStrip(const platform::Bitmap* bitmap);

private:
    static platform::Bitmap BuiltInStrip();
    static platform::ImageList ImagesFrom(const platform::Bitmap& strip);

    // Invariant: images_ holds the images cut from strip_ (none when it is empty, as when the
    // built-in strip is not among the module's resources).
    platform::Bitmap strip_;
    platform::ImageList images_;
};

} // namespace editor
