// Integer text reader against a slow reference built on std::from_chars.
#include "plugin/IntegerText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool ReferenceIntegerText(const std::string& text, int32_t& value)
{
    // Leading spaces only; an all-space or empty text is refused.
    size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return false;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
    int base = 10;
    // "0x"/"0X" or a single "$", "x" or "X" selects hex, after any sign.
    if (text.compare(pos, 2, "0x") == 0 || text.compare(pos, 2, "0X") == 0)
        pos += 2, base = 16;
    else if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X'))
        pos += 1, base = 16;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // Refuses an empty number and a second sign, as in "+-5".
    if (first == last || *first == '+' || *first == '-') return false;
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(first, last, magnitude, base);
    // end != last refuses any trailing character, trailing spaces included.
    if (error != std::errc() || end != last) return false;
    // Hex takes any 32-bit pattern, so "$FFFFFFFF" and "-$1" both give -1.
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFu) return false;
        const uint32_t pattern = static_cast<uint32_t>(magnitude);
        value = static_cast<int32_t>(negative ? 0u - pattern : pattern);
        return true;
    }
    // Decimal keeps the signed range: "-2147483648" is accepted, "2147483648" refused.
    if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) return false;
    value = static_cast<int32_t>(negative ? 0u - static_cast<uint32_t>(magnitude)
                                          : static_cast<uint32_t>(magnitude));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int32_t ours = 0, reference = 0;
    const bool ok = bitra::TryIntegerText(text, ours);
    // Both success and value must agree with the reference.
    if (ok != ReferenceIntegerText(text, reference) || (ok && ours != reference)) std::abort();
    return 0;
}
