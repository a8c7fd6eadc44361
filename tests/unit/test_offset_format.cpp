/*
 * Checks how offset format texts are parsed and shown. A text reads, in order: an optional hex
 * unit, or R/C (either case) for bytes per row or column, ended by '%'; hex minimum digits ended
 * by '!', where '-' means automatic; a hex radix ended by ':'; a prefix up to the first '|'; and
 * the rest as suffix. Parse throws EQzHException with exact messages for bad texts, and the
 * editor's setter keeps the old format when that happens. GetOffsetText divides the offset by the
 * unit, writes it in the radix padded to the minimum digits, and adds the prefix and suffix;
 * RecalcAutomaticMinimumDigits sizes automatic padding from the last row's offset.
 */
#include "editor/OffsetFormat.h"
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Returns the text of the EQzHException thrown by Parse. A text that parses yields "(no error)",
// so the expectation fails with a readable mismatch; any other exception type propagates and fails
// the test.
std::string ParseError(const std::string& text)
{
    try {
        TOffsetFormatRecord::Parse(text);
    } catch (const EQzHException& e) {
        return e.what();
    }
    return "(no error)";
}

// The default text has '-' before '!', so the digit count is automatic; the radix is 0x10 and the
// prefix is "0x". There is no unit part, so the unit is fixed at 1 whatever the row and column
// sizes.
TEST(OffsetFormat, DefaultParsesToUnit1AutomaticDigitsRadix16Prefix0x)
{
    const auto format = TOffsetFormatRecord::Parse(kDefaultOffsetFormat);
    EXPECT_EQ(format.FormatText(), "-!10:0x|");
    EXPECT_EQ(format.UnitSource(), usFixed);
    EXPECT_EQ(format.OffsetUnit(16, 2), 1u);
    EXPECT_TRUE(format.AutomaticMinimumDigits());
    EXPECT_EQ(format.MinimumDigits(), 1);
    EXPECT_EQ(format.Radix(), 16);
    EXPECT_EQ(format.Prefix(), "0x");
    EXPECT_EQ(format.Suffix(), "");
}

