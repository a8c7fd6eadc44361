#include "platform/CodePage.h"

#include <windows.h>

namespace platform {

// OemToCharA and CharToOemA convert NUL-terminated strings: each call passes a one-character
// string, so byte 0 converts to the empty string and comes back as 0.

uint8_t OemToAnsiChar(uint8_t oem)
{
    const char source[2] = {static_cast<char>(oem), '\0'};
    char target[2] = {};
    OemToCharA(source, target);
    return static_cast<uint8_t>(target[0]);
}

uint8_t AnsiToOemChar(uint8_t ansi)
{
    const char source[2] = {static_cast<char>(ansi), '\0'};
    char target[2] = {};
    CharToOemA(source, target);
    return static_cast<uint8_t>(target[0]);
}

std::string AnsiFromUtf16(std::u16string_view text)
{
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int units = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, units, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, units, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

} // namespace platform
