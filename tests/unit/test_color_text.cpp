/*
 * Checks the colour-text conversions against a fixed name table. kExpectedNames must match
 * bitra::kColorNames entry by entry, and every entry must convert both ways. TryColorText and
 * ColorText read a name in any letter case, or else integer text, which may be decimal, "$" hex or
 * "0x" hex. ColorToText writes a name when the value has one, and otherwise "$" with eight
 * lower-case hex digits. A failed TryColorText leaves its output untouched, and ColorText raises
 * EConvertError, quoting the text exactly as it was given.
 */
#include "plugin/ColorText.h"
#include "plugin/IntegerText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using bitra::ColorText;
using bitra::ColorToText;
using bitra::TryColorText;

// One row of the name table the library should hold, written out here so that any change to the
// library's table shows up as a mismatch.
struct Named {
    const char* name;
    uint32_t value;
};

// The names in their fixed order; system colours are 0xFF000000 plus their COLOR_* index.
const Named kExpectedNames[] = {
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", 0xFF00000A},
    {"clActiveCaption", 0xFF000002},
    {"clAppWorkSpace", 0xFF00000C},
    {"clBackground", 0xFF000001},
    {"clBtnFace", 0xFF00000F},
    {"clBtnHighlight", 0xFF000014},
    {"clBtnShadow", 0xFF000010},
    {"clBtnText", 0xFF000012},
    {"clCaptionText", 0xFF000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clGrayText", 0xFF000011},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clHotLight", 0xFF00001A},
    {"clInactiveBorder", 0xFF00000B},
    {"clInactiveCaption", 0xFF000003},
    {"clInactiveCaptionText", 0xFF000013},
    {"clInfoBk", 0xFF000018},
    {"clInfoText", 0xFF000017},
    {"clMenu", 0xFF000004},
    {"clMenuBar", 0xFF00001E},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuText", 0xFF000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0xFF000000},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clWindowText", 0xFF000008},
};

// The size is checked with ASSERT first so that the index loop cannot read past the end of either
// table. After that, both the name and the value must match at every position, so a reordering
// fails even when the set of entries is the same.
TEST(ColorText, NameTableInItsOrder)
{
    ASSERT_EQ(std::size(kExpectedNames), bitra::kColorNames.size());
    for (size_t i = 0; i < bitra::kColorNames.size(); ++i) {
        EXPECT_STREQ(bitra::kColorNames[i].name, kExpectedNames[i].name) << i;
        EXPECT_EQ(bitra::kColorNames[i].value, kExpectedNames[i].value) << kExpectedNames[i].name;
    }
}

// Each value in the table has exactly one name, so ColorToText must give back the very name that
// ColorText read. This covers the system colours and the two special values, clDefault and clNone.
TEST(ColorText, EveryNameReadsAndWritesItsValue)
{
    for (const Named& entry : kExpectedNames) {
        EXPECT_EQ(ColorText(entry.name), entry.value) << entry.name;
        EXPECT_EQ(ColorToText(entry.value), entry.name);
    }
}

struct Reading {
    const char* text;
    uint32_t color;
};

// Every text goes through both entry points. The cases show the accepted forms: "16744448" is
// decimal for 0x00FF8000, "-1" wraps to 0xFFFFFFFF, "-2147483648" gives 0x80000000, and leading
// blanks and a plus sign are allowed before a number.
TEST(ColorText, ReadsNamesInAnyCaseAndIntegerTextAsItsPattern)
{
    const Reading cases[] = {
        {"clRed", 0x000000FF},        {"CLRED", 0x000000FF},
        {"clred", 0x000000FF},        {"ClReD", 0x000000FF},
        {"$000000FF", 0x000000FF},    {"255", 0x000000FF},
        {"0x0000FF", 0x000000FF},     {"0X0000ff", 0x000000FF},
        {"x0000Ff", 0x000000FF},      {"  255", 0x000000FF},
        {"+255", 0x000000FF},         {"$00ff8000", 0x00FF8000},
        {"16744448", 0x00FF8000},     {"0", 0x00000000},
        {"-1", 0xFFFFFFFF},           {"$FFFFFFFF", 0xFFFFFFFF},
        {"-2147483648", 0x80000000},  {"$FF00000F", 0xFF00000F},
        {"CLBTNFACE", 0xFF00000F},    {"cl3ddkshadow", 0xFF000015},
        {"CLDEFAULT", 0x20000000},    {"clnone", 0x1FFFFFFF},
        {"clWINDOWTEXT", 0xFF000008},
    };
    for (const Reading& c : cases) {
        // A marker value that no case expects, so a success that never writes the output would
        // show up as a mismatch.
        uint32_t color = 0x12345678;
        EXPECT_TRUE(TryColorText(c.text, color)) << '"' << c.text << '"';
        EXPECT_EQ(color, c.color) << c.text;
        EXPECT_EQ(ColorText(c.text), c.color) << c.text;
    }
}

// The cases draw the edges of the format. A name must match in full, with no blank or tab on
// either side, although blanks may lead a number. "$100000000" has nine hex digits, which is
// beyond 32 bits. "2147483648" is refused even though "-2147483648" is read.
TEST(ColorText, RejectsTextsThatAreNeitherANameNorIntegerText)
{
    const char* cases[] = {
        "",           " ",          "clRedd",  "clRe",    " clRed",       "clRed ",
        "cl Red",     "Red",        "#FF0000", "$",       "0x",           "0xFF00GG",
        "$100000000", "2147483648", "12 ",     "clRed\t", "rgb(255,0,0)", "1.5",
    };
    for (const char* text : cases) {
        uint32_t color = 0x12345678;
        EXPECT_FALSE(TryColorText(text, color)) << '"' << text << '"';
        // A refused text must not touch the output, so the marker value must survive.
        EXPECT_EQ(color, 0x12345678u) << text;
    }
}

// Even text that looks like a colour name gets the integer-value wording, with the text quoted
// unchanged.
TEST(ColorText, ConversionErrorQuotesTheTextUnchanged)
{
    try {
        ColorText("clBogus");
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'clBogus' is not a valid integer value");
    }
}

// The values sit near named ones without being named: 0xFF000019 lies between system-colour
// indexes, and 0x1FFFFFFE is one below clNone. Each must come out as eight lower-case digits with
// zero padding, for example 1 becomes "$00000001", and must read back to the same value.
TEST(ColorText, UnnamedColoursAreDollarAndEightLowerCaseDigits)
{
    const Reading cases[] = {
        {"$00ff8000", 0x00FF8000}, {"$00000001", 0x00000001}, {"$12abcdef", 0x12ABCDEF},
        {"$ff000019", 0xFF000019}, {"$ffffffff", 0xFFFFFFFF}, {"$80000000", 0x80000000},
        {"$1ffffffe", 0x1FFFFFFE},
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(ColorToText(c.color), c.text);
        EXPECT_EQ(ColorText(ColorToText(c.color)), c.color) << c.text;
    }
}

} // namespace
