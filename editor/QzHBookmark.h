// The editor's ten bookmarks, shared by the editor and its undo history.
#pragma once

#include <array>
#include <cstdint>

// One of the ten bookmarks: an offset (-1 when unset) and the pane it was set in.
struct TQzHBookmark {
    int32_t offset = -1;
    bool inCharPane = false;
};

constexpr int32_t kQzHBookmarkCount = 10;

using TQzHBookmarks = std::array<TQzHBookmark, kQzHBookmarkCount>;
