#include "editor/Translation.h"
#include "editor/TranslationTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

constexpr uint8_t kDot = '.';
constexpr uint8_t kNoMask = 0;
constexpr auto kInvalidKind = static_cast<TQzHTranslationKind>(6);
constexpr TQzHTranslationKind kAllKinds[] = {tkAsIs, tkDos8, tkASCII, tkMac, tkBCD, tkCustom};

template <typename Table>
bool IsPermutationOf(const Table& table, int first)
{
    std::set<int> values(table.begin(), table.end());
    return values.size() == table.size() && *values.begin() == first &&
           *values.rbegin() == first + static_cast<int>(table.size()) - 1;
}

TEST(TranslationKind, HasLongAndShortNames)
{
    struct Case {
        TQzHTranslationKind kind;
        const char* longName;
        const char* shortName;
    };
    const Case cases[] = {
        {tkAsIs, "Windows", "WIN"},
        {tkDos8, "Dos 8 Bit", "DOS"},
        {tkASCII, "ASCII 7 Bit", "ASC"},
        {tkMac, "Macintosh", "MAC"},
        {tkBCD, "EBCDIC Codepage 38", "BCD"},
        {tkCustom, "Custom Translation", "Cust"},
        {kInvalidKind, "", ""},
        {static_cast<TQzHTranslationKind>(255), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslationKindLongName(c.kind), c.longName) << int{c.kind};
        EXPECT_EQ(TranslationKindShortName(c.kind), c.shortName) << int{c.kind};
    }
}

TEST(TranslationTables, MacintoshTableIsAPermutationOfTheHighHalfWithItsExactInverse)
{
    EXPECT_TRUE(IsPermutationOf(kMacToAnsiHigh, 0x80));
    EXPECT_TRUE(IsPermutationOf(kAnsiToMacHigh, 0x80));
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(kAnsiToMacHigh[kMacToAnsiHigh[i] - 0x80], i + 0x80) << i;
        EXPECT_EQ(kMacToAnsiHigh[kAnsiToMacHigh[i] - 0x80], i + 0x80) << i;
    }
}

TEST(TranslationTables, EbcdicTableIsAPermutationWithItsExactInverse)
{
    EXPECT_TRUE(IsPermutationOf(kEbcdicToAnsi, 0));
    EXPECT_TRUE(IsPermutationOf(kAnsiToEbcdic, 0));
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(kAnsiToEbcdic[kEbcdicToAnsi[i]], i) << i;
        EXPECT_EQ(kEbcdicToAnsi[kAnsiToEbcdic[i]], i) << i;
    }
}

struct ShowCase {
    TQzHTranslationKind kind;
    uint8_t mask;
    uint8_t byte;
    uint8_t shown;
};

TEST(ByteToChar, ShowsEachKindsCharacter)
{
    // DOS 0x82 and 0x9C are e acute and the pound sign; EBCDIC 0x05 is the control code 0x09.
    const ShowCase cases[] = {
        {tkAsIs, kDot, 0x41, 'A'},
        {tkAsIs, kDot, 0xE9, 0xE9},
        {tkAsIs, kDot, 0x0D, kDot},
        {tkAsIs, '*', 0x00, '*'},
        {tkAsIs, kDot, 0x20, ' '},
        {tkDos8, kDot, 0x41, 'A'},
        {tkDos8, kDot, 0x82, 0xE9},
        {tkDos8, kDot, 0x9C, 0xA3},
        {tkDos8, kDot, 0x0D, kDot},
        {tkASCII, kDot, 0x41, 'A'},
        {tkASCII, kDot, 0x7E, '~'},
        {tkASCII, kDot, 0xE9, kDot},
        {tkASCII, kDot, 0x82, kDot},
        {tkASCII, '#', 0x80, '#'},
        {tkMac, kDot, 0x41, 'A'},
        {tkMac, kDot, 0x7F, 0x7F},
        {tkMac, kDot, 0x8E, 0xE9},
        {tkMac, kDot, 0x80, 0xC4},
        {tkMac, kDot, 0xFF, 0xAF},
        {tkMac, kDot, 0x1B, kDot},
        {tkBCD, kDot, 0xC1, 'A'},
        {tkBCD, kDot, 0xF0, '0'},
        {tkBCD, kDot, 0x40, ' '},
        {tkBCD, kDot, 0x81, 'a'},
        {tkBCD, kDot, 0x05, kDot},
        {tkBCD, kDot, 0x04, 0xF7},
        {tkCustom, kDot, 0x41, 'A'},
        {tkCustom, kDot, 0xE9, 0xE9},
        {tkCustom, kDot, 0x0D, kDot},
        {kInvalidKind, kDot, 0x41, kDot},
        {static_cast<TQzHTranslationKind>(200), '#', 0xE9, '#'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ByteToChar(c.kind, c.mask, c.byte), c.shown)
            << "kind " << int{c.kind} << " byte " << int{c.byte};
    }
}

