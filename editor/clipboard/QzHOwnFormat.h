// The editor's own clipboard format: a 12-byte header ("QZTH", version 0x00010001, the data
// count n; little-endian) followed by the n data bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

inline constexpr size_t kOwnFormatHeaderSize = 12;
inline constexpr uint32_t kOwnFormatVersion = 0x00010001;

namespace editor {

// Writes the header for count data bytes into dest's first 12 bytes.
void WriteOwnFormatHeader(std::span<uint8_t> dest, uint32_t count);

// The data bytes of an own-format block; none for a block shorter than the header, with another
// magic or version, or whose count claims more bytes than the block holds after the header.
std::optional<std::span<const uint8_t>> OwnFormatData(std::span<const uint8_t> block);

} // namespace editor
