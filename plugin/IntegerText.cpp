/*
 * Turns integer text into an int32. TryIntegerText skips leading spaces and one sign, hands the
 * digits to ParseHex when a hexadecimal prefix follows and to ParseDecimal otherwise, then applies
 * the sign; IntegerText raises where it fails. Both parsers read to the end of the text, so any
 * character after the digits, a trailing blank included, rejects it.
 */
#include "plugin/IntegerText.h"

namespace bitra {
namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at text[pos], 0 when there is none.
size_t HexPrefixLength(const std::string& text, size_t pos)
{
    // Past the end it reads NUL, so a bare sign has no prefix; a lone "0" has none either and
    // parses as decimal zero.
    const char c = pos < text.size() ? text[pos] : '\0';
    if (c == '$' || c == 'x' || c == 'X') return 1;
    if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X'))
        return 2;
    return 0;
}

bool ParseHex(const std::string& text, size_t pos, uint32_t& pattern)
{
    // No digits after the prefix, as in "$" or "-0x", is not a number.
    if (pos >= text.size()) return false;
    uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigitValue(text[pos]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
        // Checked after each digit, so value stays below 2^36 and the uint64_t never overflows.
        if (value > 0xFFFFFFFFu) return false;
    }
    pattern = static_cast<uint32_t>(value);
    return true;
}

// Magnitude up to 2^31, which only a negative number may reach.
bool ParseDecimal(const std::string& text, size_t pos, uint64_t& magnitude)
{
    if (pos >= text.size()) return false;
    uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // "2147483648" passes here; the positive check in TryIntegerText then rejects it, while
        // "-2147483648" becomes INT32_MIN.
        if (value > 0x80000000u) return false;
    }
    magnitude = value;
    return true;
}

} // namespace

bool TryIntegerText(const std::string& text, int32_t& value)
{
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (const size_t prefix = HexPrefixLength(text, pos); prefix > 0) {
        uint32_t pattern = 0;
        if (!ParseHex(text, pos + prefix, pattern)) return false;
        // Two's complement in uint32_t: "-$1" is -1 and "-$FFFFFFFF" is 1, as 32-bit patterns.
        value = static_cast<int32_t>(negative ? 0u - pattern : pattern);
        return true;
    }
    uint64_t magnitude = 0;
    if (!ParseDecimal(text, pos, magnitude)) return false;
    if (!negative && magnitude > 0x7FFFFFFFu) return false;
    // Negating in uint32_t avoids signed overflow: a magnitude of 2^31 wraps to 0x80000000, which
    // is INT32_MIN.
    value = negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(magnitude))
                     : static_cast<int32_t>(magnitude);
    return true;
}

int32_t IntegerText(const std::string& text)
{
    int32_t value = 0;
    if (!TryIntegerText(text, value))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

} // namespace bitra
