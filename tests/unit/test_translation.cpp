/*
 * Tests the byte-to-character translations. ByteToChar gives the character each translation kind
 * shows for a byte, with a mask character standing in for control characters. CharToByte gives the
 * byte a typed character becomes, where 0 means it cannot be typed. The Macintosh and EBCDIC
 * tables are checked to be permutations with exact inverses. They are also compared with row texts
 * written out in this file and with runs of characters from the character sets. The last tests tie
 * the kinds together through round trips, ASCII against Dos8, and Custom against AsIs.
 */
#include "editor/Translation.h"
#include "editor/TranslationTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A zero mask character means no mask is given.
constexpr uint8_t kDot = '.';
constexpr uint8_t kNoMask = 0;
// The tests expect this value to behave as no known kind: empty names, the mask for every byte,
// and 0 from CharToByte.
constexpr auto kInvalidKind = static_cast<TQzHTranslationKind>(6);
constexpr TQzHTranslationKind kAllKinds[] = {tkAsIs, tkDos8, tkASCII, tkMac, tkBCD, tkCustom};

// The set drops duplicates. Equal sizes therefore mean the entries are distinct, and with the
// smallest at first and the largest at first + size - 1 they are exactly that range, each once. A
// table of 128 entries from 0x80 must hold 0x80..0xFF.
template <typename Table>
bool IsPermutationOf(const Table& table, int first)
{
    std::set<int> values(table.begin(), table.end());
    return values.size() == table.size() && *values.begin() == first &&
           *values.rbegin() == first + static_cast<int>(table.size()) - 1;
}

// Values outside the known kinds, such as 6 and 255, give empty names rather than throwing.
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
        EXPECT_EQ(editor::TranslationKindLongName(c.kind), c.longName) << int{c.kind};
        EXPECT_EQ(editor::TranslationKindShortName(c.kind), c.shortName) << int{c.kind};
    }
}

TEST(TranslationTables, MacintoshTableIsAPermutationOfTheHighHalfWithItsExactInverse)
{
    EXPECT_TRUE(IsPermutationOf(kMacToAnsiHigh, 0x80));
    EXPECT_TRUE(IsPermutationOf(kAnsiToMacHigh, 0x80));
    for (int i = 0; i < 128; ++i) {
        // Both Macintosh tables are indexed by the byte minus 0x80 but hold full byte values, so
        // an entry is shifted back by 0x80 before it indexes the other table.
        EXPECT_EQ(kAnsiToMacHigh[kMacToAnsiHigh[i] - 0x80], i + 0x80) << i;
        EXPECT_EQ(kMacToAnsiHigh[kAnsiToMacHigh[i] - 0x80], i + 0x80) << i;
    }
}

// Unlike the Macintosh pair, the EBCDIC tables cover all 256 bytes, so entries index each other
// directly.
TEST(TranslationTables, EbcdicTableIsAPermutationWithItsExactInverse)
{
    EXPECT_TRUE(IsPermutationOf(kEbcdicToAnsi, 0));
    EXPECT_TRUE(IsPermutationOf(kAnsiToEbcdic, 0));
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(kAnsiToEbcdic[kEbcdicToAnsi[i]], i) << i;
        EXPECT_EQ(kEbcdicToAnsi[kAnsiToEbcdic[i]], i) << i;
    }
}

