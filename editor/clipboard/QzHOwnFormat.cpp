#include "editor/clipboard/QzHOwnFormat.h"

#include <cstring>

namespace {

constexpr uint8_t kMagic[4] = {'Q', 'Z', 'T', 'H'};

void WriteUint32(uint8_t* dest, uint32_t value)
{
    for (int i = 0; i < 4; ++i) dest[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t ReadUint32(const uint8_t* source)
{
    return static_cast<uint32_t>(source[0]) | static_cast<uint32_t>(source[1]) << 8 |
           static_cast<uint32_t>(source[2]) << 16 | static_cast<uint32_t>(source[3]) << 24;
}

} // namespace

void WriteOwnFormatHeader(std::span<uint8_t> dest, uint32_t count)
{
    std::memcpy(dest.data(), kMagic, sizeof kMagic);
    WriteUint32(dest.data() + 4, kOwnFormatVersion);
    WriteUint32(dest.data() + 8, count);
}

std::optional<std::span<const uint8_t>> OwnFormatData(std::span<const uint8_t> block)
{
    if (block.size() < kOwnFormatHeaderSize || std::memcmp(block.data(), kMagic, 4) != 0 ||
        ReadUint32(block.data() + 4) != kOwnFormatVersion)
        return std::nullopt;
    const uint32_t count = ReadUint32(block.data() + 8);
    // A system block may be larger than asked for, never smaller.
    if (count > block.size() - kOwnFormatHeaderSize) return std::nullopt;
    return block.subspan(kOwnFormatHeaderSize, count);
}
