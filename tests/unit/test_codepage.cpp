#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

struct CaseFold {
    uint8_t ch;
    uint8_t folded;
};

// Windows-1252's capitals with their small letters, and characters without a lower case: the same
// on every backend, since the Windows functions follow the same code page.
constexpr CaseFold kCaseFolds[] = {
    {'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xC9, 0xE9}, {0xD6, 0xF6}, {0xD8, 0xF8},
    {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}, {'a', 'a'},
    {'z', 'z'},   {'@', '@'},   {'[', '['},   {'0', '0'},   {0x00, 0x00}, {0xD7, 0xD7},
    {0xDF, 0xDF}, {0xE9, 0xE9}, {0xFF, 0xFF}, {0x9A, 0x9A}, {0xB5, 0xB5}, {0xAA, 0xAA},
    {0x83, 0x83}, {0x80, 0x80}, {0x81, 0x81},
};

TEST(CodePage, FoldsCapitalsToTheirSmallLetters)
{
    for (const auto& c : kCaseFolds) {
        EXPECT_EQ(platform::FoldAnsiCase(c.ch), c.folded) << int{c.ch};
    }
}

TEST(CodePage, FoldingTwiceChangesNothingMore)
{
    for (int c = 0; c < 0x100; ++c) {
        const uint8_t folded = platform::FoldAnsiCase(static_cast<uint8_t>(c));
        EXPECT_EQ(platform::FoldAnsiCase(folded), folded) << c;
    }
}

TEST(CodePage, ConvertsAnsiTextToUtf16)
{
    const struct {
        std::string ansi;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"Az 09", u"Az 09"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\x80\x8A\x99\x9F", u"\u20AC\u0160\u2122\u0178"},
        {"\x91\x92\x93\x94\x96\x97", u"\u2018\u2019\u201C\u201D\u2013\u2014"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xC9\xE9\xFF", u"\u00A0\u00C9\u00E9\u00FF"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(platform::Utf16FromAnsi(c.ansi) == c.utf16) << c.ansi;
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
