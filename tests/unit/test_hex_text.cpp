/*
 * Checks the whole-buffer hex codec, HexTextToBytes and BytesToHexText, against fixed cases and
 * against a slow reference codec written here one character at a time. Decoding is lenient: a
 * character that is not a hex digit is skipped, digits pair up across the skipped ones, and a
 * final unpaired digit is dropped. The swap flag reverses the nibble order of each pair in both
 * directions. Encoding writes upper-case digits followed by a NUL. The random tests run both
 * directions over random bytes and over noisy text, and one decodes in place, with the text's own
 * buffer as the destination.
 */
#include "editor/HexText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Decodes with a destination of exactly length / 2 bytes, so that the sanitizers catch any write
// past what the contract allows.
Bytes Decode(const std::string& text, bool swap)
{
    // Two digits make one byte, so text.size() / 2 bytes is the most any text can yield; an odd
    // length rounds down, e.g. 5 characters give room for 2 bytes.
    Bytes dest(text.size() / 2);
    // Starts at -1 so that the check below catches a call that never sets count.
    int32_t count = -1;
    editor::HexTextToBytes(text.data(), static_cast<int32_t>(text.size()), dest.data(), count,
                           swap);
    EXPECT_GE(count, 0);
    EXPECT_LE(static_cast<size_t>(count), dest.size());
    // Trims to the bytes actually written, since skipped characters leave the tail of dest unused.
    dest.resize(static_cast<size_t>(count));
    return dest;
}

std::string Encode(const Bytes& bytes, bool swap)
{
    // Two characters per byte plus one for the NUL, filled with 'x' so the check below sees
    // whether the codec wrote that NUL rather than finding a zero already there.
    std::vector<char> dest(2 * bytes.size() + 1, 'x');
    editor::BytesToHexText(bytes.data(), static_cast<int32_t>(bytes.size()), dest.data(), swap);
    EXPECT_EQ(dest.back(), '\0');
    return std::string(dest.data(), 2 * bytes.size());
}

// The reference codec: one character at a time, straight from the format's definition.
int ReferenceDigitValue(char c)
{
    // Each digit appears once in lower case and once in upper case, and the offset of its first
    // match modulo 16 is its value: 'a' at offset 10 and 'A' at offset 26 both give 10.
    const char* digits = "0123456789abcdef0123456789ABCDEF";
    // strchr matches the string's own terminator when asked for '\0', and 32 % 16 would then read
    // as digit 0, so NUL is turned away first.
    const char* found = c == '\0' ? nullptr : std::strchr(digits, c);
    return found == nullptr ? -1 : static_cast<int>((found - digits) % 16);
}

Bytes ReferenceDecode(const std::string& text, bool swap)
{
    Bytes bytes;
    // -1 while no digit waits for a partner; otherwise the value of the pair's first digit.
    int high = -1;
    for (const char c : text) {
        const int value = ReferenceDigitValue(c);
        if (value < 0) {
            continue;
        }
        if (high < 0) {
            high = value;
            continue;
        }
        // Unswapped, the first digit is the high nibble, so "4A" gives 0x4A; swapped, it is the
        // low nibble, so "F1" gives 0x1F.
        bytes.push_back(static_cast<uint8_t>(swap ? value * 16 + high : high * 16 + value));
        high = -1;
    }
    // A digit still held in high at the end is dropped, which is how an odd count loses its last
    // digit.
    return bytes;
}

std::string ReferenceEncode(const Bytes& bytes, bool swap)
{
    const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t b : bytes) {
        const char high = digits[b / 16];
        const char low = digits[b % 16];
        // Swapped, the low nibble's digit comes first, so 0x1F is written "F1".
        text += swap ? std::string{low, high} : std::string{high, low};
    }
    return text;
}

struct DecodeCase {
    std::string text;
    bool swap;
    Bytes bytes;
};

