// A byte search pattern: a row of positions, each accepting a set of byte values.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace editor {

// The byte values one position accepts: bit v set accepts v.
using ByteSet = std::bitset<256>;

ByteSet SingleByte(uint8_t value);
ByteSet AnyByte();

// Invariant: at least one position, and every position accepts at least one value.
class BytePattern {
public:
    // Throws std::invalid_argument when positions is empty or one of them accepts no value.
    explicit BytePattern(std::vector<ByteSet> positions);

    // Each position accepts exactly its byte. Throws std::invalid_argument when bytes is empty.
    static BytePattern Exact(std::span<const uint8_t> bytes);

    int32_t Length() const { return static_cast<int32_t>(positions_.size()); }
    const ByteSet& AcceptedAt(int32_t position) const { return positions_[position]; }
    bool Accepts(int32_t position, uint8_t value) const { return positions_[position][value]; }

    // True when the position accepts one value only.
    bool IsExact(int32_t position) const { return positions_[position].count() == 1; }
    // The lowest value the position accepts: its only one when it is exact.
    uint8_t ExactValue(int32_t position) const;

    // True when every position is exact.
    bool IsAllExact() const;

private:
    std::vector<ByteSet> positions_;
};

} // namespace editor