// The forward tables as published, row by row ("row: entries +0 .. +F"), written out here apart
// from the product's tables: a wrong entry there, which the permutation and inverse checks cannot
// see, shows here.
const char* const kPublishedMacToAnsiRows[] = {
    "80: C4 C5 C7 C9 D1 D6 DC E1 E0 E2 E4 E3 E5 E7 E9 E8",
    "90: EA EB ED EC EE EF F1 F3 F2 F4 F6 F5 FA F9 FB FC",
    "A0: A0 B0 A2 A3 A7 B4 B6 DF AE A9 8E 82 8C AD C6 D8",
    "B0: 8D B1 B2 B3 A5 B5 A6 B7 B8 B9 BC AA BA BD E6 F8",
    "C0: BF A1 AC 92 80 81 A8 AB BB 83 BE C0 C3 D5 91 93",
    "D0: D0 84 96 94 95 90 F7 D7 FF DD 98 97 86 99 DE A4",
    "E0: 88 87 89 8B 8A C2 CA C1 CB C8 CD CE CF CC D3 D4",
    "F0: F0 D2 DA DB D9 9B 9A 85 8F 9D 9C 9E 9F FD FE AF",
};
const char* const kPublishedEbcdicToAnsiRows[] = {
    "00: 00 01 02 03 F7 09 D2 7F F2 A8 93 0B 0C 0D 0E 0F",
    "10: 10 11 12 13 D3 A1 08 D7 18 19 96 D0 1C 1D 1E 1F",
    "20: 7C D6 81 C0 D1 0A 17 1B D4 E9 E0 D5 92 05 06 07",
    "30: F0 F1 16 F3 F4 F5 F6 04 F8 F9 A9 94 14 15 95 1A",
    "40: 20 C1 C2 C3 C4 C5 C6 C7 C8 C9 5B 2E 3C 28 2B 21",
    "50: 26 D8 D9 E2 E3 E4 E5 E6 E7 E8 5D 24 2A 29 3B 5E",
    "60: 2D 2F 82 83 84 85 86 87 88 89 A6 2C 25 5F 3E 3F",
    "70: 97 98 99 A2 A3 A4 A5 91 A7 60 3A 23 40 27 3D 22",
    "80: 80 61 62 63 64 65 66 67 68 69 8A 8B 8C 8D 8E 8F",
    "90: 90 6A 6B 6C 6D 6E 6F 70 71 72 9A 9B 9C 9D 9E 9F",
    "A0: A0 7E 73 74 75 76 77 78 79 7A AA AB AC AD AE AF",
    "B0: B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 BA BB BC BD BE BF",
    "C0: 7B 41 42 43 44 45 46 47 48 49 CA CB CC CD CE CF",
    "D0: 7D 4A 4B 4C 4D 4E 4F 50 51 52 DA DB DC DD DE DF",
    "E0: 5C E1 53 54 55 56 57 58 59 5A EA EB EC ED EE EF",
    "F0: 30 31 32 33 34 35 36 37 38 39 FA FB FC FD FE FF",
};

// byte -> entry, from rows as above.
std::map<int, int> ParseRows(const char* const* rows, size_t count)
{
    // The first two characters of a row's label give its first byte, and the i-th entry after the
    // label is stored for byte first + i. A row labelled "80:" thus fills 0x80..0x8F. A repeated
    // row would overwrite entries, and the size checks below catch a missing row.
    std::map<int, int> entries;
    for (size_t r = 0; r < count; ++r) {
        std::istringstream row(rows[r]);
        std::string label;
        row >> label;
        const int first = std::stoi(label.substr(0, 2), nullptr, 16);
        std::string entry;
        for (int i = 0; row >> entry; ++i) entries[first + i] = std::stoi(entry, nullptr, 16);
    }
    return entries;
}

TEST(TranslationTables, ForwardTablesHoldThePublishedEntries)
{
    // 8 rows of 16 entries must give exactly the 128 high bytes, and the 16 EBCDIC rows below must
    // give all 256.
    const std::map<int, int> mac = ParseRows(kPublishedMacToAnsiRows, 8);
    ASSERT_EQ(mac.size(), 128u);
    for (const auto& [byte, character] : mac) {
        EXPECT_EQ(kMacToAnsiHigh[static_cast<size_t>(byte - 0x80)], character) << byte;
        // ByteToChar with no mask must show each high Macintosh byte as its table entry, none of
        // them masked.
        EXPECT_EQ(editor::ByteToChar(tkMac, kNoMask, static_cast<uint8_t>(byte)), character)
            << byte;
    }
    const std::map<int, int> ebcdic = ParseRows(kPublishedEbcdicToAnsiRows, 16);
    ASSERT_EQ(ebcdic.size(), 256u);
    for (const auto& [byte, character] : ebcdic) {
        EXPECT_EQ(kEbcdicToAnsi[static_cast<size_t>(byte)], character) << byte;
        // EBCDIC control characters are masked even without a mask character.
        if (character >= 0x20) {
            EXPECT_EQ(editor::ByteToChar(tkBCD, kNoMask, static_cast<uint8_t>(byte)), character)
                << byte;
        }
    }
}

