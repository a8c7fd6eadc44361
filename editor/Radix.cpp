/*
 * Converts unsigned 32-bit values to digit text and back for radices 2 to 16, with one digit table
 * serving both directions. Parsing upper-cases letters first, so either case is accepted.
 */
#include "editor/Radix.h"

#include "editor/QzHExceptions.h"

#include <stdexcept>

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

char UpperCaseAscii(char c)
{
    // This upper-cases ASCII letters only and does not depend on the locale.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

namespace editor {

std::string IntToRadix(uint32_t value, int radix)
{
    if (radix < 2 || radix > 16) {
        throw std::invalid_argument("IntToRadix: radix must be 2..16");
    }
    const auto base = static_cast<uint32_t>(radix);
    std::string reversed;
    // The do-while loop emits at least one digit, so 0 gives "0". For example, 10 in radix 2
    // pushes 0,1,0,1, which reverses to "1010".
    do {
        reversed.push_back(kDigits[value % base]);
        value /= base;
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

std::string IntToRadixPadded(uint32_t value, int radix, uint8_t minimumDigits)
{
    std::string digits = IntToRadix(value, radix);
    if (digits.size() < minimumDigits) {
        digits.insert(0, minimumDigits - digits.size(), '0');
    }
    return digits;
}

uint32_t RadixToInt(std::string_view text, int radix)
{
    uint32_t result = 0;
    for (const char original : text) {
        const char c = UpperCaseAscii(original);
        const size_t position = kDigits.find(c);
        // A digit beyond the radix is refused: '9' in radix 8 has position 9, which is at least 8.
        if (position == std::string_view::npos || static_cast<int>(position) >= radix) {
            throw EQzHException("Invalid character " + std::string(1, c) +
                                ", cannot convert using radix " +
                                IntToRadix(static_cast<uint32_t>(radix), 16) + "h");
        }
        // Each step shifts the value by one place. For example, "1A" in radix 16 gives 1, then
        // 1*16+10 = 26.
        result = result * static_cast<uint32_t>(radix) + static_cast<uint32_t>(position);
    }
    return result;
}

} // namespace editor
