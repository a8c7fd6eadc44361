// Conversion between the system's code pages: OEM (DOS) and ANSI (Windows) one character at a
// time, and UTF-16 text to ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The ANSI character for the OEM character oem.
uint8_t OemToAnsiChar(uint8_t oem);

// The OEM character for the ANSI character ansi.
uint8_t AnsiToOemChar(uint8_t ansi);

// The ANSI text for UTF-16 text, as the system's ANSI functions see it: a character without an
// ANSI equivalent becomes the default character.
std::string AnsiFromUtf16(std::u16string_view text);

} // namespace platform
