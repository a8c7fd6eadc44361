// Colours in the Windows encoding: 0x00BBGGRR for an RGB colour, 0xFF000000 plus the index for a
// system colour (whose RGB value the user's colour scheme decides).
#pragma once

#include <cstdint>

namespace platform {

using TColor = uint32_t;

constexpr TColor Rgb(uint8_t red, uint8_t green, uint8_t blue)
{
    return TColor{red} | (TColor{green} << 8) | (TColor{blue} << 16);
}

constexpr uint8_t RedOf(TColor rgb)
{
    return static_cast<uint8_t>(rgb);
}
constexpr uint8_t GreenOf(TColor rgb)
{
    return static_cast<uint8_t>(rgb >> 8);
}
constexpr uint8_t BlueOf(TColor rgb)
{
    return static_cast<uint8_t>(rgb >> 16);
}

constexpr TColor kSystemColorFlag = 0xFF000000u;

constexpr bool IsSystemColor(TColor color)
{
    return (color & kSystemColorFlag) == kSystemColorFlag;
}

// The system colour with a COLOR_* index (below).
constexpr TColor SystemColor(int32_t index)
{
    return kSystemColorFlag | static_cast<TColor>(index);
}

// The Windows COLOR_* indexes that this code names.
constexpr int32_t kColorWindow = 5;
constexpr int32_t kColorWindowFrame = 6;
constexpr int32_t kColorWindowText = 8;
constexpr int32_t kColorHighlight = 13;
constexpr int32_t kColorHighlightText = 14;
constexpr int32_t kColorBtnFace = 15;
constexpr int32_t kColorBtnShadow = 16;
constexpr int32_t kColorGrayText = 17;
constexpr int32_t kColorBtnText = 18;
constexpr int32_t kColorBtnHighlight = 20;

constexpr TColor kBlack = Rgb(0, 0, 0);
constexpr TColor kWhite = Rgb(255, 255, 255);

// The RGB value (0x00BBGGRR) of the system colour with that index under the current scheme; 0 for
// an index the system does not know. One implementation per backend.
TColor SystemColorRgb(int32_t index);

// The RGB value of any colour: a system colour is resolved through SystemColorRgb; for any other
// value the low 24 bits.
TColor ColorToRGB(TColor color);

} // namespace platform
