/*
 * Reads DIB headers to find where the pixel bits start, wraps a DIB into a bitmap file using that
 * offset, and packs palette entries behind a version and count. BitmapFileBytes depends on
 * DibPixelOffset, so a DIB whose header it cannot read yields no file.
 */
#include "platform/PictureFiles.h"

#include "platform/LittleEndian.h"

#include <algorithm>

namespace platform {

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBitFields = 3;      // BI_BITFIELDS
constexpr uint32_t kJpegImage = 4;      // BI_JPEG
constexpr uint32_t kPngImage = 5;       // BI_PNG
constexpr uint32_t kAlphaBitFields = 6; // BI_ALPHABITFIELDS
constexpr uint32_t kMaxColors = 1u << 16;

bool KnownBitCount(uint16_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Only these info header sizes are accepted; any other makes DibPixelOffset fail.
bool KnownInfoHeaderSize(uint32_t size)
{
    return size == kInfoHeaderSize || size == 52 || size == 56 || size == 64 || size == 108 ||
           size == 124;
}

} // namespace

std::optional<size_t> DibPixelOffset(std::span<const uint8_t> dib)
{
    if (dib.size() < 4) return std::nullopt;
    const uint32_t headerSize = LoadUint32Le(dib.data() + 0);
    uint64_t tableBytes = 0;
    if (headerSize == kCoreHeaderSize) {
        if (dib.size() < kCoreHeaderSize) return std::nullopt;
        const uint16_t bits = LoadUint16Le(dib.data() + 10);
        if (!KnownBitCount(bits)) return std::nullopt;
        // A core header's colour table has 3-byte entries, 2^bits of them up to 8 bits: an 8-bit
        // core DIB starts its pixels at 12 + 768 = 780.
        tableBytes = bits <= 8 ? (uint64_t{1} << bits) * 3 : 0;
    } else {
        if (!KnownInfoHeaderSize(headerSize) || dib.size() < headerSize) return std::nullopt;
        const uint16_t bits = LoadUint16Le(dib.data() + 14);
        const uint32_t compression = LoadUint32Le(dib.data() + 16);
        const uint32_t colorsUsed = LoadUint32Le(dib.data() + 32);
        // A JPEG or PNG image carries its own depth: its bit count is 0.
        const bool embeddedImage =
            bits == 0 && (compression == kJpegImage || compression == kPngImage);
        if (!(KnownBitCount(bits) || embeddedImage) || colorsUsed > kMaxColors) return std::nullopt;
        // A nonzero colours-used count, or an embedded image, sets the table size; else depths up
        // to 8 bits take 2^bits 4-byte entries. An 8-bit DIB with a 40-byte header and no count
        // gives 40 + 1024 = 1064.
        const uint64_t colors =
            colorsUsed != 0 || embeddedImage ? colorsUsed : (bits <= 8 ? uint64_t{1} << bits : 0);
        // A plain info header is followed by the colour masks; the larger headers hold them.
        uint64_t masks = 0;
        if (headerSize == kInfoHeaderSize && compression == kBitFields) masks = 12;
        if (headerSize == kInfoHeaderSize && compression == kAlphaBitFields) masks = 16;
        tableBytes = masks + colors * 4;
    }
    const uint64_t offset = headerSize + tableBytes;
    // The sum is 64-bit so it cannot wrap; an offset with no byte after it inside dib fails.
    if (offset >= dib.size()) return std::nullopt;
    return static_cast<size_t>(offset);
}

std::optional<std::vector<uint8_t>> BitmapFileBytes(std::span<const uint8_t> dib)
{
    const std::optional<size_t> pixels = DibPixelOffset(dib);
    // The file's size must fit its 32-bit size field.
    if (!pixels || dib.size() > UINT32_MAX - kBitmapFileHeaderSize) return std::nullopt;
    // "BM", the file's size, 4 reserved zero bytes, the pixels' offset; then the DIB.
    std::vector<uint8_t> file(kBitmapFileHeaderSize + dib.size());
    file[0] = 'B';
    file[1] = 'M';
    // The reserved bytes 6..9 stay zero from the vector's value-initialisation.
    StoreUint32Le(file.data() + 2, static_cast<uint32_t>(file.size()));
    StoreUint32Le(file.data() + 10, static_cast<uint32_t>(kBitmapFileHeaderSize + *pixels));
    std::copy(dib.begin(), dib.end(),
              file.begin() + static_cast<std::ptrdiff_t>(kBitmapFileHeaderSize));
    return file;
}

std::vector<uint8_t> LogPaletteBytes(std::span<const PaletteEntry> entries)
{
    // The count is stored in 16 bits, so no entries or more than UINT16_MAX give an empty result.
    if (entries.empty() || entries.size() > UINT16_MAX) return {};
    // The version 0x0300 and the entry count, then the entries.
    std::vector<uint8_t> palette(4);
    palette.reserve(4 + 4 * entries.size());
    StoreUint16Le(palette.data(), 0x0300);
    StoreUint16Le(palette.data() + 2, static_cast<uint16_t>(entries.size()));
    for (const PaletteEntry& entry : entries)
        palette.insert(palette.end(), entry.begin(), entry.end());
    return palette;
}

} // namespace platform
