#include "platform/PictureFiles.h"

#include "platform/LittleEndian.h"

namespace platform {

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBitFields = 3;      // BI_BITFIELDS
constexpr uint32_t kAlphaBitFields = 6; // BI_ALPHABITFIELDS
constexpr uint32_t kMaxColors = 1u << 16;

uint32_t ReadUint32(std::span<const uint8_t> bytes, size_t at)
{
    return LoadUint32Le(bytes.data() + at);
}

uint16_t ReadUint16(std::span<const uint8_t> bytes, size_t at)
{
    return LoadUint16Le(bytes.data() + at);
}

void AppendUint32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendUint16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

bool KnownBitCount(uint16_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool KnownInfoHeaderSize(uint32_t size)
{
    return size == kInfoHeaderSize || size == 52 || size == 56 || size == 64 || size == 108 ||
           size == 124;
}

} // namespace

std::optional<size_t> DibPixelOffset(std::span<const uint8_t> dib)
{
    if (dib.size() < 4) return std::nullopt;
    const uint32_t headerSize = ReadUint32(dib, 0);
    uint64_t tableBytes = 0;
    if (headerSize == kCoreHeaderSize) {
        if (dib.size() < kCoreHeaderSize) return std::nullopt;
        const uint16_t bits = ReadUint16(dib, 10);
        if (!KnownBitCount(bits)) return std::nullopt;
        tableBytes = bits <= 8 ? (uint64_t{1} << bits) * 3 : 0;
    } else {
        if (!KnownInfoHeaderSize(headerSize) || dib.size() < headerSize) return std::nullopt;
        const uint16_t bits = ReadUint16(dib, 14);
        const uint32_t compression = ReadUint32(dib, 16);
        const uint32_t colorsUsed = ReadUint32(dib, 32);
        if (!KnownBitCount(bits) || colorsUsed > kMaxColors) return std::nullopt;
        const uint64_t colors =
            colorsUsed != 0 ? colorsUsed : (bits <= 8 ? uint64_t{1} << bits : 0);
        // A plain info header is followed by the colour masks; the larger headers hold them.
        uint64_t masks = 0;
        if (headerSize == kInfoHeaderSize && compression == kBitFields) masks = 12;
        if (headerSize == kInfoHeaderSize && compression == kAlphaBitFields) masks = 16;
        tableBytes = masks + colors * 4;
    }
    const uint64_t offset = headerSize + tableBytes;
    if (offset >= dib.size()) return std::nullopt;
    return static_cast<size_t>(offset);
}

std::optional<std::vector<uint8_t>> BitmapFileBytes(std::span<const uint8_t> dib)
{
    const std::optional<size_t> pixels = DibPixelOffset(dib);
    if (!pixels || dib.size() > UINT32_MAX - kBitmapFileHeaderSize) return std::nullopt;
    std::vector<uint8_t> file;
    file.reserve(kBitmapFileHeaderSize + dib.size());
    file.push_back('B');
    file.push_back('M');
    AppendUint32(file, static_cast<uint32_t>(kBitmapFileHeaderSize + dib.size()));
    AppendUint32(file, 0);
    AppendUint32(file, static_cast<uint32_t>(kBitmapFileHeaderSize + *pixels));
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

std::vector<uint8_t> LogPaletteBytes(std::span<const PaletteEntry> entries)
{
    if (entries.empty() || entries.size() > UINT16_MAX) return {};
    std::vector<uint8_t> palette;
    palette.reserve(4 + 4 * entries.size());
    AppendUint16(palette, 0x0300);
    AppendUint16(palette, static_cast<uint16_t>(entries.size()));
    for (const PaletteEntry& entry : entries)
        palette.insert(palette.end(), entry.begin(), entry.end());
    return palette;
}

} // namespace platform
