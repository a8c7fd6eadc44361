// The block-wise decoder against the whole-buffer HexTextToBytes: every text, cut into blocks of
// many sizes (one character upwards, so that a cut falls between every two characters), must
// decode to the same bytes.
#include "editor/HexText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes WholeDecode(const std::string& text, bool swap)
{
    // At most one byte per two characters, as for the whole-buffer decoder.
    Bytes dest(text.size() / 2);
    int32_t count = -1;
    editor::HexTextToBytes(text.data(), static_cast<int32_t>(text.size()), dest.data(), count,
                           swap);
    dest.resize(static_cast<size_t>(count));
    return dest;
}

// Decodes text in blocks whose sizes cycle through blockSizes. Each block decodes into a
// destination of exactly the room the contract promises, so the sanitizers see any overrun.
Bytes StreamDecode(const std::string& text, bool swap, const std::vector<size_t>& blockSizes)
{
    // One decoder serves the whole text, so a digit left unpaired at the end of one block pairs
    // with the first digit of the next.
    HexTextDecoder decoder(swap);
    Bytes result;
    size_t next = 0;
    for (size_t start = 0; start < text.size();) {
        // The sizes are taken in turn and wrap around, and the last block is cut short: sizes {3,
        // 8} over 13 characters give blocks of 3, 8 and 2.
        const size_t length = std::min(blockSizes[next++ % blockSizes.size()], text.size() - start);
        // Rounded up because a digit pending from the previous block can pair with this block's
        // first, so 3 characters may yield 2 bytes.
        Bytes dest((length + 1) / 2);
        const size_t count = decoder.Decode(text.data() + start, length, dest.data());
        EXPECT_LE(count, dest.size());
        result.insert(result.end(), dest.begin(), dest.begin() + static_cast<ptrdiff_t>(count));
        start += length;
    }
    return result;
}

// Size 1 puts a cut between every two characters; the mixed patterns vary where the cuts fall from
// block to block.
const std::vector<std::vector<size_t>> kBlockSizePatterns = {
    {1}, {2}, {3}, {4}, {5}, {7}, {8}, {9}, {15}, {16}, {17}, {64}, {1000}, {1, 2}, {3, 8, 1, 13},
};

std::string Noisy(std::mt19937& random, size_t length, int noisePercent)
{
    const std::string digits = "0123456789abcdefABCDEF";
    std::uniform_int_distribution<int> anyChar(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<size_t> digit(0, digits.size() - 1);
    std::string text(length, ' ');
    for (auto& c : text) {
        c = percent(random) < noisePercent ? static_cast<char>(anyChar(random))
                                           : digits[digit(random)];
    }
    return text;
}

TEST(HexTextDecoder, DecodesLikeTheWholeBufferDecoderWhereverTheBlocksAreCut)
{
    // The case with NULs is built with an explicit length so that they stay in the text; the last
    // two spread one pair's digits over long runs of noise and give an odd run of 33 digits.
    const std::string cases[] = {
        "",
        "7",
        "ABC",
        "4A 3f",
        "007FFF\r\n",
        "0g1 2",
        "DEADBEEF7",
        "  1\t2  ",
        "1 2 3 4 5",
        "0x1F,0xA0",
        "0123456789abcdefABCDEF0123456789",
        "0123456 789ABCDEF0",
        "A\r\n\r\n\r\nB",
        std::string("1\0\0002\0003", 7),
        "F" + std::string(40, ' ') + "F" + std::string(40, 'z') + "1",
        std::string(33, '9'),
    };
    for (const std::string& text : cases) {
        for (const bool swap : {false, true}) {
            for (const auto& sizes : kBlockSizePatterns) {
                // Every case is tried in both nibble orders and under every block pattern.
                EXPECT_EQ(StreamDecode(text, swap, sizes), WholeDecode(text, swap))
                    << '"' << text << "\" swap " << swap << " first block " << sizes[0];
            }
        }
    }
}

TEST(HexTextDecoder, RandomTextDecodesLikeTheWholeBufferDecoder)
{
    std::mt19937 random(18);
    std::uniform_int_distribution<size_t> length(0, 700);
    std::uniform_int_distribution<size_t> blockSize(1, 40);
    for (int round = 0; round < 300; ++round) {
        // From dense digits (the fast path) to mostly noise (the slow path).
        const std::string text = Noisy(random, length(random), round % 60);
        const bool swap = round % 3 == 0;
        const Bytes expected = WholeDecode(text, swap);
        for (const auto& sizes : kBlockSizePatterns) {
            ASSERT_EQ(StreamDecode(text, swap, sizes), expected) << "round " << round;
        }
        // A further pattern of four random sizes from 1 to 40, drawn anew each round.
        const std::vector<size_t> randomSizes = {blockSize(random), blockSize(random),
                                                 blockSize(random), blockSize(random)};
        ASSERT_EQ(StreamDecode(text, swap, randomSizes), expected) << "round " << round;
    }
}

TEST(HexTextDecoder, ReportsADigitThatWaitsForItsPartner)
{
    HexTextDecoder decoder(false);
    uint8_t dest[2] = {};
    // A lone digit yields no byte and is held for the next call.
    EXPECT_EQ(decoder.Decode("A", 1, dest), 0u);
    EXPECT_TRUE(decoder.HasPendingDigit());
    // A block with no digits leaves the held digit waiting.
    EXPECT_EQ(decoder.Decode(" \r\n", 3, dest), 0u);
    EXPECT_TRUE(decoder.HasPendingDigit());
    // The lower-case b pairs with the held A to give 0xAB, and nothing stays pending.
    EXPECT_EQ(decoder.Decode("b", 1, dest), 1u);
    EXPECT_EQ(dest[0], 0xAB);
    EXPECT_FALSE(decoder.HasPendingDigit());
}

TEST(HexTextDecoder, DecodesInTheBlocksOwnStorage)
{
    std::mt19937 random(3);
    const std::string text = Noisy(random, 5000, 10);
    for (const bool swap : {false, true}) {
        HexTextDecoder decoder(swap);
        Bytes result;
        for (size_t start = 0; start < text.size(); start += 37) {
            // Each block is its own copy, so decoding into it cannot overwrite text that a later
            // block still has to read.
            std::string block = text.substr(start, 37);
            auto* bytes = reinterpret_cast<uint8_t*>(block.data());
            // With a pending digit, 37 characters can yield up to (37 + 1) / 2 = 19 bytes, which
            // still fits in the block's own 37 characters.
            const size_t count = decoder.Decode(block.data(), block.size(), bytes);
            result.insert(result.end(), bytes, bytes + count);
        }
        EXPECT_EQ(result, WholeDecode(text, swap));
    }
}

} // namespace
