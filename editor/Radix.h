// Conversion between unsigned 32-bit values and digit text in radix 2..16.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace editor {

// The digits of value in radix 2..16 from "0123456789ABCDEF", most significant first, at least one
// digit ("0" for 0). Throws std::invalid_argument for a radix outside 2..16.
std::string IntToRadix(uint32_t value, int radix);

// IntToRadix, left-padded with "0" to minimumDigits digits.
std::string IntToRadixPadded(uint32_t value, int radix, uint8_t minimumDigits);

// The value of text read in radix (letters of either case); the empty text gives 0. Arithmetic
// wraps around in 32 bits. Throws EQzHException "Invalid character %s, cannot convert using radix
// %xh" for a character that is not among the first radix digits.
uint32_t RadixToInt(std::string_view text, int radix);

} // namespace editor
