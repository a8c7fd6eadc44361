// The headless backend's system colours: the Windows classic scheme, fixed, so that resolved
// colours in tests do not depend on a desktop.
#include <array>
#include <cstddef>

#include "platform/Color.h"

namespace platform {

namespace {

// By COLOR_* index, 0 (COLOR_SCROLLBAR) to 30 (COLOR_MENUBAR); index 25 is unused by Windows.
constexpr std::array<TColor, 31> kClassicScheme = {
    Rgb(192, 192, 192), Rgb(0, 128, 128),   Rgb(0, 0, 128),     Rgb(128, 128, 128),
    Rgb(192, 192, 192), Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(192, 192, 192), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 128),     Rgb(255, 255, 255), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(128, 128, 128), Rgb(0, 0, 0),       Rgb(192, 192, 192),
    Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(223, 223, 223), Rgb(0, 0, 0),
    Rgb(255, 255, 225), Rgb(0, 0, 0),       Rgb(0, 0, 255),     Rgb(166, 202, 240),
    Rgb(192, 192, 192), Rgb(0, 0, 128),     Rgb(192, 192, 192),
};

} // namespace

TColor SystemColorRgb(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(kClassicScheme.size())) {
        return 0;
    }
    return kClassicScheme[static_cast<size_t>(index)];
}

} // namespace platform
