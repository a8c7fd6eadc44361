// Conversion between the system's code pages: OEM (DOS) and ANSI (Windows) one character at a
// time, UTF-16 text to ANSI and back, and the case of ANSI characters.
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

// The UTF-16 text for ANSI text, as the system's ANSI functions see it; a code the code page
// leaves undefined keeps its value.
std::u16string Utf16FromAnsi(std::string_view text);

// The lower-case form of the ANSI character ch under the system's rules; ch itself when it has
// none (not a letter, or already lower case).
uint8_t FoldAnsiCase(uint8_t ch);

} // namespace platform
