// The hex text codec against an obviously correct reference, in both nibble orders.
//
// Decoding: the input, taken as text, is decoded by HexTextToBytes into a buffer of exactly
// length / 2 bytes (so the sanitizer sees any write past what the contract allows) and compared
// with a one-character-at-a-time reference, and so is HexTextDecoder fed the same text in blocks
// whose sizes the input's own bytes choose (so that cuts fall between any two characters).
// Encoding: the input, taken as bytes, is encoded by
// BytesToHexText, compared with a reference encoding, and decoded back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "editor/HexText.h"

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The value of a hex digit character, or -1 for any other character.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Collects the digits in order, ignoring everything else; each complete pair is one byte, the
// first digit of a pair being the high nibble unless swapped; an unpaired last digit is dropped.
std::vector<uint8_t> ReferenceDecode(const char* text, size_t length, bool swap)
{
    std::vector<int> digits;
    for (size_t i = 0; i < length; ++i) {
        const int value = DigitValue(text[i]);
        if (value >= 0) {
            digits.push_back(value);
        }
    }
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int first = digits[i];
        const int second = digits[i + 1];
        bytes.push_back(static_cast<uint8_t>(swap ? second * 16 + first : first * 16 + second));
    }
    return bytes;
}

std::vector<char> ReferenceEncode(const uint8_t* bytes, size_t count, bool swap)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::vector<char> text;
    for (size_t i = 0; i < count; ++i) {
        const char high = kDigits[bytes[i] >> 4];
        const char low = kDigits[bytes[i] & 0x0F];
        text.push_back(swap ? low : high);
        text.push_back(swap ? high : low);
    }
    text.push_back('\0');
    return text;
}

void CheckDecode(const char* text, size_t length, bool swap)
{
    const std::vector<uint8_t> expected = ReferenceDecode(text, length, swap);
    // Exactly the room the contract promises; new[0] is still a distinct, unreadable block.
    const auto dest = std::make_unique<uint8_t[]>(length / 2);
    int32_t count = -1;
    editor::HexTextToBytes(text, static_cast<int32_t>(length), dest.get(), count, swap);
    Check(count >= 0 && static_cast<size_t>(count) == expected.size());
    Check(expected.empty() || std::memcmp(dest.get(), expected.data(), expected.size()) == 0);
}

// Decodes in blocks of 1 to 32 characters, each size taken from the text itself, every block
// into a destination of exactly the room the contract promises.
void CheckStreamDecode(const char* text, size_t length, bool swap)
{
    const std::vector<uint8_t> expected = ReferenceDecode(text, length, swap);
    HexTextDecoder decoder(swap);
    std::vector<uint8_t> decoded;
    for (size_t start = 0, cut = 0; start < length; ++cut) {
        const size_t block =
            std::min<size_t>(1 + static_cast<uint8_t>(text[cut % length]) % 32, length - start);
        const auto dest = std::make_unique<uint8_t[]>((block + 1) / 2);
        const size_t count = decoder.Decode(text + start, block, dest.get());
        Check(count <= (block + 1) / 2);
        decoded.insert(decoded.end(), dest.get(), dest.get() + count);
        start += block;
    }
    Check(decoded == expected);
}

void CheckEncodeRoundTrip(const uint8_t* bytes, size_t count, bool swap)
{
    const std::vector<char> expected = ReferenceEncode(bytes, count, swap);
    const auto text = std::make_unique<char[]>(2 * count + 1);
    editor::BytesToHexText(bytes, static_cast<int32_t>(count), text.get(), swap);
    Check(std::memcmp(text.get(), expected.data(), expected.size()) == 0);

    const auto back = std::make_unique<uint8_t[]>(count);
    int32_t decoded = -1;
    editor::HexTextToBytes(text.get(), static_cast<int32_t>(2 * count), back.get(), decoded, swap);
    Check(decoded >= 0 && static_cast<size_t>(decoded) == count);
    Check(count == 0 || std::memcmp(back.get(), bytes, count) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2)) {
        return 0;
    }
    const auto* text = reinterpret_cast<const char*>(data);
    for (const bool swap : {false, true}) {
        CheckDecode(text, size, swap);
        CheckStreamDecode(text, size, swap);
        CheckEncodeRoundTrip(data, size, swap);
    }
    return 0;
}
