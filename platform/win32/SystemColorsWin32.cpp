// System colours on Win32: the user's scheme through GetSysColor.
#include <windows.h>

#include "platform/Color.h"

namespace platform {

TColor SystemColorRgb(int32_t index)
{
    return ::GetSysColor(index);
}

} // namespace platform
