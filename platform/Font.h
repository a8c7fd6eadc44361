// A font description: what a Canvas selects and a Control carries. The backend turns it into a
// system font when it draws or measures; the description itself owns no system resource.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"

namespace platform {

struct Font {
    std::string name = "MS Sans Serif";
    // In points; the backend converts to pixels with the display's resolution. A negative size is
    // a character height in pixels, as the system takes it.
    int32_t size = 8;
    // The colour in which a control draws its ordinary text. Selecting the font on a Canvas does
    // not change the canvas's text colour: that is set on its own.
    TColor color = SystemColor(kColorWindowText);
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace platform
