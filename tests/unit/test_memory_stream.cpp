/*
 * Tests TQzHMemoryStream, a growable in-memory TQzHStream with int32_t sizes and positions, and
 * the base CopyFrom. Writes advance the position and grow the block, and any gap past the end is
 * padded with zeros. Read returns a short count at the end, while ReadBuffer throws EReadError.
 * Seek and SetSize throw EStreamError for results below zero or beyond INT32_MAX, and a write that
 * would pass INT32_MAX throws and changes nothing.
 */
#include "editor/QzHExceptions.h"
#include "editor/QzHMemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
// The largest size or position the int32_t interface can express, used to probe overflow in Seek
// and Write.
constexpr int32_t kMaxSize = std::numeric_limits<int32_t>::max();

void WriteAll(TQzHStream& stream, const Bytes& bytes)
{
    // The vector's size is narrowed to int32_t; every buffer these tests pass stays far below
    // INT32_MAX.
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}

Bytes Contents(TQzHMemoryStream& stream)
{
    // Memory() is null for an empty or cleared stream, so that case maps to an empty vector
    // instead of a range built from a null pointer.
    const uint8_t* first = stream.Memory();
    return first == nullptr ? Bytes{} : Bytes(first, first + stream.Size());
}

TEST(TQzHMemoryStream, StartsEmpty)
{
    TQzHMemoryStream stream;
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
    uint8_t byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), 0);
}

TEST(TQzHMemoryStream, WritesAdvanceAndGrowReadsReturnWhatWasWritten)
{
    TQzHMemoryStream stream;
    const Bytes first = PatternBytes(1000, 1);
    const Bytes second = PatternBytes(70000, 2);
    WriteAll(stream, first);
    WriteAll(stream, second);
    EXPECT_EQ(stream.Size(), 71000);
    EXPECT_EQ(stream.Position(), 71000);

    // The second write landed after the first, so size and position are both 1000 + 70000 = 71000;
    // reading from 1000 must return exactly the second pattern and end back at 71000.
    stream.SetPosition(1000);
    Bytes back(second.size());
    stream.ReadBuffer(back.data(), static_cast<int32_t>(back.size()));
    EXPECT_EQ(back, second);
    EXPECT_EQ(stream.Position(), 71000);
}

TEST(TQzHMemoryStream, ManySmallAppendsKeepEveryByte)
{
    TQzHMemoryStream stream;
    const Bytes expected = PatternBytes(200000, 3);
    // 200000 one-byte writes make the stream grow many times, and every byte must survive each
    // growth.
    for (const uint8_t byte : expected) {
        stream.WriteBuffer(&byte, 1);
    }
    EXPECT_EQ(Contents(stream), expected);
}

TEST(TQzHMemoryStream, ReadAtTheEndIsShortAndReadBufferRaises)
{
    TQzHMemoryStream stream;
    WriteAll(stream, {1, 2, 3, 4, 5});
    stream.SetPosition(3);
    uint8_t buffer[4] = {};
    // From position 3 of 5 only 2 bytes remain, so Read copies them, reports 2 and moves to the
    // end.
    EXPECT_EQ(stream.Read(buffer, 4), 2);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(stream.Position(), 5);

    stream.SetPosition(3);
    // ReadBuffer demands the whole count and throws EReadError when it cannot. A position past the
    // end (7 of 5) is accepted and reads nothing.
    EXPECT_THROW(stream.ReadBuffer(buffer, 4), EReadError);
    stream.SetPosition(7);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
}

TEST(TQzHMemoryStream, SeekResolvesEachOriginAndRefusesPositionsOutOfRange)
{
    struct SeekCase {
        int32_t offset;
        TQzHSeekOrigin origin;
        int32_t expected; // -1: raises, position unchanged
    };
    // Each case starts at size 10, position 3. soCurrent -3 reaches 0, but -4 would give -1. soEnd
    // -10 reaches 0, and +5 reaches 15, past the end. kMaxSize from the end overflows 10 +
    // INT32_MAX and raises, while kMaxSize - 3 from 3 lands exactly on INT32_MAX.
    const SeekCase cases[] = {
        {0, soBeginning, 0},
        {7, soBeginning, 7},
        {-1, soBeginning, -1},
        {2, soCurrent, 5},
        {-3, soCurrent, 0},
        {-4, soCurrent, -1},
        {0, soEnd, 10},
        {-10, soEnd, 0},
        {-11, soEnd, -1},
        {5, soEnd, 15},
        {kMaxSize, soBeginning, kMaxSize},
        {kMaxSize, soEnd, -1},
        {kMaxSize - 3, soCurrent, kMaxSize},
    };
    for (const auto& c : cases) {
        TQzHMemoryStream stream;
        WriteAll(stream, Bytes(10, 0xAA));
        stream.SetPosition(3);
        if (c.expected < 0) {
            EXPECT_THROW(stream.Seek(c.offset, c.origin), EStreamError)
                << c.offset << " from " << static_cast<int>(c.origin);
            EXPECT_EQ(stream.Position(), 3);
        } else {
            EXPECT_EQ(stream.Seek(c.offset, c.origin), c.expected)
                << c.offset << " from " << static_cast<int>(c.origin);
            EXPECT_EQ(stream.Position(), c.expected);
        }
        // Seeking, even past the end, never changes the size.
        EXPECT_EQ(stream.Size(), 10);
    }
}

