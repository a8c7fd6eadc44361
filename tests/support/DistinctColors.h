// Editor colours that all differ, so that every colour on a canvas tells where it came from.
#pragma once

#include "editor/QzHexEditor.h"
#include "platform/Color.h"

// Off-white rather than 255, 255, 255, so a painted background differs from the white that a
// DibSurface is filled with at the start.
inline constexpr TColor kBackground = platform::Rgb(250, 250, 240);
inline constexpr TColor kChangedBackground = platform::Rgb(255, 255, 168);
inline constexpr TColor kChangedText = platform::Rgb(128, 0, 0);
inline constexpr TColor kCursorFrame = platform::Rgb(10, 20, 130);
// Near black yet distinct from kFontColor (20, 20, 20), so offset text and data text can be told
// apart by their pixels.
inline constexpr TColor kOffset = platform::Rgb(1, 2, 3);
// Odd and even columns differ only in the strength of blue, 255 against 128.
inline constexpr TColor kOddColumn = platform::Rgb(0, 0, 255);
inline constexpr TColor kEvenColumn = platform::Rgb(0, 0, 128);
inline constexpr TColor kCurrentOffsetBackground = platform::Rgb(100, 100, 100);
inline constexpr TColor kOffsetBackGround = platform::Rgb(200, 200, 200);
inline constexpr TColor kCurrentOffset = platform::Rgb(255, 255, 250);
inline constexpr TColor kGrid = platform::Rgb(30, 200, 30);
inline constexpr TColor kFontColor = platform::Rgb(20, 20, 20);

// Gives the editor the colours above, and kFontColor to its font.
inline void UseDistinctColors(TCustomQzHexEditor& editor)
{
    // A reference, so each setter below changes the editor's own colour set.
    TQzHColors& colors = editor.Colors();
    colors.SetBackground(kBackground);
    colors.SetChangedBackground(kChangedBackground);
    colors.SetChangedText(kChangedText);
    colors.SetCursorFrame(kCursorFrame);
    colors.SetOffset(kOffset);
    colors.SetOddColumn(kOddColumn);
    colors.SetEvenColumn(kEvenColumn);
    colors.SetCurrentOffsetBackground(kCurrentOffsetBackground);
    colors.SetOffsetBackGround(kOffsetBackGround);
    colors.SetCurrentOffset(kCurrentOffset);
    colors.SetGrid(kGrid);
    // font is held by value as a copy, so the new colour reaches the editor only through SetFont.
    platform::Font font = editor.Font();
    font.color = kFontColor;
    editor.SetFont(font);
}
