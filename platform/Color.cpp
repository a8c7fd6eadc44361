/*
 * Resolves a colour, system or RGB, to its plain 0x00BBGGRR value.
 */
#include "platform/Color.h"

namespace platform {

TColor ColorToRGB(TColor color)
{
    if (IsSystemColor(color)) {
        return SystemColorRgb(static_cast<int32_t>(color & 0xFFu));
    }
    return color & 0x00FFFFFFu;
}

} // namespace platform
