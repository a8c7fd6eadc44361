/*
 * Converts colours to and from text through a fixed table of 52 named values. Reading text tries
 * the names first and then integer text. Writing a colour gives the first name in table order
 * whose value matches, else "$" and eight hex digits. So a colour written by ColorToText reads
 * back as the same value.
 */
#include "plugin/ColorText.h"

#include "plugin/IntegerText.h"
#include "plugin/ObjectName.h"

#include <cstdio>

namespace bitra {

using platform::SystemColor;

// Table order decides which name ColorToText writes, because the first matching value wins.
const std::array<ColorName, 52> kColorNames = {{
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
    // System colours: the flag plus the Windows COLOR_* index of the same name.
    {"clActiveBorder", SystemColor(10)},
    {"clActiveCaption", SystemColor(2)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clBackground", SystemColor(1)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnHighlight", SystemColor(20)},
    {"clBtnShadow", SystemColor(16)},
    {"clBtnText", SystemColor(18)},
    {"clCaptionText", SystemColor(9)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", SystemColor(27)},
    {"clGradientInactiveCaption", SystemColor(28)},
    {"clGrayText", SystemColor(17)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clHotLight", SystemColor(26)},
    {"clInactiveBorder", SystemColor(11)},
    {"clInactiveCaption", SystemColor(3)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clInfoBk", SystemColor(24)},
    {"clInfoText", SystemColor(23)},
    {"clMenu", SystemColor(4)},
    {"clMenuBar", SystemColor(30)},
    {"clMenuHighlight", SystemColor(29)},
    {"clMenuText", SystemColor(7)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", SystemColor(0)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clWindowText", SystemColor(8)},
}};

namespace {

// A linear search in table order that compares with SameObjectName. It returns null when no name
// matches.
const ColorName* FindColorName(const std::string& text)
{
    for (const ColorName& entry : kColorNames)
        if (SameObjectName(entry.name, text)) return &entry;
    return nullptr;
}

} // namespace

bool TryColorText(const std::string& text, platform::TColor& color)
{
    if (const ColorName* named = FindColorName(text)) {
        color = named->value;
        return true;
    }
    int32_t value = 0;
    // The colour is written only on success, so on false the caller's value is left untouched.
    if (!TryIntegerText(text, value)) return false;
    // Negative integer text keeps its bit pattern, so "-1" becomes $FFFFFFFF.
    color = static_cast<platform::TColor>(value);
    return true;
}

platform::TColor ColorText(const std::string& text)
{
    if (const ColorName* named = FindColorName(text)) return named->value;
    // Same order as TryColorText, but IntegerText raises on text that is neither a name nor an
    // integer, where TryColorText returns false.
    return static_cast<platform::TColor>(IntegerText(text));
}

std::string ColorToText(platform::TColor color)
{
    // A value found in the table gives its name, so 0x000000FF comes back as "clRed" and not as
    // hex text.
    for (const ColorName& entry : kColorNames)
        if (entry.value == color) return entry.name;
    char text[10]; // "$", eight digits, NUL
    // %.8x pads with zeros, so 0x123 becomes "$00000123". The unsigned cast prints any pattern as
    // its 32 bits.
    std::snprintf(text, sizeof text, "$%.8x", static_cast<unsigned>(color));
    return text;
}

} // namespace bitra