// Latin-1 code points of a UTF-8 text whose characters all lie below U+0100.
std::vector<int> Latin1CodePoints(std::string_view utf8)
{
    // Only one- and two-byte UTF-8 sequences are handled, which is enough below U+0100. A pair
    // takes 5 bits from the lead byte and 6 from the trail byte: C3 84 gives (0x03 << 6) | 0x04 =
    // 0xC4.
    std::vector<int> points;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            points.push_back(lead);
        } else {
            const auto trail = static_cast<unsigned char>(utf8[++i]);
            points.push_back(((lead & 0x1F) << 6) | (trail & 0x3F));
        }
    }
    return points;
}

// From the character sets themselves: the letters, digits and common punctuation that every
// EBCDIC code page places alike, and the Macintosh characters that Windows (Latin-1) also has.
TEST(TranslationTables, ForwardTablesAgreeWithTheCharacterSets)
{
    // A run says that consecutive bytes from firstByte hold consecutive characters of the text.
    struct Run {
        int firstByte;
        const char* characters;
    };
    const Run ebcdic[] = {
        {0x81, "abcdefghi"}, {0x91, "jklmnopqr"}, {0xA2, "stuvwxyz"},   {0xC1, "ABCDEFGHI"},
        {0xD1, "JKLMNOPQR"}, {0xE2, "STUVWXYZ"},  {0xF0, "0123456789"}, {0x40, " "},
        {0x4B, ".<(+"},      {0x50, "&"},         {0x5C, "*);"},        {0x60, "-/"},
        {0x6B, ",%_>?"},     {0x7A, ":#@'=\""},   {0x05, "\t"},         {0x25, "\n"},
        {0x0D, "\r"},
    };
    for (const Run& run : ebcdic) {
        const std::string_view characters(run.characters);
        for (size_t i = 0; i < characters.size(); ++i) {
            EXPECT_EQ(kEbcdicToAnsi[static_cast<size_t>(run.firstByte) + i],
                      static_cast<unsigned char>(characters[i]))
                << "EBCDIC " << run.firstByte + static_cast<int>(i);
        }
    }
    const Run mac[] = {
        {0x80, "ÄÅÇÉÑÖÜáàâäãåçéèêëíìîïñóòôöõúùûü"},
        {0xA1, "°¢£§"},
        {0xA8, "®©"},
        {0xAE, "ÆØ"},
        {0xB1, "±"},
        {0xB4, "¥µ"},
        {0xBB, "ªº"},
        {0xBE, "æø¿¡¬"},
        {0xC7, "«»"},
        {0xCB, "ÀÃÕ"},
        {0xD6, "÷"},
        {0xD8, "ÿ"},
        {0xE5, "ÂÊÁËÈÍÎÏÌÓÔ"},
        {0xF1, "ÒÚÛÙ"},
    };
    for (const Run& run : mac) {
        const std::vector<int> points = Latin1CodePoints(run.characters);
        for (size_t i = 0; i < points.size(); ++i) {
            // The Macintosh table starts at byte 0x80, so a run's byte is shifted down by 0x80 to
            // index it.
            EXPECT_EQ(kMacToAnsiHigh[static_cast<size_t>(run.firstByte - 0x80) + i], points[i])
                << "Macintosh " << run.firstByte + static_cast<int>(i);
        }
    }
}

// A translation kind, the mask character, a byte, and the character expected on screen for it.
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
    // Traced cases: with the dot mask, AsIs shows 0x0D as '.' but 0x20 as a space, so only bytes
    // below 0x20 count as control. ASCII masks every byte from 0x80. Macintosh passes 0x7F through
    // but masks 0x1B. An unknown kind shows the mask even for 'A'.
    for (const auto& c : cases) {
        EXPECT_EQ(editor::ByteToChar(c.kind, c.mask, c.byte), c.shown)
            << "kind " << int{c.kind} << " byte " << int{c.byte};
    }
}

