#pragma once
// Colour text: how colours travel in action parameters and host variables. A colour is a 32-bit
// value in the Windows encoding (platform/Color.h).
#include "platform/Color.h"

#include <array>
#include <string>

namespace bitra {

struct ColorName {
    const char* name;
    platform::TColor value;
};

// The 52 colour names in their fixed order; ColorToText writes the first one whose value matches.
extern const std::array<ColorName, 52> kColorNames;

// A colour name (compared as object names are: a-z folded to A-Z), else integer text taken as its
// 32-bit pattern ("255", "$000000FF", "0x0000FF" and "-1" are colours).
bool TryColorText(const std::string& text, platform::TColor& color);

// As TryColorText; raises EConvertError "'%s' is not a valid integer value" for any other text.
platform::TColor ColorText(const std::string& text);

// The colour's name, or "$" and exactly eight lower-case hex digits when it has none.
std::string ColorToText(platform::TColor color);

} // namespace bitra