// unitAtRow16Column4 is OffsetUnit(16, 4). R% therefore yields 16, C% yields 4, and a fixed unit
// yields its hex value: "ff%" gives 255. Other rows to note: "12345678!2:|" stores the digit count
// 0x12345678 whole; "10:a|b|c" ends the prefix at the first '|' and keeps the later ones in the
// suffix; "3:R%|" treats everything after ':' as prefix text.
TEST(OffsetFormat, ParsesEachPartOfTheText)
{
    struct Case {
        const char* text;
        TOffsetUnitSource source;
        uint32_t unitAtRow16Column4;
        bool automatic;
        int32_t minimumDigits;
        int radix;
        const char* prefix;
        const char* suffix;
    };
    const Case cases[] = {
        {"4%8!10:|h", usFixed, 4, false, 8, 16, "", "h"},
        {"R%-!A:|", usBytesPerRow, 16, true, 1, 10, "", ""},
        {"r%A:|", usBytesPerRow, 16, false, 1, 10, "", ""},
        {"C%2:<|>", usBytesPerColumn, 4, false, 1, 2, "<", ">"},
        {"c%2:|", usBytesPerColumn, 4, false, 1, 2, "", ""},
        {"%!8:|", usFixed, 1, false, 1, 8, "", ""},
        {"ff%0!10:|", usFixed, 255, false, 0, 16, "", ""},
        {"12345678!2:|", usFixed, 1, false, 0x12345678, 2, "", ""},
        {"10:a|b|c", usFixed, 1, false, 1, 16, "a", "b|c"},
        {"10:|", usFixed, 1, false, 1, 16, "", ""},
        {"3:R%|", usFixed, 1, false, 1, 3, "R%", ""},
        {"2%-!10:$|", usFixed, 2, true, 1, 16, "$", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto format = TOffsetFormatRecord::Parse(c.text);
        // The stored text is the input unchanged, not rebuilt from the parsed parts.
        EXPECT_EQ(format.FormatText(), c.text);
        EXPECT_EQ(format.UnitSource(), c.source);
        EXPECT_EQ(format.OffsetUnit(16, 4), c.unitAtRow16Column4);
        EXPECT_EQ(format.AutomaticMinimumDigits(), c.automatic);
        EXPECT_EQ(format.MinimumDigits(), c.minimumDigits);
        EXPECT_EQ(format.Radix(), c.radix);
        EXPECT_EQ(format.Prefix(), c.prefix);
        EXPECT_EQ(format.Suffix(), c.suffix);
    }
}

// Radix and unit values appear in hex in the messages. A radix must lie in 2..0x10. "100%" reports
// unit 0h just as "0%" does, e.g. the low 8 bits of 0x100 are 0. In "1G:|", 'G' is not a hex
// digit, so ':' is what the parser reports missing.
TEST(OffsetFormat, RaisesTheExactErrorTexts)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"-!10:0x", "Missing char in offset format: |"},
        {"10:", "Missing char in offset format: |"},
        {"-!11:|", "Invalid radix in offset format (11h), allowed: 02h..10h"},
        {"1:|", "Invalid radix in offset format (1h), allowed: 02h..10h"},
        {"0:|", "Invalid radix in offset format (0h), allowed: 02h..10h"},
        {"FF:|", "Invalid radix in offset format (FFh), allowed: 02h..10h"},
        {"0%10:|", "Invalid bytes per unit value 0h, allowed: 01h..BytesPerRow"},
        {"100%10:|", "Invalid bytes per unit value 0h, allowed: 01h..BytesPerRow"},
        {"-!:|", "Missing char in offset format: number radix"},
        {"x", "Missing char in offset format: number radix"},
        {"R%", "Missing char in offset format: number radix"},
        {"4%8!", "Missing char in offset format: number radix"},
        {"-!10|", "Missing char in offset format: :"},
        {"-!10", "Missing char in offset format: :"},
        {"1G:|", "Missing char in offset format: :"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseError(c.text), c.message) << c.text;
    }
}

// The editor's setter is where a previous format can stay in force: a text that does not parse
// changes neither the stored text nor the offsets shown, nor the gutter width.
TEST(OffsetFormat, FailedParseLeavesThePreviousFormatInForce)
{
    // The reference text: unit 4 gives 0x1234 / 4 = 0x48D, padded to 8 hex digits with the suffix
    // "h".
    TCustomQzHexEditor editor;
    editor.SetBytesPerRow(16);
    editor.SetBytesPerColumn(2);
    editor.SetOffsetFormat("4%8!10:|h");
    const int32_t gutterWidth = editor.ColWidth(0);
    ASSERT_EQ(editor.GetOffsetText(0x1234), "0000048Dh");
    for (const char* bad : {"-!10:0x", "-!11:|", "0%10:|", "-!:|", "-!10|"}) {
        EXPECT_THROW(editor.SetOffsetFormat(bad), EQzHException) << bad;
        EXPECT_EQ(editor.OffsetFormat(), "4%8!10:|h") << bad;
        EXPECT_EQ(editor.GetOffsetText(0x1234), "0000048Dh") << bad;
        EXPECT_EQ(editor.ColWidth(0), gutterWidth) << bad;
    }
}

// One GetOffsetText call: format text, offset, row and column sizes, digit case, and the expected
// text.
struct TextCase {
    const char* format;
    uint32_t offset;
    int32_t bytesPerRow;
    int32_t bytesPerColumn;
    bool lowerCase;
    const char* text;
};

