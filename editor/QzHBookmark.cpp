// TQzHBookmarkSet: setting bookmarks and moving them with the data.
#include "editor/QzHBookmark.h"

#include "editor/QzHExceptions.h"

// Setting the same offset in the same pane clears the bookmark to -1; any other call sets it, and
// the pane is stored either way.
void TQzHBookmarkSet::Toggle(int32_t index, int32_t offset, bool inCharPane)
{
    if (index < 0 || index >= kQzHBookmarkCount) throw EQzHException("Invalid bookmark index");
    TQzHBookmark& bookmark = entries_[static_cast<size_t>(index)];
    const bool same = bookmark.offset == offset && bookmark.inCharPane == inCharPane;
    bookmark.offset = same ? -1 : offset;
    bookmark.inCharPane = inCharPane;
}

void TQzHBookmarkSet::Adjust(int32_t from, int32_t delta, int32_t dataSize)
{
    for (TQzHBookmark& bookmark : entries_) {
        // Bookmarks before from stay put; with from 10 and delta -5 one at 12 moves to 7, and one
        // moved below 0 or past dataSize is unset.
        if (bookmark.offset < 0 || bookmark.offset < from) continue;
        bookmark.offset += delta;
        if (bookmark.offset < 0 || bookmark.offset > dataSize) bookmark.offset = -1;
    }
}

void TQzHBookmarkSet::ClearBeyond(int32_t dataSize)
{
    for (TQzHBookmark& bookmark : entries_) {
        // An offset equal to dataSize, the append position, is kept.
        if (bookmark.offset > dataSize) bookmark.offset = -1;
    }
}
