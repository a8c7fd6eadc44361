#include "platform/CodePage.h"

#include <array>
#include <cstddef>

// A fixed pair of code pages: OEM is DOS code page 437, ANSI is Windows code page 1252. Both keep
// 0x00..0x7F as they are. Above, a character converts to its exact equivalent; a character
// without one (box drawing, shading, most Greek and mathematical signs of 437; the accented
// capitals, typographic signs and undefined codes of 1252) converts to '?', the default
// character of the Windows conversions. No best-fit look-alikes are used, so the two directions
// are exact inverses wherever neither gives '?'. ANSI to UTF-16 and the case of ANSI letters
// follow 1252 in full.

namespace {

constexpr uint8_t kNoEquivalent = '?';
constexpr uint8_t kFirstHigh = 0x80;

using THighHalf = std::array<uint8_t, 128>;

// CP437 0x80..0xFF to CP1252.
// clang-format off
constexpr THighHalf kOemToAnsiHigh = {
    // 80: Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    // 90: É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, '?', 0x83,
    // A0: á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, '?', 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    // B0..DF: shades ░ ▒ ▓, box drawing │ ┤ ... ┌, blocks █ ▄ ▌ ▐ ▀
    '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?',
    '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?',
    '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?',
    // E0: α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    '?', 0xDF, '?', '?', '?', '?', 0xB5, '?', '?', '?', '?', '?', '?', '?', '?', '?',
    // F0: ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ no-break space
    '?', 0xB1, '?', '?', '?', '?', 0xF7, '?', 0xB0, '?', 0xB7, '?', '?', 0xB2, '?', 0xA0,
};
// clang-format on

// CP1252 0x80..0xFF to CP437: the inverse of the exact equivalents above, '?' elsewhere.
constexpr THighHalf AnsiToOemHigh()
{
    THighHalf table{};
    table.fill(kNoEquivalent);
    for (size_t i = 0; i < kOemToAnsiHigh.size(); ++i) {
        const uint8_t ansi = kOemToAnsiHigh[i];
        if (ansi >= kFirstHigh) {
            table[ansi - kFirstHigh] = static_cast<uint8_t>(i + kFirstHigh);
        }
    }
    return table;
}

constexpr THighHalf kAnsiToOemHigh = AnsiToOemHigh();

// CP1252 0x80..0x9F to UTF-16; the five codes 1252 leaves undefined keep their value, as the
// Windows conversion keeps them. From 0xA0 up, 1252 is Latin-1 and each code is its own UTF-16.
// clang-format off
constexpr std::array<char16_t, 32> kAnsiSignsToUtf16 = {
    // 80: euro, (81), low quote, florin, low double quote, ellipsis, dagger, double dagger
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    // 88: circumflex, per mille, S caron, left guillemet, OE, (8D), Z caron, (8F)
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    // 90: (90), quotes ' ' " ", bullet, en dash, em dash
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    // 98: small tilde, trade mark, s caron, right guillemet, oe, (9D), z caron, Y diaeresis
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

constexpr uint8_t kFirstLatin1Ansi = 0xA0;

// The capitals of 1252 outside A-Z and the Latin-1 block, with their small letters.
struct CasePair {
    uint8_t upper;
    uint8_t lower;
};
constexpr CasePair kSignCasePairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

} // namespace

namespace platform {

uint8_t OemToAnsiChar(uint8_t oem)
{
    return oem < kFirstHigh ? oem : kOemToAnsiHigh[oem - kFirstHigh];
}

uint8_t AnsiToOemChar(uint8_t ansi)
{
    return ansi < kFirstHigh ? ansi : kAnsiToOemHigh[ansi - kFirstHigh];
}

std::string AnsiFromUtf16(std::u16string_view text)
{
    // 1252 holds Latin-1's printable upper half at the same codes; its 0x80..0x9F signs (the euro
    // sign and the typographic quotes) come from elsewhere in UTF-16 and are left out here.
    constexpr char16_t kFirstLatin1 = 0xA0;
    constexpr char16_t kLastLatin1 = 0xFF;
    std::string ansi;
    ansi.reserve(text.size());
    for (const char16_t unit : text) {
        const bool same = unit < kFirstHigh || (unit >= kFirstLatin1 && unit <= kLastLatin1);
        ansi.push_back(same ? static_cast<char>(unit) : static_cast<char>(kNoEquivalent));
    }
    return ansi;
}

std::u16string Utf16FromAnsi(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text) {
        const auto ansi = static_cast<uint8_t>(c);
        const bool sign = ansi >= kFirstHigh && ansi < kFirstLatin1Ansi;
        wide.push_back(sign ? kAnsiSignsToUtf16[ansi - kFirstHigh] : char16_t{ansi});
    }
    return wide;
}

uint8_t FoldAnsiCase(uint8_t ch)
{
    // A-Z, and the Latin-1 capitals 0xC0..0xDE but the multiplication sign 0xD7: 0x20 apart.
    constexpr uint8_t kCaseDistance = 0x20;
    constexpr uint8_t kMultiplicationSign = 0xD7;
    const bool ascii = ch >= 'A' && ch <= 'Z';
    const bool latin1 = ch >= 0xC0 && ch <= 0xDE && ch != kMultiplicationSign;
    if (ascii || latin1) return static_cast<uint8_t>(ch + kCaseDistance);
    for (const CasePair& pair : kSignCasePairs) {
        if (ch == pair.upper) return pair.lower;
    }
    return ch;
}

} // namespace platform
