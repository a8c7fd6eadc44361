// Hex text: two upper-case digits per byte, high nibble first unless swapped, no separators.
#pragma once

#include <cstdint>

// Decodes length characters of source into dest and sets count to the number of bytes written.
// Only the characters 0-9, a-f and A-F count; every other character is skipped without
// disturbing the pairing of digits. A final unpaired digit is dropped. With swap, the first digit
// of a pair is the low nibble. dest must hold at least length / 2 bytes; it may be source itself,
// since no byte is written before the characters it overwrites have been read.
void HexTextToBytes(const char* source, int32_t length, uint8_t* dest, int32_t& count, bool swap);

// Encodes count bytes of source as 2 * count digits from "0123456789ABCDEF" followed by a NUL.
// With swap, each byte's low nibble comes first. dest must hold 2 * count + 1 characters.
void BytesToHexText(const uint8_t* source, int32_t count, char* dest, bool swap);
