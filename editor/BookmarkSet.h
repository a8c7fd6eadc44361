// The editor's ten bookmarks, shared by the editor and its undo history.
#pragma once

#include <array>
#include <cstdint>

namespace editor {

// One of the ten bookmarks: an offset (-1 when unset) and the pane it was set in.
struct Bookmark {
    int32_t offset = -1;
    bool inCharPane = false;
};

constexpr int32_t kBookmarkCount = 10;

using Bookmarks = std::array<Bookmark, kBookmarkCount>;

// The ten bookmarks and how they follow the data when bytes are inserted or removed.
class BookmarkSet {
public:
    const Bookmarks& Entries() const { return entries_; }
    // Puts back entries that the undo history kept.
    void Restore(const Bookmarks& entries) { entries_ = entries; }
    // Index 0..9, else "Invalid bookmark index". Setting the offset and pane a bookmark already
    // holds clears it; the pane is stored either way.
    void Toggle(int32_t index, int32_t offset, bool inCharPane);
    // After delta bytes were inserted (delta > 0) or removed (delta < 0) at from: every bookmark
    // at or behind from moves by delta, and is cleared when it then lies before 0 or beyond
    // dataSize (the append position).
    void Adjust(int32_t from, int32_t delta, int32_t dataSize);
    // After the data shrank to dataSize: a bookmark beyond the append position is cleared.
    void ClearBeyond(int32_t dataSize);

private:
    Bookmarks entries_{};
};

} // namespace editor
