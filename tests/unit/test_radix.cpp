/*
 * Tests the editor's radix conversions. IntToRadix writes an unsigned 32-bit value in a radix from
 * 2 to 16 with upper-case digits, and RadixToInt reads such text back. IntToRadixPadded adds
 * leading zeros up to a minimum length. One shared table drives both directions, so each of its
 * entries must survive a round trip. The tests also check the failures: a bad radix throws
 * std::invalid_argument, and a bad digit throws EQzHException with a fixed message.
 */
#include "editor/QzHExceptions.h"
#include "editor/Radix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// One value, one radix, and the text that both conversion directions must agree on.
struct RadixCase {
    uint32_t value;
    int radix;
    const char* text;
};

// Worked entries: 100 in radix 7 is 2*49 + 0*7 + 2, giving "202". 35 in radix 12 is 2*12 + 11, and
// digit 11 is written 'B'. Zero gives a single "0", never empty text.
constexpr RadixCase kRadixCases[] = {
    {0, 16, "0"},
    {0, 2, "0"},
    {1, 2, "1"},
    {5, 2, "101"},
    {255, 16, "FF"},
    {0x48D, 16, "48D"},
    {4080, 16, "FF0"},
    {100, 10, "100"},
    {100, 7, "202"},
    {35, 12, "2B"},
    {0xFFFFFFFFu, 16, "FFFFFFFF"},
    {0xFFFFFFFFu, 10, "4294967295"},
    {0xFFFFFFFFu, 2, "11111111111111111111111111111111"},
    {0x80000000u, 8, "20000000000"},
};

TEST(IntToRadix, WritesUpperCaseDigitsMostSignificantFirst)
{
    for (const auto& c : kRadixCases) {
        EXPECT_EQ(editor::IntToRadix(c.value, c.radix), c.text) << c.value << " radix " << c.radix;
    }
}

// The value 10 is valid in every radix, so only the radix can cause these throws, on both sides of
// the range 2..16.
TEST(IntToRadix, RejectsRadixOutside2To16)
{
    for (const int radix : {-1, 0, 1, 17, 256}) {
        EXPECT_THROW(editor::IntToRadix(10, radix), std::invalid_argument) << radix;
    }
}

TEST(RadixToInt, ReadsWhatIntToRadixWrites)
{
    for (const auto& c : kRadixCases) {
        EXPECT_EQ(editor::RadixToInt(c.text, c.radix), c.value) << c.text << " radix " << c.radix;
    }
}

// The minimum only adds zeros. 0xABC with minimum 2 keeps all three digits, and 0 with minimum 0
// still gives "0".
TEST(IntToRadixPadded, PadsWithZerosToMinimumButNeverTruncates)
{
    struct Case {
        uint32_t value;
        int radix;
        uint8_t minimum;
        const char* text;
    };
    const Case cases[] = {
        {0x48D, 16, 8, "0000048D"}, {16, 16, 3, "010"},    {0, 16, 0, "0"},
        {0, 16, 4, "0000"},         {0xABC, 16, 2, "ABC"}, {5, 2, 8, "00000101"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::IntToRadixPadded(c.value, c.radix, c.minimum), c.text);
    }
    // The largest uint8_t minimum, 255, gives 254 zeros in front of the one digit.
    EXPECT_EQ(editor::IntToRadixPadded(7, 10, 255), std::string(254, '0') + "7");
}

// Empty text reads as zero in any radix, and lower-case digits are accepted.
TEST(RadixToInt, AcceptsLowerCaseAndEmptyText)
{
    EXPECT_EQ(editor::RadixToInt("ff", 16), 255u);
    EXPECT_EQ(editor::RadixToInt("aBc", 16), 0xABCu);
    EXPECT_EQ(editor::RadixToInt("", 16), 0u);
    EXPECT_EQ(editor::RadixToInt("", 2), 0u);
}

// Only the low 32 bits survive. 0x123456789 gives 0x23456789, and 4294967296 (2^32) gives 0.
TEST(RadixToInt, WrapsAroundIn32Bits)
{
    EXPECT_EQ(editor::RadixToInt("100000000", 16), 0u);
    EXPECT_EQ(editor::RadixToInt("123456789", 16), 0x23456789u);
    EXPECT_EQ(editor::RadixToInt("4294967296", 10), 0u);
}

// The message upper-cases the bad character and writes the radix in hex with an 'h' suffix: 16 is
// "10h", 10 is "Ah", 15 is "Fh". 'F' fails in radix 15 because its digits stop at 'E'. A space
// shows as itself, which leaves two spaces in the message.
TEST(RadixToInt, RejectsCharacterOutsideRadixWithItsUpperCaseAndTheRadixInHex)
{
    struct Case {
        const char* text;
        int radix;
        const char* message;
    };
    const Case cases[] = {
        {"12", 2, "Invalid character 2, cannot convert using radix 2h"},
        {"g", 16, "Invalid character G, cannot convert using radix 10h"},
        {"1a", 10, "Invalid character A, cannot convert using radix Ah"},
        {"7 ", 8, "Invalid character  , cannot convert using radix 8h"},
        {"-1", 16, "Invalid character -, cannot convert using radix 10h"},
        {"F", 15, "Invalid character F, cannot convert using radix Fh"},
    };
    for (const auto& c : cases) {
        try {
            editor::RadixToInt(c.text, c.radix);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const EQzHException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