TEST(ByteToChar, MaskCharZeroShowsControlCharactersExceptForTablesThatMaskThem)
{
    // With no mask, AsIs, Dos8, ASCII and Macintosh show control bytes as themselves. An ASCII
    // high byte still gives 0, the mask value. Custom shows every byte below 0x20 as 0, where AsIs
    // would show the byte itself.
    const ShowCase cases[] = {
        {tkAsIs, kNoMask, 0x0D, 0x0D},     {tkAsIs, kNoMask, 0x00, 0x00},
        {tkDos8, kNoMask, 0x0D, 0x0D},     {tkASCII, kNoMask, 0x0D, 0x0D},
        {tkASCII, kNoMask, 0xE9, kNoMask}, {tkMac, kNoMask, 0x1F, 0x1F},
        {tkBCD, kNoMask, 0x05, kNoMask},   {tkBCD, kNoMask, 0xC1, 'A'},
        {tkCustom, kNoMask, 0x0D, 0x00},   {tkCustom, kNoMask, 0x1F, 0x00},
        {tkCustom, kNoMask, 0x20, 0x20},   {kInvalidKind, kNoMask, 0x41, kNoMask},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::ByteToChar(c.kind, c.mask, c.byte), c.shown)
            << "kind " << int{c.kind} << " byte " << int{c.byte};
    }
}

// With a nonzero mask, no byte of any kind may be shown below 0x20.
TEST(ByteToChar, MaskCharReplacesEveryControlCharacterOfEveryKind)
{
    for (const auto kind : kAllKinds) {
        for (int b = 0; b < 256; ++b) {
            const uint8_t shown = editor::ByteToChar(kind, '#', static_cast<uint8_t>(b));
            EXPECT_TRUE(shown >= 0x20) << "kind " << int{kind} << " byte " << b;
        }
    }
}

// A translation kind, a typed character, and the byte it must become, where 0 means refused.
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
        EXPECT_EQ(editor::CharToByte(c.kind, c.ch), c.byte)
            << "kind " << int{c.kind} << " char " << int{c.ch};
    }
}

TEST(CharToByte, NeverGivesAControlByte)
{
    // Kinds 0..7 include values beyond the six known kinds, and those must also give only 0 or a
    // byte of 0x20 and above.
    for (int kind = 0; kind < 8; ++kind) {
        for (int ch = 0; ch < 256; ++ch) {
            const uint8_t b = editor::CharToByte(static_cast<TQzHTranslationKind>(kind),
                                                 static_cast<uint8_t>(ch));
            EXPECT_TRUE(b == 0 || b >= 0x20) << "kind " << kind << " char " << ch;
        }
    }
}

TEST(Translation, TypingAShownCharacterGivesBackItsByte)
{
    // Bytes below 0x20, and bytes shown as a control character, are skipped. Only characters that
    // can be typed are required to map back to their own byte.
    for (const auto kind : {tkAsIs, tkMac, tkBCD, tkCustom}) {
        for (int b = 0x20; b < 256; ++b) {
            const uint8_t shown = editor::ByteToChar(kind, kNoMask, static_cast<uint8_t>(b));
            if (shown >= 0x20) {
                EXPECT_EQ(editor::CharToByte(kind, shown), b)
                    << "kind " << int{kind} << " byte " << b;
            }
        }
    }
}

TEST(Translation, AsciiIsDos8BelowTheHighHalf)
{
    // Below 0x80 ASCII and Dos8 must agree in both directions, so ASCII differs only in refusing
    // the high half.
    for (int b = 0; b < 0x80; ++b) {
        const auto value = static_cast<uint8_t>(b);
        EXPECT_EQ(editor::ByteToChar(tkASCII, kDot, value), editor::ByteToChar(tkDos8, kDot, value))
            << b;
        EXPECT_EQ(editor::CharToByte(tkASCII, value), editor::CharToByte(tkDos8, value)) << b;
    }
}

TEST(Translation, CustomWithIdentityTablesIsAsIsButShowsControlsAsZeroWithoutMask)
{
    // With the dot mask Custom matches AsIs both ways. Without a mask, bytes below 0x20 show as 0
    // while the rest show as themselves.
    for (int i = 0; i < 256; ++i) {
        const auto value = static_cast<uint8_t>(i);
        EXPECT_EQ(editor::ByteToChar(tkCustom, kDot, value),
                  editor::ByteToChar(tkAsIs, kDot, value))
            << i;
        EXPECT_EQ(editor::CharToByte(tkCustom, value), editor::CharToByte(tkAsIs, value)) << i;
        EXPECT_EQ(editor::ByteToChar(tkCustom, kNoMask, value), i < 0x20 ? 0 : i) << i;
    }
}

} // namespace
