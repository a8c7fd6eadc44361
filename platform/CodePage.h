// Single-byte conversion between the system's OEM (DOS) code page and its ANSI (Windows) code
// page, one character at a time.
#pragma once

#include <cstdint>

namespace platform {

// The ANSI character for the OEM character oem.
uint8_t OemToAnsiChar(uint8_t oem);

// The OEM character for the ANSI character ansi.
uint8_t AnsiToOemChar(uint8_t ansi);

} // namespace platform
