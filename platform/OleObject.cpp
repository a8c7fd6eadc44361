/*
 * Formats an OLE result code as eight upper-case hex digits after "OLE error ".
 */
#include "platform/OleObject.h"

#include <cstdio>

namespace platform {

std::string OleErrorCodeText(uint32_t code)
{
    char digits[9] = {};
    std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(code));
    return std::string("OLE error ") + digits;
}

} // namespace platform
