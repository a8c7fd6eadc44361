#include "platform/CodePage.h"

#include <array>
#include <cstddef>

// A fixed pair of code pages: OEM is DOS code page 437, ANSI is Windows code page 1252. Both keep
// 0x00..0x7F as they are. Above, a character converts to its exact equivalent; a character
// without one (box drawing, shading, most Greek and mathematical signs of 437; the accented
// capitals, typographic signs and undefined codes of 1252) converts to '?', the default
// character of the Windows conversions. No best-fit look-alikes are used, so the two directions
// are exact inverses wherever neither gives '?'.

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

} // namespace platform
