#pragma once
#include <cstdint>
#include <string>

// EConvertError, raised when a text is not integer text, with "'%s' is not a valid integer value".
#include "editor/QzHExceptions.h"

namespace bitra {

// Integer text: leading blanks, an optional sign, then decimal digits or hexadecimal digits
// after "$", "x", "X", "0x" or "0X", and nothing after them. The value must fit int32; a
// hexadecimal number of up to 32 bits is taken as its bit pattern ("$FFFFFFFF" is -1).
bool TryIntegerText(const std::string& text, int32_t& value);

// As TryIntegerText; raises EConvertError for a text that breaks the rules.
int32_t IntegerText(const std::string& text);

} // namespace bitra
