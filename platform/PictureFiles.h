// The file forms of pictures that arrive as system objects: a device-independent bitmap as a BMP
// file, and a palette as a LOGPALETTE. Portable, so that their layout is checked everywhere; the
// win32 backend feeds them what the system gives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

inline constexpr size_t kBitmapFileHeaderSize = 14;

// The offset of the pixels in a packed DIB (info header, colour masks, colour table, pixels),
// checked against its size; none when the header is damaged: an unknown header size or bit count
// (0 only for an embedded JPEG or PNG image),
// a colour table or masks that run past the block, or no pixel bytes at all.
std::optional<size_t> DibPixelOffset(std::span<const uint8_t> dib);

// A BMP file holding the packed DIB: the 14-byte file header ("BM", file size, pixel offset) and
// the DIB itself; none when DibPixelOffset refuses the DIB.
std::optional<std::vector<uint8_t>> BitmapFileBytes(std::span<const uint8_t> dib);

// A palette entry as the system stores it: red, green, blue, flags.
using PaletteEntry = std::array<uint8_t, 4>;

// A LOGPALETTE: version 0x0300, the entry count (16-bit, little-endian), then the entries; empty
// for no entries or more than 65535.
std::vector<uint8_t> LogPaletteBytes(std::span<const PaletteEntry> entries);

} // namespace platform
