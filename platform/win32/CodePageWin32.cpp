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

std::u16string Utf16FromAnsi(std::string_view text)
{
    if (text.empty()) return {};
    const int bytes = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
    std::u16string wide(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, reinterpret_cast<wchar_t*>(wide.data()),
                        units);
    return wide;
}

uint8_t FoldAnsiCase(uint8_t ch)
{
    // A counted buffer, unlike CharLowerA, so that byte 0 is a character like any other.
    char buffer = static_cast<char>(ch);
    CharLowerBuffA(&buffer, 1);
    return static_cast<uint8_t>(buffer);
}

} // namespace platform