TEST(TQzHMemoryStream, SetSizeKeepsThePositionAndGrowsWithZeros)
{
    TQzHMemoryStream stream;
    WriteAll(stream, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'});
    stream.SetPosition(5);
    // Shrinking below the position leaves the position at 5, beyond the new size of 2.
    stream.SetSize(2);
    EXPECT_EQ(stream.Position(), 5);
    stream.SetSize(8);
    // The cut bytes do not come back.
    EXPECT_EQ(Contents(stream), (Bytes{'A', 'B', 0, 0, 0, 0, 0, 0}));
    // Growing to 100000 keeps 'A' and 'B' and zero-fills everything after them.
    stream.SetSize(100000);
    EXPECT_EQ(Contents(stream), [] {
        Bytes expected(100000, 0);
        expected[0] = 'A';
        expected[1] = 'B';
        return expected;
    }());
}

TEST(TQzHMemoryStream, WritingPastTheEndFillsTheGapWithZeros)
{
    TQzHMemoryStream stream;
    WriteAll(stream, {9, 9, 9, 9});
    stream.SetSize(1);
    // Size 1 with position 3 leaves a two-byte gap, so the write pads bytes 1 and 2 with zeros
    // before placing 7 at offset 3.
    stream.SetPosition(3);
    WriteAll(stream, {7});
    EXPECT_EQ(Contents(stream), (Bytes{9, 0, 0, 7}));
}

TEST(TQzHMemoryStream, ClearReleasesTheMemory)
{
    TQzHMemoryStream stream;
    WriteAll(stream, PatternBytes(5000));
    // Clear frees the block, so Memory() becomes null, and resets size and position; the stream
    // stays usable for later writes.
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Memory(), nullptr);
    WriteAll(stream, {1, 2});
    EXPECT_EQ(Contents(stream), (Bytes{1, 2}));
}

TEST(TQzHMemoryStream, RefusesANegativeSizeAndKeepsItsContents)
{
    TQzHMemoryStream stream;
    WriteAll(stream, {1, 2, 3});
    // A negative size throws EStreamError before any truncation takes place.
    EXPECT_THROW(stream.SetSize(-1), EStreamError);
    EXPECT_EQ(Contents(stream), (Bytes{1, 2, 3}));
}

TEST(TQzHMemoryStream, AWriteThatWouldPassTheSizeLimitRaisesOutOfMemoryAndChangesNothing)
{
    TQzHMemoryStream stream;
    WriteAll(stream, {1, 2, 3});
    // From kMaxSize - 4, a 10-byte write would end beyond INT32_MAX. Write signals this with
    // std::bad_alloc and WriteBuffer with EStreamTooLarge; neither writes, grows nor moves the
    // position.
    stream.SetPosition(kMaxSize - 4);
    const Bytes tail(10, 0xEE);
    EXPECT_THROW(stream.Write(tail.data(), 10), std::bad_alloc);
    EXPECT_THROW(stream.WriteBuffer(tail.data(), 10), EStreamTooLarge);
    EXPECT_EQ(Contents(stream), (Bytes{1, 2, 3}));
    EXPECT_EQ(stream.Position(), kMaxSize - 4);
}

TEST(TQzHMemoryStream, WritingItsOwnBytesWhileGrowingCopiesThemIntact)
{
    TQzHMemoryStream stream;
    // SetSize(1000) followed by writing the pattern from 0 leaves size 1000 at position 1000, so
    // the next write appends and the result must be the pattern twice, 2000 bytes.
    stream.SetSize(1000);
    const Bytes pattern = PatternBytes(1000, 4);
    stream.SetPosition(0);
    WriteAll(stream, pattern);
    // The source lies in the block that this write must reallocate.
    stream.WriteBuffer(stream.Memory(), 1000);
    Bytes expected = pattern;
    expected.insert(expected.end(), pattern.begin(), pattern.end());
    EXPECT_EQ(Contents(stream), expected);
}

TEST(TQzHStream, CopyFromCopiesACountFromThePositionOrTheWholeSourceForZero)
{
    TQzHMemoryStream source;
    const Bytes bytes = PatternBytes(150000, 5);
    WriteAll(source, bytes);

    TQzHMemoryStream part;
    source.SetPosition(100);
    // A nonzero count reads from the source's current position and advances it, here to 100 +
    // 70000 = 70100.
    EXPECT_EQ(part.CopyFrom(source, 70000), 70000);
    EXPECT_EQ(Contents(part), Bytes(bytes.begin() + 100, bytes.begin() + 70100));
    EXPECT_EQ(source.Position(), 70100);

    TQzHMemoryStream whole;
    // A count of 0 copies the whole source from its start, whatever its position, giving all
    // 150000 bytes.
    EXPECT_EQ(whole.CopyFrom(source, 0), 150000);
    EXPECT_EQ(Contents(whole), bytes);

    TQzHMemoryStream tooMuch;
    source.SetPosition(149990);
    // Only 10 bytes remain after 149990, so asking for 20 throws EReadError.
    EXPECT_THROW(tooMuch.CopyFrom(source, 20), EReadError);
}

} // namespace
