#include "editor/HexText.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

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

// The byte of every pair of digit characters, indexed by the two characters as a little-endian
// 16-bit number (the first character in the low byte); kNotAPair where either is not a digit.
constexpr uint16_t kNotAPair = 0xFFFF;

template <bool Swap>
const std::vector<uint16_t>& PairValues()
{
    static const std::vector<uint16_t> values = [] {
        std::vector<uint16_t> table(65536, kNotAPair);
        for (size_t first = 0; first < 256; ++first) {
            for (size_t second = 0; second < 256; ++second) {
                const uint8_t a = kNibbleValues[first], b = kNibbleValues[second];
                if (a != kNotADigit && b != kNotADigit)
                    table[first | second << 8] = CombineNibbles<Swap>(a, b);
            }
        }
        return table;
    }();
    return values;
}

uint16_t PairAt(const uint8_t* text)
{
    return static_cast<uint16_t>(text[0] | text[1] << 8);
}

// Decodes text into dest and returns the number of bytes written. pending carries a digit that
// still waits for its partner: it pairs with the first digit of text, and a final unpaired digit
// of text is left in it (kNotADigit when none).
template <bool Swap>
size_t DecodeHex(const uint8_t* text, size_t length, uint8_t* dest, uint8_t& pending)
{
    const uint16_t* pairs = PairValues<Swap>().data();
    size_t index = 0;
    size_t count = 0;
    if (pending != kNotADigit) {
        const uint8_t second = NextDigit(text, length, index);
        if (second == kNotADigit) {
            return 0;
        }
        dest[count++] = CombineNibbles<Swap>(pending, second);
        pending = kNotADigit;
    }
    for (;;) {
        // Fast path: runs of eight digits give four bytes; kNotAPair has its high bits set.
        while (index + 8 <= length) {
            const uint8_t* p = text + index;
            const uint16_t b0 = pairs[PairAt(p)], b1 = pairs[PairAt(p + 2)];
            const uint16_t b2 = pairs[PairAt(p + 4)], b3 = pairs[PairAt(p + 6)];
            if (((b0 | b1 | b2 | b3) & 0xFF00) != 0) {
                break;
            }
            dest[count] = static_cast<uint8_t>(b0);
            dest[count + 1] = static_cast<uint8_t>(b1);
            dest[count + 2] = static_cast<uint8_t>(b2);
            dest[count + 3] = static_cast<uint8_t>(b3);
            count += 4;
            index += 8;
        }
        // Slow path: one pair, skipping non-digits before and between its digits.
        const uint8_t first = NextDigit(text, length, index);
        if (first == kNotADigit) {
            return count;
        }
        const uint8_t second = NextDigit(text, length, index);
        if (second == kNotADigit) {
            pending = first;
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

} // namespace

void editor::HexTextToBytes(const char* source, int32_t length, uint8_t* dest, int32_t& count,
                            bool swap)
{
    const auto* text = reinterpret_cast<const uint8_t*>(source);
    const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
    uint8_t unpaired = kNotADigit; // dropped: the text ends here
    const size_t decoded = swap ? DecodeHex<true>(text, size, dest, unpaired)
                                : DecodeHex<false>(text, size, dest, unpaired);
    count = static_cast<int32_t>(decoded);
}

size_t HexTextDecoder::Decode(const char* text, size_t length, uint8_t* dest)
{
    const auto* characters = reinterpret_cast<const uint8_t*>(text);
    return swap_ ? DecodeHex<true>(characters, length, dest, pending_)
                 : DecodeHex<false>(characters, length, dest, pending_);
}

bool HexTextDecoder::HasPendingDigit() const
{
    return pending_ != kNotADigit;
}

void editor::BytesToHexText(const uint8_t* source, int32_t count, char* dest, bool swap)
{
    const size_t size = count > 0 ? static_cast<size_t>(count) : 0;
    EncodeHex(source, size, dest, swap ? kSwappedDigitPairs : kDigitPairs);
}