TEST(ByteToChar, MaskCharZeroShowsControlCharactersExceptForTablesThatMaskThem)
{
    const ShowCase cases[] = {
        {tkAsIs, kNoMask, 0x0D, 0x0D},     {tkAsIs, kNoMask, 0x00, 0x00},
        {tkDos8, kNoMask, 0x0D, 0x0D},     {tkASCII, kNoMask, 0x0D, 0x0D},
        {tkASCII, kNoMask, 0xE9, kNoMask}, {tkMac, kNoMask, 0x1F, 0x1F},
        {tkBCD, kNoMask, 0x05, kNoMask},   {tkBCD, kNoMask, 0xC1, 'A'},
        {tkCustom, kNoMask, 0x0D, 0x00},   {tkCustom, kNoMask, 0x1F, 0x00},
        {tkCustom, kNoMask, 0x20, 0x20},   {kInvalidKind, kNoMask, 0x41, kNoMask},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ByteToChar(c.kind, c.mask, c.byte), c.shown)
            << "kind " << int{c.kind} << " byte " << int{c.byte};
    }
}

TEST(ByteToChar, MaskCharReplacesEveryControlCharacterOfEveryKind)
{
    for (const auto kind : kAllKinds) {
        for (int b = 0; b < 256; ++b) {
            const uint8_t shown = ByteToChar(kind, '#', static_cast<uint8_t>(b));
            EXPECT_TRUE(shown >= 0x20) << "kind " << int{kind} << " byte " << b;
        }
    }
}

struct TypeCase {
    TQzHTranslationKind kind;
    uint8_t ch;
    uint8_t byte;
};

TEST(CharToByte, GivesEachKindsByte)
{
    // 0xF7 and 0x09 are EBCDIC 0x04 and 0x05. The table kinds judge the translated byte, not the
    // typed character: the control character 0x05 is EBCDIC 0x2D.
    const TypeCase cases[] = {
        {tkAsIs, 'A', 0x41},    {tkAsIs, 0xE9, 0xE9},   {tkAsIs, 0x0D, 0},
        {tkAsIs, 0x1F, 0},      {tkAsIs, 0x20, 0x20},   {tkDos8, 'A', 0x41},
        {tkDos8, 0xE9, 0x82},   {tkDos8, 0xA3, 0x9C},   {tkDos8, 0x0D, 0},
        {tkASCII, 'A', 0x41},   {tkASCII, 0x7F, 0x7F},  {tkASCII, 0x80, 0},
        {tkASCII, 0xE9, 0},     {tkASCII, 0x0D, 0},     {tkMac, 'A', 0x41},
        {tkMac, 0xE9, 0x8E},    {tkMac, 0xC4, 0x80},    {tkMac, 0xAF, 0xFF},
        {tkMac, 0x0D, 0},       {tkBCD, 'A', 0xC1},     {tkBCD, '0', 0xF0},
        {tkBCD, ' ', 0x40},     {tkBCD, 0xF7, 0},       {tkBCD, 0x09, 0},
        {tkBCD, 0x05, 0x2D},    {tkCustom, 'A', 0x41},  {tkCustom, 0x0D, 0},
        {tkCustom, 0xFF, 0xFF}, {kInvalidKind, 'A', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharToByte(c.kind, c.ch), c.byte)
            << "kind " << int{c.kind} << " char " << int{c.ch};
    }
}

TEST(CharToByte, NeverGivesAControlByte)
{
    for (int kind = 0; kind < 8; ++kind) {
        for (int ch = 0; ch < 256; ++ch) {
            const uint8_t b =
                CharToByte(static_cast<TQzHTranslationKind>(kind), static_cast<uint8_t>(ch));
            EXPECT_TRUE(b == 0 || b >= 0x20) << "kind " << kind << " char " << ch;
        }
    }
}

TEST(Translation, TypingAShownCharacterGivesBackItsByte)
{
    for (const auto kind : {tkAsIs, tkMac, tkBCD, tkCustom}) {
        for (int b = 0x20; b < 256; ++b) {
            const uint8_t shown = ByteToChar(kind, kNoMask, static_cast<uint8_t>(b));
            if (shown >= 0x20) {
                EXPECT_EQ(CharToByte(kind, shown), b) << "kind " << int{kind} << " byte " << b;
            }
        }
    }
}

TEST(Translation, AsciiIsDos8BelowTheHighHalf)
{
    for (int b = 0; b < 0x80; ++b) {
        const auto value = static_cast<uint8_t>(b);
        EXPECT_EQ(ByteToChar(tkASCII, kDot, value), ByteToChar(tkDos8, kDot, value)) << b;
        EXPECT_EQ(CharToByte(tkASCII, value), CharToByte(tkDos8, value)) << b;
    }
}

TEST(Translation, CustomWithIdentityTablesIsAsIsButShowsControlsAsZeroWithoutMask)
{
    for (int i = 0; i < 256; ++i) {
        const auto value = static_cast<uint8_t>(i);
        EXPECT_EQ(ByteToChar(tkCustom, kDot, value), ByteToChar(tkAsIs, kDot, value)) << i;
        EXPECT_EQ(CharToByte(tkCustom, value), CharToByte(tkAsIs, value)) << i;
        EXPECT_EQ(ByteToChar(tkCustom, kNoMask, value), i < 0x20 ? 0 : i) << i;
    }
}

} // namespace
