/*
 * Tests that turn hex text, translated text and UTF-16 text into byte patterns, and the messages
 * given for text that cannot be turned into one. Each builder's result is rendered by Describe as
 * one line of hex, so a table row can hold the expected pattern as a plain string. Rejection
 * catches the std::invalid_argument a builder throws and returns its message, so the tests compare
 * messages as strings too. The text-pattern tests run through the translation kinds, the mask
 * character and case folding, and one test checks every byte of every kind against the character
 * shown for it.
 */
#include "editor/search/PatternText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using editor::BytePattern;
using editor::HexPattern;
using editor::TextPattern;
using editor::Utf16Pattern;

// The mask character handed to TextPattern: with kDot, "." accepts 00 to 1F as well as 2E, while
// with kNoMask it accepts only 2E.
constexpr uint8_t kDot = '.';
constexpr uint8_t kNoMask = 0;
// The kinds the round-trip test walks through.
constexpr TQzHTranslationKind kAllKinds[] = {tkAsIs, tkDos8, tkASCII, tkMac, tkBCD, tkCustom};

// Only meant for values 0 to 255: 0xAB gives "AB", the high half indexing the first digit and the
// low half the second.
std::string Hex(uint32_t value)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

// "41 ?? {41 61}": an exact position's value, ?? for a position that accepts every value, the
// values of any other position in braces.
std::string Describe(const BytePattern& pattern)
{
    std::string text;
    for (int32_t i = 0; i < pattern.Length(); ++i) {
        const editor::ByteSet& accepted = pattern.AcceptedAt(i);
        if (!text.empty()) text += ' ';
        if (accepted.all()) {
            text += "??";
        } else if (pattern.IsExact(i)) {
            text += Hex(pattern.ExactValue(i));
        } else {
            std::string values;
            // Ascending order, so case pairs print as {41 61} whatever order the builder added
            // them in.
            for (uint32_t v = 0; v < 256; ++v) {
                if (accepted[v]) values += (values.empty() ? "" : " ") + Hex(v);
            }
            text += '{' + values + '}';
        }
    }
    return text;
}

