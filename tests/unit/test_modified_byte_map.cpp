/*
 * Tests ModifiedByteMap, one bit per byte offset, which grows on demand. Setting a bit past the
 * end extends Size to offset + 1, while clearing or reading outside the map stores nothing.
 * Negative offsets read clear and are not stored. TruncateTo and Clear shrink the map, and bits
 * they cut stay clear when it grows again.
 */
#include "editor/ModifiedByteMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

// Every bit below limit that the map reports as set.
std::set<int32_t> SetBits(const ModifiedByteMap& map, int32_t limit)
{
    std::set<int32_t> bits;
    // Starting at -2 also checks that negative offsets read clear.
    for (int32_t offset = -2; offset < limit; ++offset) {
        if (map.Get(offset)) {
            bits.insert(offset);
        }
    }
    return bits;
}

TEST(ModifiedByteMap, StartsEmptyAndReadsClearEverywhere)
{
    const ModifiedByteMap map;
    EXPECT_EQ(map.Size(), 0);
    EXPECT_TRUE(SetBits(map, 300).empty());
}

TEST(ModifiedByteMap, SettingABitBeyondTheSizeGrowsTheMap)
{
    ModifiedByteMap map;
    // Size tracks the highest offset set plus one: it is 201 after bit 200 and stays there when
    // lower bits are set.
    map.Set(200, true);
    EXPECT_EQ(map.Size(), 201);
    map.Set(3, true);
    map.Set(63, true);
    map.Set(64, true);
    EXPECT_EQ(map.Size(), 201);
    EXPECT_EQ(SetBits(map, 400), (std::set<int32_t>{3, 63, 64, 200}));
}

TEST(ModifiedByteMap, ClearingABitInsideClearsItAndBeyondChangesNothing)
{
    ModifiedByteMap map;
    map.Set(10, true);
    map.Set(5, true);
    map.Set(10, false);
    EXPECT_EQ(map.Size(), 11);
    map.Set(1000, false);
    EXPECT_EQ(map.Size(), 11);
    EXPECT_EQ(SetBits(map, 2000), (std::set<int32_t>{5}));
}

TEST(ModifiedByteMap, NegativeOffsetsReadClearAndAreNotStored)
{
    ModifiedByteMap map;
    map.Set(-1, true);
    // Written as -2147483647 - 1 because 2147483648 does not fit in int, so this is INT32_MIN.
    map.Set(-2147483647 - 1, true);
    EXPECT_EQ(map.Size(), 0);
    EXPECT_FALSE(map.Get(-1));
}

TEST(ModifiedByteMap, TruncateCutsOnlyALongerMapAndCutMarksDoNotReturn)
{
    struct TruncateCase {
        int32_t bits;
        int32_t size;
        std::set<int32_t> remaining;
    };
    // Bits 0, 64, 65, 70 and 130 sit on both sides of multiples of 64. TruncateTo only shrinks:
    // 300 leaves the size at 131, 70 keeps offsets 0 to 69 and drops 70 and 130, and a negative
    // count empties the map.
    const TruncateCase cases[] = {
        {300, 131, {0, 64, 65, 70, 130}},
        {131, 131, {0, 64, 65, 70, 130}},
        {71, 71, {0, 64, 65, 70}},
        {70, 70, {0, 64, 65}},
        {65, 65, {0, 64}},
        {64, 64, {0}},
        {1, 1, {0}},
        {0, 0, {}},
        {-5, 0, {}},
    };
    for (const auto& c : cases) {
        ModifiedByteMap map;
        for (const int32_t bit : {0, 64, 65, 70, 130}) {
            map.Set(bit, true);
        }
        map.TruncateTo(c.bits);
        EXPECT_EQ(map.Size(), c.size) << c.bits;
        EXPECT_EQ(SetBits(map, 300), c.remaining) << c.bits;
        // Growing again must not revive the bits that were cut.
        map.Set(200, true);
        std::set<int32_t> expected = c.remaining;
        expected.insert(200);
        EXPECT_EQ(SetBits(map, 300), expected) << c.bits;
    }
}

TEST(ModifiedByteMap, ClearEmptiesTheMap)
{
    ModifiedByteMap map;
    map.Set(7, true);
    map.Clear();
    EXPECT_EQ(map.Size(), 0);
    map.Set(20, true);
    EXPECT_EQ(SetBits(map, 100), (std::set<int32_t>{20}));
}

} // namespace
