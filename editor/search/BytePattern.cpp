/*
 * Builds search patterns and keeps their invariant, at least one position and each accepting some
 * value, which the constructor enforces so that ExactValue and the search code can rely on it.
 * Exact builds one single-value position per byte.
 */
#include "editor/search/BytePattern.h"

#include <stdexcept>
#include <utility>

namespace editor {

ByteSet SingleByte(uint8_t value)
{
    ByteSet set;
    set.set(value);
    return set;
}

ByteSet AnyByte()
{
    // set() with no argument sets all 256 bits, so the position accepts every byte value.
    return ByteSet().set();
}

BytePattern::BytePattern(std::vector<ByteSet> positions) : positions_(std::move(positions))
{
    if (positions_.empty()) {
        throw std::invalid_argument("A search pattern needs at least one byte.");
    }
    for (const ByteSet& accepted : positions_) {
        if (accepted.none()) {
            throw std::invalid_argument("A search pattern position accepts no byte value.");
        }
    }
}

BytePattern BytePattern::Exact(std::span<const uint8_t> bytes)
{
    std::vector<ByteSet> positions;
    positions.reserve(bytes.size());
    for (const uint8_t b : bytes) positions.push_back(SingleByte(b));
    return BytePattern(std::move(positions));
}

uint8_t BytePattern::ExactValue(int32_t position) const
{
    const ByteSet& accepted = positions_[position];
    // Counts up from 0 to the first accepted value; the invariant that each position accepts one
    // keeps this below 256.
    uint32_t value = 0;
    while (!accepted[value]) ++value;
    return static_cast<uint8_t>(value);
}

bool BytePattern::IsAllExact() const
{
    for (int32_t i = 0; i < Length(); ++i) {
        if (!IsExact(i)) return false;
    }
    return true;
}

} // namespace editor
