// The headless backend has no module resources.
#include "platform/Bitmap.h"

namespace platform {

std::optional<Bitmap> LoadBitmapResource(std::string_view)
{
    return std::nullopt;
}

} // namespace platform
