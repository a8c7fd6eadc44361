// The search actions' slots as text: kinds and directions, replacements, and offsets relative to
// the caret.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/IntegerText.h"
#include "plugin/SearchSlots.h"

namespace {

using Bytes = std::vector<uint8_t>;
using bitra::FindDirection;
using bitra::SearchKind;

// Kind and direction names ignore case and surrounding spaces, as " text " shows. Unknown or empty
// text throws std::invalid_argument.
TEST(SearchSlots, KindsAndDirectionsInAnyCase)
{
    EXPECT_EQ(bitra::SearchKindText("HEX"), SearchKind::Hex);
    EXPECT_EQ(bitra::SearchKindText(" text "), SearchKind::Text);
    EXPECT_EQ(bitra::SearchKindText("TextNoCase"), SearchKind::TextNoCase);
    EXPECT_EQ(bitra::SearchKindText("utf16"), SearchKind::Utf16);
    EXPECT_EQ(bitra::FindDirectionText("Next"), FindDirection::Next);
    EXPECT_EQ(bitra::FindDirectionText("previous"), FindDirection::Previous);
    EXPECT_EQ(bitra::FindDirectionText("FIRST"), FindDirection::First);
    EXPECT_EQ(bitra::FindDirectionText("last"), FindDirection::Last);
    EXPECT_EQ(bitra::FindDirectionText("count"), FindDirection::Count);
    EXPECT_THROW(bitra::SearchKindText("utf8"), std::invalid_argument);
    EXPECT_THROW(bitra::SearchKindText(""), std::invalid_argument);
    EXPECT_THROW(bitra::FindDirectionText("back"), std::invalid_argument);
}

// Hex replacements take byte pairs with or without spaces and in either case, and blank text gives
// no bytes. TextNoCase keeps the replacement's own case. Utf16 writes two bytes per character, low
// byte first. A character above 0x7F is translated through tkAsIs: "\x80" gives AC 20, not 80 00.
TEST(SearchSlots, ReplacementsOfEachKind)
{
    struct Case {
        const char* text;
        SearchKind kind;
        Bytes bytes;
    };
    const Case cases[] = {
        {"CA fe 0B", SearchKind::Hex, {0xCA, 0xFE, 0x0B}},
        {"cafe", SearchKind::Hex, {0xCA, 0xFE}},
        {"  ", SearchKind::Hex, {}},
        {"", SearchKind::Text, {}},
        {"Ab", SearchKind::Text, {'A', 'b'}},
        {"Ab", SearchKind::TextNoCase, {'A', 'b'}},
        {"A\xE9", SearchKind::Utf16, {'A', 0, 0xE9, 0}},
        {"\x80", SearchKind::Utf16, {0xAC, 0x20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitra::ReplacementBytes(c.text, c.kind, tkAsIs), c.bytes) << c.text;
}

// Refused hex: an odd digit count ("C", "CA F"), a pair split by a space ("C A"), and non-hex
// characters. A text replacement holding the control byte 0x01 is refused too.
TEST(SearchSlots, ABadReplacementIsRefused)
{
    for (const char* text : {"C", "CA F", "C A", "??", "zz"})
        EXPECT_THROW(bitra::ReplacementBytes(text, SearchKind::Hex, tkAsIs), std::invalid_argument)
            << text;
    EXPECT_THROW(bitra::ReplacementBytes("\x01", SearchKind::Text, tkAsIs), std::invalid_argument);
}

// The caret is at 100 in every case. A leading sign makes the offset relative, so " -0x10" gives
// 100 - 16 = 84. "0x" and "$" mark hex. In the last case, 100 + 2147483647 would pass the int32
// maximum, and the expected result is that maximum.
TEST(SearchSlots, OffsetsAbsoluteOrFromTheCaret)
{
    struct Case {
        const char* text;
        int32_t offset;
    };
    const Case cases[] = {
        {"16", 16}, {"0x10", 16},   {"$10", 16}, {"+5", 105},
        {"-5", 95}, {" -0x10", 84}, {"+0", 100}, {"+2147483647", 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(bitra::OffsetText(c.text, 100), c.offset) << c.text;
    // Empty text, a bare sign and words throw EConvertError rather than std::invalid_argument.
    EXPECT_THROW(bitra::OffsetText("", 100), EConvertError);
    EXPECT_THROW(bitra::OffsetText("+", 100), EConvertError);
    EXPECT_THROW(bitra::OffsetText("ten", 100), EConvertError);
}

} // namespace
