#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Equivalent {
    uint8_t oem;  // code page 437
    uint8_t ansi; // code page 1252
};

// Characters that both code pages hold, so every backend converts them exactly.
constexpr Equivalent kEquivalents[] = {
    {0x80, 0xC7}, // C cedilla
    {0x81, 0xFC}, // u umlaut
    {0x82, 0xE9}, // e acute
    {0x8E, 0xC4}, // A umlaut
    {0x91, 0xE6}, // ae
    {0x9A, 0xDC}, // U umlaut
    {0x9C, 0xA3}, // pound sign
    {0x9F, 0x83}, // florin
    {0xA4, 0xF1}, // n tilde
    {0xA8, 0xBF}, // inverted question mark
    {0xAB, 0xBD}, // one half
    {0xAF, 0xBB}, // right guillemet
    {0xE1, 0xDF}, // sharp s
    {0xE6, 0xB5}, // micro sign
    {0xF6, 0xF7}, // division sign
    {0xF8, 0xB0}, // degree sign
    {0xFD, 0xB2}, // superscript two
    {0xFF, 0xA0}, // no-break space
};

TEST(CodePage, ConvertsCharactersBothCodePagesHold)
{
    for (const auto& e : kEquivalents) {
        EXPECT_EQ(platform::OemToAnsiChar(e.oem), e.ansi) << int{e.oem};
        EXPECT_EQ(platform::AnsiToOemChar(e.ansi), e.oem) << int{e.ansi};
    }
}

TEST(CodePage, KeepsAsciiAsItIs)
{
    for (int c = 0; c < 0x80; ++c) {
        const auto value = static_cast<uint8_t>(c);
        EXPECT_EQ(platform::OemToAnsiChar(value), value) << c;
        EXPECT_EQ(platform::AnsiToOemChar(value), value) << c;
    }
}

#ifndef _WIN32

// The headless pair uses no best-fit look-alikes: what has no exact equivalent becomes '?'.
TEST(CodePageHeadless, ConvertsCharactersWithoutEquivalentToQuestionMark)
{
    for (const uint8_t oem : {0xB0, 0xB3, 0xC4, 0xDB, 0x9E, 0xA9, 0xE0, 0xF9, 0xFE}) {
        EXPECT_EQ(platform::OemToAnsiChar(oem), '?') << int{oem};
    }
    for (const uint8_t ansi : {0x80, 0x81, 0x95, 0xA7, 0xB6, 0xC0, 0xD8, 0xFE}) {
        EXPECT_EQ(platform::AnsiToOemChar(ansi), '?') << int{ansi};
    }
}

TEST(CodePageHeadless, DirectionsAreExactInversesWhereNeitherGivesQuestionMark)
{
    int exact = 0;
    for (int c = 0x80; c < 0x100; ++c) {
        const auto value = static_cast<uint8_t>(c);
        const uint8_t ansi = platform::OemToAnsiChar(value);
        if (ansi != '?') {
            EXPECT_EQ(platform::AnsiToOemChar(ansi), value) << c;
            ++exact;
        }
        const uint8_t oem = platform::AnsiToOemChar(value);
        if (oem != '?') {
            EXPECT_EQ(platform::OemToAnsiChar(oem), value) << c;
        }
    }
    // The 54 characters of 437 above 0x7F that 1252 also holds.
    EXPECT_EQ(exact, 54);
}

#endif

} // namespace
