// editor::Selection on its own: clamping, ordering, the end that is not the anchor, and cancelling.
#include "editor/Selection.h"

#include <gtest/gtest.h>

namespace {

// Each case passes through Store's clamping. Traced: {30, 30, 40} in 35 bytes keeps 30 but cuts
// the end to 34, the last offset. A negative value, or any value when the data is empty, becomes
// -1 in all three. {40, 20, 40} in 30 bytes moves the anchor and the end to 29 and leaves the
// start at 20. Exists follows the anchor alone.
TEST(QzHSelection, StoreClampsEachValueIntoTheData)
{
    struct Case {
        int32_t anchor, start, end, dataSize;
        int32_t wantAnchor, wantStart, wantEnd;
    };
    const Case cases[] = {
        {5, 5, 9, 20, 5, 5, 9},       {30, 30, 40, 35, 30, 30, 34}, {2, 2, 50, 3, 2, 2, 2},
        {-7, -7, -7, 10, -1, -1, -1}, {3, 3, 8, 0, -1, -1, -1},     {0, 0, 0, 1, 0, 0, 0},
        {40, 20, 40, 30, 29, 20, 29},
    };
    for (const Case& c : cases) {
        editor::Selection selection;
        selection.Store(c.anchor, c.start, c.end, c.dataSize);
        EXPECT_EQ(selection.Anchor(), c.wantAnchor) << c.anchor << " in " << c.dataSize;
        EXPECT_EQ(selection.Start(), c.wantStart) << c.start << " in " << c.dataSize;
        EXPECT_EQ(selection.End(), c.wantEnd) << c.end << " in " << c.dataSize;
        EXPECT_EQ(selection.Exists(), c.wantAnchor >= 0);
    }
}

// StoreRange keeps its first argument as the anchor and puts the two offsets in order. The range
// is inclusive: 3..9 has length 9 - 3 + 1 = 7 and contains both ends.
TEST(QzHSelection, RangeIsOrderedAroundItsAnchor)
{
    editor::Selection selection;
    selection.StoreRange(9, 3, 100);
    EXPECT_EQ(selection.Anchor(), 9);
    EXPECT_EQ(selection.Start(), 3);
    EXPECT_EQ(selection.End(), 9);
    EXPECT_EQ(selection.OtherEnd(), 3);
    EXPECT_EQ(selection.Length(), 7);
    for (const int32_t inside : {3, 6, 9}) EXPECT_TRUE(selection.Contains(inside)) << inside;
    for (const int32_t outside : {-1, 2, 10}) EXPECT_FALSE(selection.Contains(outside)) << outside;

    selection.StoreRange(3, 9, 100);
    EXPECT_EQ(selection.Anchor(), 3);
    EXPECT_EQ(selection.OtherEnd(), 9);

    // With a single-byte range the other end is the anchor itself, and the length is 1, not 0.
    selection.StoreRange(4, 4, 100);
    EXPECT_EQ(selection.OtherEnd(), 4);
    EXPECT_EQ(selection.Length(), 1);
}

// Cancel must also clear the extension flag and the origin. Contains(-1) stays false even though
// Start and End both read -1, so an empty selection contains nothing.
TEST(QzHSelection, CancelClearsTheRangeTheFlagAndTheOrigin)
{
    editor::Selection selection;
    selection.StoreRange(2, 5, 10);
    selection.SetExtension(true);
    selection.SetOrigin(2);
    selection.Cancel();
    EXPECT_FALSE(selection.Exists());
    EXPECT_EQ(selection.Start(), -1);
    EXPECT_EQ(selection.End(), -1);
    EXPECT_EQ(selection.Length(), 0);
    EXPECT_FALSE(selection.Contains(-1));
    EXPECT_FALSE(selection.Extension());
    EXPECT_EQ(selection.Origin(), -1);
}

} // namespace
