// editor::BookmarkSet on its own: setting and clearing, and following insertions and removals.
#include "editor/BookmarkSet.h"
#include "editor/QzHExceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(QzHBookmarkSet, ToggleSetsClearsAndKeepsThePane)
{
    editor::BookmarkSet bookmarks;
    // Toggle takes an index, an offset and whether the bookmark is in the character pane.
    bookmarks.Toggle(3, 40, false);
    EXPECT_EQ(bookmarks.Entries()[3].offset, 40);
    bookmarks.Toggle(3, 40, true); // the other pane: set there, not cleared
    EXPECT_EQ(bookmarks.Entries()[3].offset, 40);
    EXPECT_TRUE(bookmarks.Entries()[3].inCharPane);
    // The same offset and the same pane clears the offset to -1 but keeps the pane flag.
    bookmarks.Toggle(3, 40, true);
    EXPECT_EQ(bookmarks.Entries()[3].offset, -1);
    EXPECT_TRUE(bookmarks.Entries()[3].inCharPane);
    // Index 9 is the last of the ten.
    bookmarks.Toggle(9, 0, false);
    EXPECT_EQ(bookmarks.Entries()[9].offset, 0);
}

TEST(QzHBookmarkSet, IndexOutsideTheTenRaises)
{
    editor::BookmarkSet bookmarks;
    for (const int32_t bad : {10, -1, 255}) {
        try {
            bookmarks.Toggle(bad, 5, false);
            FAIL() << bad;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), "Invalid bookmark index");
        }
    }
    // A raised toggle changes no entry; all ten stay unset.
    for (const editor::Bookmark& bookmark : bookmarks.Entries()) EXPECT_EQ(bookmark.offset, -1);
}

// A bookmark at 12. An insertion passes its offset as from; a removal passes the end of the
// removed bytes, before the data shrinks.
TEST(QzHBookmarkSet, AdjustFollowsInsertionsAndRemovals)
{
    struct Case {
        const char* what;
        int32_t bookmark, from, delta, dataSize, want;
    };
    // A bookmark at or after from moves by delta; a result below 0 or past dataSize is cleared,
    // while one equal to dataSize is kept as the append position. For "insert 4 at", from equals
    // the bookmark, so 12 moves to 16; for "remove 12..15, from it", 12 is before from 16 and
    // stays.
    const Case cases[] = {
        {"insert 4 before", 12, 5, 4, 34, 16},
        {"insert 4 at", 12, 12, 4, 34, 16},
        {"insert 4 after", 12, 13, 4, 34, 12},
        {"remove 8..11, just before", 12, 12, -4, 30, 8},
        {"remove 2..5, before", 12, 6, -4, 30, 8},
        {"remove 12..15, from it", 12, 16, -4, 30, 12},
        {"remove 10..13, around it", 12, 14, -4, 30, 12},
        {"remove 13..16, after", 12, 17, -4, 30, 12},
        {"moved before 0", 2, 0, -5, 30, -1},
        {"moved beyond the data", 12, 10, 4, 15, -1},
        {"moved onto the append position", 12, 10, 4, 16, 16},
        {"unset stays unset", -1, 0, 4, 34, -1},
    };
    for (const Case& c : cases) {
        editor::Bookmarks entries{};
        entries[4].offset = c.bookmark;
        editor::BookmarkSet bookmarks;
        // Restore replaces the whole set with the given entries.
        bookmarks.Restore(entries);
        // Only entry 4 was given a value, so only it is checked.
        bookmarks.Adjust(c.from, c.delta, c.dataSize);
        EXPECT_EQ(bookmarks.Entries()[4].offset, c.want) << c.what;
    }
}

TEST(QzHBookmarkSet, AdjustLeavesBookmarksBeforeFromAlone)
{
    editor::Bookmarks entries{};
    entries[0].offset = 9;
    entries[1].offset = 12;
    editor::BookmarkSet bookmarks;
    bookmarks.Restore(entries);
    // 9 is below from 10 and stays; 12 moves to 16, which is within the 17 bytes.
    bookmarks.Adjust(10, 4, 17);
    EXPECT_EQ(bookmarks.Entries()[0].offset, 9);
    EXPECT_EQ(bookmarks.Entries()[1].offset, 16);
}

TEST(QzHBookmarkSet, ClearBeyondKeepsTheAppendPosition)
{
    editor::Bookmarks entries{};
    entries[0].offset = 5;
    entries[1].offset = 16;
    entries[2].offset = 17;
    entries[2].inCharPane = true;
    editor::BookmarkSet bookmarks;
    bookmarks.Restore(entries);
    // Offsets up to and including 16 survive; 17 is cleared to -1.
    bookmarks.ClearBeyond(16);
    EXPECT_EQ(bookmarks.Entries()[0].offset, 5);
    EXPECT_EQ(bookmarks.Entries()[1].offset, 16);
    EXPECT_EQ(bookmarks.Entries()[2].offset, -1);
    // Clearing keeps the pane flag, as a toggle-off does.
    EXPECT_TRUE(bookmarks.Entries()[2].inCharPane);
}

} // namespace