TEST(GetOffsetText, ShowsPrefixDigitsSuffix)
{
    // Worked rows: "0!10:|" with no padding shows offset 0 as "" but 1 as "1". lowerCase changes
    // only the digits, never "Ab"/"Cd". R% divides by truncation, 47 / 16 = 2 and 48 / 16 = 3.
    // "2%4!2:|b" gives 10 / 2 = 5, binary 101 padded to 0101. "FF%10:|" gives 510 / 255 = 2. An
    // empty format shows nothing.
    const TextCase cases[] = {
        {"4%8!10:|h", 0x1234, 16, 2, false, "0000048Dh"},
        {"0!10:|", 0, 16, 2, false, ""},
        {"0!10:<|>", 0, 16, 2, false, "<>"},
        {"0!10:|", 1, 16, 2, false, "1"},
        {"-!10:0x|", 0, 16, 2, false, "0x0"},
        {"-!10:0x|", 0xABC, 16, 2, true, "0xabc"},
        {"10:Ab|Cd", 0xAB, 16, 2, true, "AbabCd"},
        {"10:Ab|Cd", 0xAB, 16, 2, false, "AbABCd"},
        {"R%-!A:|", 32, 16, 2, false, "2"},
        {"R%A:|", 47, 16, 2, false, "2"},
        {"R%A:|", 48, 16, 2, false, "3"},
        {"C%A:|", 48, 16, 4, false, "12"},
        {"C%A:|", 48, 16, 2, false, "24"},
        {"2%4!2:|b", 10, 16, 2, false, "0101b"},
        {"FF%10:|", 510, 16, 2, false, "2"},
        {"8!8:|", 8, 16, 2, false, "00000010"},
        {"10:|", 0xFFFFFFFFu, 16, 2, false, "FFFFFFFF"},
        {"A:|", 0x80000000u, 16, 2, false, "2147483648"},
        {"", 1234, 16, 2, false, ""},
    };
    for (const auto& c : cases) {
        const auto format = TOffsetFormatRecord::Parse(c.format);
        EXPECT_EQ(
            editor::GetOffsetText(format, c.offset, c.bytesPerRow, c.bytesPerColumn, c.lowerCase),
            c.text)
            << c.format << " offset " << c.offset;
    }
}

TEST(GetOffsetText, MinimumDigitsPadByTheirLow8BitsOnly)
{
    // 0x101 pads to one digit; 0x100 pads to none, but is not 0, so offset 0 still shows "0".
    const auto format101 = TOffsetFormatRecord::Parse("101!10:|");
    const auto format100 = TOffsetFormatRecord::Parse("100!10:|");
    EXPECT_EQ(editor::GetOffsetText(format101, 5, 16, 2, false), "5");
    EXPECT_EQ(editor::GetOffsetText(format100, 5, 16, 2, false), "5");
    // Unlike "0!10:|", which shows offset 0 as "", this format still prints the digit.
    EXPECT_EQ(editor::GetOffsetText(format100, 0, 16, 2, false), "0");
}

TEST(GetOffsetText, AutomaticDigitsFollowTheLastRowOffset)
{
    // 4096 bytes in rows of 16: the last row starts at 4080 = 0xFF0.
    auto format = TOffsetFormatRecord::Parse(kDefaultOffsetFormat);
    // The last row starts at 0xFF0, which has three hex digits, so every offset is padded to 3.
    format.RecalcAutomaticMinimumDigits(4080, 16, 2);
    EXPECT_EQ(format.MinimumDigits(), 3);
    EXPECT_EQ(editor::GetOffsetText(format, 16, 16, 2, false), "0x010");
    EXPECT_EQ(editor::GetOffsetText(format, 4080, 16, 2, true), "0xff0");
    EXPECT_EQ(editor::GetOffsetText(format, 0, 16, 2, false), "0x000");

    auto rows = TOffsetFormatRecord::Parse("R%-!A:|");
    // 16000 / 16 = 1000 rows, four decimal digits; offset 32 is row 2 and shows as "0002".
    rows.RecalcAutomaticMinimumDigits(16 * 1000, 16, 2);
    EXPECT_EQ(rows.MinimumDigits(), 4);
    EXPECT_EQ(editor::GetOffsetText(rows, 32, 16, 2, false), "0002");
}

