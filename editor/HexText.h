// Hex text: two upper-case digits per byte, high nibble first unless swapped, no separators.
#pragma once

#include <cstddef>
#include <cstdint>

namespace editor {

// Decodes length characters of source into dest and sets count to the number of bytes written.
// Only the characters 0-9, a-f and A-F count; every other character is skipped without
// disturbing the pairing of digits. A final unpaired digit is dropped. With swap, the first digit
// of a pair is the low nibble. dest must hold at least length / 2 bytes; it may be source itself,
// since no byte is written before the characters it overwrites have been read.
void HexTextToBytes(const char* source, int32_t length, uint8_t* dest, int32_t& count, bool swap);

// Encodes count bytes of source as 2 * count digits from "0123456789ABCDEF" followed by a NUL.
// With swap, each byte's low nibble comes first. dest must hold 2 * count + 1 characters.
void BytesToHexText(const uint8_t* source, int32_t count, char* dest, bool swap);

} // namespace editor

// Decodes hex text that arrives in blocks: the bytes of all blocks together are exactly those
// HexTextToBytes gives for the whole text at once. A digit pair may be split across blocks, with
// any non-digits between its halves; a digit still unpaired when the text ends is dropped.
class HexTextDecoder {
public:
    explicit HexTextDecoder(bool swap) : swap_(swap) {}

    // Decodes the next block. dest must hold (length + 1) / 2 bytes: a digit carried over from
    // the previous block may complete one more byte. dest may be text itself, as with
    // HexTextToBytes. Returns the number of bytes written.
    size_t Decode(const char* text, size_t length, uint8_t* dest);

    // True when the text so far ends with a digit that waits for its partner.
    bool HasPendingDigit() const;

private:
    bool swap_;
    uint8_t pending_ = 0xFF; // the carried digit's value, or 0xFF for none
};