// The message of the std::invalid_argument that build throws.
std::string Rejection(const std::function<void()>& build)
{
    try {
        build();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    // Reached only when build throws nothing, so an accepted text fails the comparison visibly;
    // other exception types pass through to the test.
    return "(accepted)";
}

struct PatternCase {
    std::string text;
    std::string pattern;
};

struct RejectionCase {
    std::string text;
    std::string message;
};

TEST(HexPattern, ReadsDigitPairsOfEitherCaseWithWildcardsAndBlanksBetweenBytes)
{
    const PatternCase cases[] = {
        {"41", "41"},           {"4a 4B", "4A 4B"},
        {"0A0bFf", "0A 0B FF"}, {" \t00  ff\t", "00 FF"},
        {"??", "??"},           {"41 ?? 42", "41 ?? 42"},
        {"41??42", "41 ?? 42"}, {"0123456789abcdef", "01 23 45 67 89 AB CD EF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(HexPattern(c.text)), c.pattern) << '"' << c.text << '"';
    }
}

TEST(HexPattern, RejectsTextThatIsNoPatternSayingWhereAndWhy)
{
    const std::string empty = "The search pattern is empty.";
    // Positions in the messages count from 1 and include blanks, so in "41 4 2" the lone 4 is at
    // position 4. A character that cannot be printed, such as the newline, is named by its code
    // instead.
    const RejectionCase cases[] = {
        {"", empty},
        {" \t ", empty},
        {"4",
         "The hex digit '4' at position 1 of the search pattern has no second digit: each byte "
         "is two hex digits, with no blank inside."},
        {"41 4 2",
         "The hex digit '4' at position 4 of the search pattern has no second digit: each byte "
         "is two hex digits, with no blank inside."},
        {"41G2",
         "The character 'G' at position 3 of the search pattern is neither a hex digit, ? nor a "
         "blank."},
        {"0x41",
         "The character 'x' at position 2 of the search pattern is neither a hex digit, ? nor a "
         "blank."},
        {"41,42",
         "The character ',' at position 3 of the search pattern is neither a hex digit, ? nor a "
         "blank."},
        {"41\n42",
         "The character with code 0x0A at position 3 of the search pattern is neither a hex "
         "digit, ? nor a blank."},
        {"?4",
         "The ? at position 1 of the search pattern is paired with the digit '4': a byte that "
         "matches any value is written ??."},
        {"41 4?",
         "The ? at position 5 of the search pattern is paired with the digit '4': a byte that "
         "matches any value is written ??."},
        {"41 ?",
         "The ? at position 4 of the search pattern has no second ?: a byte that matches any "
         "value is written ??."},
        {"? ?",
         "The ? at position 1 of the search pattern has no second ?: a byte that matches any "
         "value is written ??."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rejection([&] { HexPattern(c.text); }), c.message) << '"' << c.text << '"';
    }
}

struct TextCase {
    std::string text;
    TQzHTranslationKind translation;
    uint8_t maskChar;
    bool foldCase;
    std::string pattern;
};

TEST(TextPattern, AcceptsTheBytesThatShowAsEachCharacter)
{
    // Folding adds the other case only where one exists: "1-" stays exact, and so do D7 and DF.
    const TextCase cases[] = {
        {"Ab", tkAsIs, kDot, false, "41 62"},
        {"Ab", tkAsIs, kDot, true, "{41 61} {42 62}"},
        {"1-", tkAsIs, kDot, true, "31 2D"},
        {"\xC9", tkAsIs, kDot, true, "{C9 E9}"},   // E acute
        {"\x8A", tkAsIs, kDot, true, "{8A 9A}"},   // S caron
        {"\xFF", tkAsIs, kDot, true, "{9F FF}"},   // y diaeresis
        {"\xD7\xDF", tkAsIs, kDot, true, "D7 DF"}, // multiplication sign, sharp s
        {".", tkAsIs, kNoMask, false, "2E"},
        {"\x01", tkAsIs, kNoMask, false, "01"},
        {"\xE9", tkDos8, kDot, false, "82"}, // e acute, OEM 0x82
        {"A", tkBCD, kDot, false, "C1"},
        {"a", tkBCD, kDot, true, "{81 C1}"},
        {"\xC4", tkMac, kDot, true, "{80 8A}"}, // A umlaut, Mac 0x80 and a umlaut 0x8A
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(TextPattern(c.text, c.translation, c.maskChar, c.foldCase)), c.pattern)
            << '"' << c.text << "\" kind " << int{c.translation} << " fold " << c.foldCase;
    }
}

TEST(TextPattern, FindsTheMaskedBytesUnderTheMaskCharacter)
{
    std::string masked;
    // The expected set is 00 to 1F in ascending order, followed by 2E, the mask character's own
    // byte.
    for (uint32_t b = 0; b < 0x20; ++b) masked += Hex(b) + ' ';
    EXPECT_EQ(Describe(TextPattern(".", tkAsIs, kDot, false)), '{' + masked + "2E}");
}

// What the user sees is what is found: the character any byte shows finds that byte.
TEST(TextPattern, FindsEveryByteByTheCharacterItShows)
{
    // For every kind and both fold settings, the character ByteToChar shows for a byte, searched
    // as a one-character pattern, must accept that byte at position 0. Masked bytes show as kDot,
    // so this also requires "." to accept each of them.
    for (const TQzHTranslationKind kind : kAllKinds) {
        for (const bool foldCase : {false, true}) {
            for (uint32_t b = 0; b < 256; ++b) {
                const auto shown =
                    static_cast<char>(editor::ByteToChar(kind, kDot, static_cast<uint8_t>(b)));
                const BytePattern pattern =
                    TextPattern(std::string(1, shown), kind, kDot, foldCase);
                EXPECT_TRUE(pattern.Accepts(0, static_cast<uint8_t>(b)))
                    << "kind " << int{kind} << " byte " << b << " fold " << foldCase;
            }
        }
    }
}

TEST(TextPattern, RejectsTextThatNoBytesShow)
{
    // Each row is tried with folding off and on, and the message must be the same both times. The
    // last row casts 6 to the enum and expects the message without a character-set name.
    const struct {
        std::string text;
        TQzHTranslationKind translation;
        std::string message;
    } cases[] = {
        {"", tkAsIs, "The search pattern is empty."},
        {"a\xE9", tkASCII,
         "The character '\xE9' at position 2 of the search pattern cannot be found: no byte "
         "shows as it under the character set \"ASCII 7 Bit\"."},
        {"ab\x01", tkAsIs,
         "The character with code 0x01 at position 3 of the search pattern cannot be found: no "
         "byte shows as it under the character set \"Windows\"."},
        {"A", static_cast<TQzHTranslationKind>(6),
         "The character 'A' at position 1 of the search pattern cannot be found: no byte shows "
         "as it under this character set."},
    };
    for (const auto& c : cases) {
        for (const bool foldCase : {false, true}) {
            EXPECT_EQ(Rejection([&] { TextPattern(c.text, c.translation, kDot, foldCase); }),
                      c.message)
                << '"' << c.text << "\" fold " << foldCase;
        }
    }
}

TEST(Utf16Pattern, GivesTheTextAsLittleEndianUtf16)
{
    // Two bytes per character, low byte first: "H" gives 48 00, and "\x80" gives AC 20.
    const PatternCase cases[] = {
        {"Hi", "48 00 69 00"},
        {"\xE9", "E9 00"},           // e acute
        {"\x80", "AC 20"},           // euro sign
        {"\x9F\x81", "78 01 81 00"}, // Y diaeresis, and an undefined code kept as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(Utf16Pattern(c.text)), c.pattern) << '"' << c.text << '"';
    }
    // Empty text is refused with the same message as the other builders.
    EXPECT_EQ(Rejection([] { Utf16Pattern(""); }), "The search pattern is empty.");
}

} // namespace