TEST(HexTextToBytes, DecodesLenientlyAndPairsDigitsAcrossSkippedCharacters)
{
    // In "0g1 2" the 'g' is skipped, so 0 pairs with 1 and the 2 is left alone; in "0x1F,0xA0" the
    // x's and the comma go, leaving 0 1 F 0 A 0, which pair as 01 F0 A0; "12345" swapped gives
    // 0x21 and 0x43 and drops the 5.
    const DecodeCase cases[] = {
        {"4A 3f", false, {0x4A, 0x3F}},
        {"4a\r\n3F", false, {0x4A, 0x3F}},
        {"ABC", false, {0xAB}},
        {"0g1 2", false, {0x01}},
        {"", false, {}},
        {"7", false, {}},
        {"xyz", false, {}},
        {"  1\t2  ", false, {0x12}},
        {"1 2 3 4 5", false, {0x12, 0x34}},
        {"0123456789abcdefABCDEF",
         false,
         {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xAB, 0xCD, 0xEF}},
        {"0123456 789ABCDEF0", false, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
        {"00F10A", true, {0x00, 0x1F, 0xA0}},
        {"F1 0A", true, {0x1F, 0xA0}},
        {"12345", true, {0x21, 0x43}},
        {"0x1F,0xA0", false, {0x01, 0xF0, 0xA0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(c.text, c.swap), c.bytes) << '"' << c.text << "\" swap " << c.swap;
    }
}

TEST(HexTextToBytes, DropsTheFinalDigitOfAnOddCount)
{
    for (const bool swap : {false, true}) {
        // The trailing 7 is dropped whatever whitespace follows it.
        EXPECT_EQ(Decode("DEADBEEF7", swap), Decode("DEADBEEF", swap));
        EXPECT_EQ(Decode("DE AD BE EF 7\r\n", swap), Decode("DEADBEEF", swap));
        EXPECT_EQ(Decode("C", swap), Bytes{});
    }
}

TEST(HexTextToBytes, SkipsEveryCharacterThatIsNotAHexDigit)
{
    // Covers all 256 char values, including NUL and those above 0x7F, which are negative where
    // char is signed.
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        if (ReferenceDigitValue(c) >= 0) {
            continue;
        }
        // Between the digits of a pair, between pairs, and inside a run long enough for the
        // codec's fast path.
        std::string text = "1";
        text += c;
        text += "2";
        text += std::string(3, c);
        text += "34";
        text += c;
        text += "56789ABC";
        text += c;
        text += "DEF0";
        // With the noise removed the digits read 123456789ABCDEF0, which pair into these eight
        // bytes.
        EXPECT_EQ(Decode(text, false), (Bytes{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}))
            << "character " << value;
    }
}

TEST(HexTextToBytes, ReadsEveryHexDigitInEitherCase)
{
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        const int digit = ReferenceDigitValue(c);
        if (digit < 0) {
            continue;
        }
        // A doubled digit d gives d * 16 + d, that is d * 17; "FF" gives 15 * 17 = 255.
        EXPECT_EQ(Decode(std::string(2, c), false), Bytes{static_cast<uint8_t>(digit * 17)})
            << "character " << value;
        // Followed by '0', the digit is the high nibble unswapped and the low nibble swapped.
        EXPECT_EQ(Decode(std::string{c, '0'}, false), Bytes{static_cast<uint8_t>(digit * 16)});
        EXPECT_EQ(Decode(std::string{c, '0'}, true), Bytes{static_cast<uint8_t>(digit)});
    }
}

TEST(BytesToHexText, WritesUpperCaseDigitsHighNibbleFirstUnlessSwapped)
{
    const Bytes bytes = {0x00, 0x1F, 0xA0, 0xFF, 0x7E};
    EXPECT_EQ(Encode(bytes, false), "001FA0FF7E");
    // Swapped, 0x1F becomes "F1" and 0x7E becomes "E7", while 0x00 and 0xFF read the same either
    // way.
    EXPECT_EQ(Encode(bytes, true), "00F10AFFE7");
    EXPECT_EQ(Encode({}, false), "");
}

TEST(BytesToHexText, WritesEveryByteValueLikeTheReference)
{
    Bytes all(256);
    for (int value = 0; value < 256; ++value) {
        all[static_cast<size_t>(value)] = static_cast<uint8_t>(value);
    }
    for (const bool swap : {false, true}) {
        EXPECT_EQ(Encode(all, swap), ReferenceEncode(all, swap)) << "swap " << swap;
    }
}

TEST(HexText, RandomDataRoundTripsAndMatchesTheReference)
{
    // A fixed seed gives every run the same data, so a failing round repeats.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byteValue(0, 255);
    std::uniform_int_distribution<size_t> length(0, 300);
    for (int round = 0; round < 400; ++round) {
        // Round 0 uses 100000 bytes, far longer than the random lengths of 0 to 300 that the other
        // rounds draw.
        Bytes bytes(round == 0 ? 100000 : length(random));
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(byteValue(random));
        }
        // Odd rounds swap, so each nibble order gets half of the rounds.
        const bool swap = round % 2 == 1;
        const std::string text = Encode(bytes, swap);
        // ASSERT ends the test at the first failing round rather than reporting up to 400 of them.
        ASSERT_EQ(text, ReferenceEncode(bytes, swap)) << "round " << round;
        ASSERT_EQ(Decode(text, swap), bytes) << "round " << round;
    }
}

TEST(HexTextToBytes, RandomNoisyTextDecodesLikeTheReference)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyChar(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    const std::string digits = "0123456789abcdefABCDEF";
    std::uniform_int_distribution<size_t> digit(0, digits.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 500);
    for (int round = 0; round < 400; ++round) {
        // From dense digits (fast path) to mostly noise (slow path).
        const int noisePercent = round % 50;
        std::string text(length(random), ' ');
        for (auto& c : text) {
            // A character is noise with probability noisePercent / 100 and may be any of the 256
            // values, a hex digit among them; otherwise it is a digit in either case.
            c = percent(random) < noisePercent ? static_cast<char>(anyChar(random))
                                               : digits[digit(random)];
        }
        // Every third round swaps.
        const bool swap = round % 3 == 0;
        const Bytes expected = ReferenceDecode(text, swap);
        ASSERT_EQ(Decode(text, swap), expected) << "round " << round;
        // In place: the text's own storage is the destination.
        std::string inPlace = text;
        int32_t count = -1;
        editor::HexTextToBytes(inPlace.data(), static_cast<int32_t>(inPlace.size()),
                               reinterpret_cast<uint8_t*>(inPlace.data()), count, swap);
        // Only the first count characters of inPlace hold bytes; the rest is still the old text.
        ASSERT_EQ(Bytes(inPlace.begin(), inPlace.begin() + count), expected) << "round " << round;
    }
}

} // namespace