TEST(GetOffsetText, FixedMinimumDigitsIgnoreTheLastRowOffset)
{
    // The digit count 2 was given explicitly, so the recalculation leaves it even for an offset of
    // five hex digits.
    auto format = TOffsetFormatRecord::Parse("2!10:|");
    format.RecalcAutomaticMinimumDigits(0xFFFF0, 16, 2);
    EXPECT_EQ(format.MinimumDigits(), 2);
}

TEST(GetOffsetText, UnitFollowingARowOrColumnOf256DividesBy256)
{
    // With a row or column of 256 bytes the unit is 256: 0xFFFFFFFF / 256 = 16777215, or FFFFFF in
    // hex. Sizes of 255 and 1 are used as given: 512 / 255 = 2 and 512 / 1 = 512.
    const TextCase cases[] = {
        {"R%A:|", 512, 256, 2, false, "2"},
        {"R%A:|", 255, 256, 2, false, "0"},
        {"R%A:|", 0xFFFFFFFFu, 256, 2, false, "16777215"},
        {"C%10:|", 1024, 16, 256, false, "4"},
        {"C%10:|", 0xFFFFFFFFu, 16, 256, false, "FFFFFF"},
        {"R%A:|", 512, 255, 2, false, "2"},
        {"R%A:|", 512, 1, 2, false, "512"},
    };
    for (const auto& c : cases) {
        const auto format = TOffsetFormatRecord::Parse(c.format);
        EXPECT_EQ(
            editor::GetOffsetText(format, c.offset, c.bytesPerRow, c.bytesPerColumn, c.lowerCase),
            c.text)
            << c.format << " offset " << c.offset << " row " << c.bytesPerRow << " column "
            << c.bytesPerColumn;
    }
}

TEST(GetOffsetText, AutomaticDigitsWithAUnitOf256)
{
    // 256 rows of 256 bytes: the last row starts at 0xFF00, row 0xFF.
    auto format = TOffsetFormatRecord::Parse("R%-!10:|");
    // 0xFF00 / 256 = 0xFF needs 2 digits, so 0x100 / 256 = 1 shows as "01".
    format.RecalcAutomaticMinimumDigits(0xFF00, 256, 2);
    EXPECT_EQ(format.MinimumDigits(), 2);
    EXPECT_EQ(editor::GetOffsetText(format, 0x100, 256, 2, false), "01");
}

TEST(OffsetFormat, UnitIsNeverZero)
{
    const auto rows = TOffsetFormatRecord::Parse("R%10:|");
    const auto columns = TOffsetFormatRecord::Parse("C%10:|");
    // For 0, 512 and -256 the unit comes out as 256, the same as for 256 itself, so no offset is
    // ever divided by zero. 255 and 1 pass through unchanged.
    for (const int32_t property : {256, 0, 512, -256}) {
        EXPECT_EQ(rows.OffsetUnit(property, 2), 256u) << property;
        EXPECT_EQ(columns.OffsetUnit(16, property), 256u) << property;
    }
    EXPECT_EQ(rows.OffsetUnit(255, 2), 255u);
    EXPECT_EQ(columns.OffsetUnit(16, 1), 1u);
}

TEST(GetPositionText, IsPlainHexForTheEmptyFormatElseTheOffsetText)
{
    const TOffsetFormatRecord empty = TOffsetFormatRecord::Parse("");
    // Parsing "" gives the same record as default construction. GetPositionText then shows plain
    // uppercase hex with no prefix, even when lowerCase is true, and 0 as "0". With any other
    // format it shows the same text as GetOffsetText.
    EXPECT_EQ(empty, TOffsetFormatRecord());
    EXPECT_EQ(editor::GetPositionText(empty, 255, 16, 2, false), "FF");
    EXPECT_EQ(editor::GetPositionText(empty, 255, 16, 2, true), "FF");
    EXPECT_EQ(editor::GetPositionText(empty, 0, 16, 2, false), "0");
    const auto format = TOffsetFormatRecord::Parse("4%8!10:|h");
    EXPECT_EQ(editor::GetPositionText(format, 0x1234, 16, 2, false), "0000048Dh");
}

} // namespace
