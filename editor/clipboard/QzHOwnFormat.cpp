/*
 * Writes and checks the 12-byte header in front of the editor's own clipboard data: magic at
 * offset 0, version at 4 and count at 8, all little-endian. Reading gives a view into the block,
 * not a copy.
 */
#include "editor/clipboard/QzHOwnFormat.h"

#include <cstring>

#include "platform/LittleEndian.h"

namespace {

using platform::LoadUint32Le;
using platform::StoreUint32Le;

constexpr uint8_t kMagic[4] = {'Q', 'Z', 'T', 'H'};

} // namespace

namespace editor {

// There is no size check here, so dest must hold at least the 12 header bytes.
void WriteOwnFormatHeader(std::span<uint8_t> dest, uint32_t count)
{
    std::memcpy(dest.data(), kMagic, sizeof kMagic);
    StoreUint32Le(dest.data() + 4, kOwnFormatVersion);
    StoreUint32Le(dest.data() + 8, count);
}

std::optional<std::span<const uint8_t>> OwnFormatData(std::span<const uint8_t> block)
{
    if (block.size() < kOwnFormatHeaderSize || std::memcmp(block.data(), kMagic, 4) != 0 ||
        LoadUint32Le(block.data() + 4) != kOwnFormatVersion)
        return std::nullopt;
    const uint32_t count = LoadUint32Le(block.data() + 8);
    // A system block may be larger than asked for, never smaller.
    if (count > block.size() - kOwnFormatHeaderSize) return std::nullopt;
    return block.subspan(kOwnFormatHeaderSize, count);
}

} // namespace editor
