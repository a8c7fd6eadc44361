/*
 * Gives the not-disk-file text and trims trailing line breaks, blanks and periods from system
 * messages.
 */
#include "platform/FileSystem.h"

#include <cstring>

namespace platform {

std::string NotDiskFileText()
{
    return "It is a device, not a disk file";
}

std::string TrimSystemMessage(std::string text)
{
    while (!text.empty() && std::strchr("\r\n .", text.back()) != nullptr) text.pop_back();
    return text;
}

} // namespace platform
