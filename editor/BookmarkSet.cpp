// editor::BookmarkSet: setting bookmarks and moving them with the data.
#include "editor/BookmarkSet.h"

#include "editor/QzHExceptions.h"

namespace editor {

void BookmarkSet::Toggle(int32_t index, int32_t offset, bool inCharPane)
{
    if (index < 0 || index >= kBookmarkCount) throw EQzHException("Invalid bookmark index");
    editor::Bookmark& bookmark = entries_[static_cast<size_t>(index)];
    // Toggle(3, 100, false) on an unset bookmark stores 100; a second identical call stores -1,
    // and a call with the other pane moves it instead.
    const bool same = bookmark.offset == offset && bookmark.inCharPane == inCharPane;
    bookmark.offset = same ? -1 : offset;
    bookmark.inCharPane = inCharPane;
}

void BookmarkSet::Adjust(int32_t from, int32_t delta, int32_t dataSize)
{
    for (editor::Bookmark& bookmark : entries_) {
        // Unset bookmarks and those before from stay put. With from 10 and delta -4, 12 moves to 8
        // and 9 is left alone.
        if (bookmark.offset < 0 || bookmark.offset < from) continue;
        bookmark.offset += delta;
        if (bookmark.offset < 0 || bookmark.offset > dataSize) bookmark.offset = -1;
    }
}

void BookmarkSet::ClearBeyond(int32_t dataSize)
{
    for (editor::Bookmark& bookmark : entries_) {
        if (bookmark.offset > dataSize) bookmark.offset = -1;
    }
}

} // namespace editor
