#include "editor/HexText.h"

#include <array>
#include <cstddef>
#include <cstring>

// Both directions are table-driven and branch only on the rare non-digit characters, so that
// large conversions run at memory speed.

namespace {

constexpr uint8_t kNotADigit = 0xFF;
constexpr char kDigits[] = "0123456789ABCDEF";

constexpr std::array<uint8_t, 256> MakeNibbleValues()
{
    std::array<uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (uint8_t digit = 0; digit < 16; ++digit) {
        values[static_cast<uint8_t>(kDigits[digit])] = digit;
    }
    for (uint8_t digit = 10; digit < 16; ++digit) {
        values[static_cast<uint8_t>('a' + digit - 10)] = digit;
    }
    return values;
}

using DigitPair = std::array<char, 2>;

constexpr std::array<DigitPair, 256> MakeDigitPairs(bool swap)
{
    std::array<DigitPair, 256> pairs{};
    for (size_t value = 0; value < pairs.size(); ++value) {
        const char high = kDigits[value >> 4];
        const char low = kDigits[value & 0x0F];
        pairs[value] = swap ? DigitPair{low, high} : DigitPair{high, low};
    }
    return pairs;
}

constexpr std::array<uint8_t, 256> kNibbleValues = MakeNibbleValues();
constexpr std::array<DigitPair, 256> kDigitPairs = MakeDigitPairs(false);
constexpr std::array<DigitPair, 256> kSwappedDigitPairs = MakeDigitPairs(true);

template <bool Swap>
uint8_t CombineNibbles(uint8_t first, uint8_t second)
{
    return Swap ? static_cast<uint8_t>(second << 4 | first)
                : static_cast<uint8_t>(first << 4 | second);
}

// The value of the next digit at or after index (advancing index past it), or kNotADigit when
// only non-digits remain.
uint8_t NextDigit(const uint8_t* text, size_t length, size_t& index)
{
    while (index < length) {
        const uint8_t value = kNibbleValues[text[index++]];
        if (value != kNotADigit) {
            return value;
        }
    }
    return kNotADigit;
}

template <bool Swap>
size_t DecodeHex(const uint8_t* text, size_t length, uint8_t* dest)
{
    size_t index = 0;
    size_t count = 0;
    for (;;) {
        // Fast path: runs of eight digits give four bytes; kNotADigit has its high bits set.
        while (index + 8 <= length) {
            const uint8_t* p = text + index;
            const uint8_t d0 = kNibbleValues[p[0]], d1 = kNibbleValues[p[1]];
            const uint8_t d2 = kNibbleValues[p[2]], d3 = kNibbleValues[p[3]];
            const uint8_t d4 = kNibbleValues[p[4]], d5 = kNibbleValues[p[5]];
            const uint8_t d6 = kNibbleValues[p[6]], d7 = kNibbleValues[p[7]];
            if (((d0 | d1 | d2 | d3 | d4 | d5 | d6 | d7) & 0xF0) != 0) {
                break;
            }
            dest[count] = CombineNibbles<Swap>(d0, d1);
            dest[count + 1] = CombineNibbles<Swap>(d2, d3);
            dest[count + 2] = CombineNibbles<Swap>(d4, d5);
            dest[count + 3] = CombineNibbles<Swap>(d6, d7);
            count += 4;
            index += 8;
        }
        // Slow path: one pair, skipping non-digits before and between its digits.
        const uint8_t first = NextDigit(text, length, index);
        const uint8_t second = first == kNotADigit ? kNotADigit : NextDigit(text, length, index);
        if (second == kNotADigit) {
            return count;
        }
        dest[count++] = CombineNibbles<Swap>(first, second);
    }
}

void EncodeHex(const uint8_t* source, size_t count, char* dest,
               const std::array<DigitPair, 256>& pairs)
{
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(dest + 2 * i, pairs[source[i]].data(), 2);
    }
    dest[2 * count] = '\0';
}

}  // namespace

void HexTextToBytes(const char* source, int32_t length, uint8_t* dest, int32_t& count, bool swap)
{
    const auto* text = reinterpret_cast<const uint8_t*>(source);
    const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
    const size_t decoded =
        swap ? DecodeHex<true>(text, size, dest) : DecodeHex<false>(text, size, dest);
    count = static_cast<int32_t>(decoded);
}

void BytesToHexText(const uint8_t* source, int32_t count, char* dest, bool swap)
{
    const size_t size = count > 0 ? static_cast<size_t>(count) : 0;
    EncodeHex(source, size, dest, swap ? kSwappedDigitPairs : kDigitPairs);
}
