// The modified-byte map: one bit per byte offset, set for a byte overwritten in place since the
// map was last cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A growable bit set. Its size is independent of the data's: bits at or beyond Size() (and at
// negative offsets) read as clear, and setting a bit beyond Size() grows the map.
// Invariant: bits of words_ at or beyond size_ are clear, so growing never revives old marks.
class ModifiedByteMap {
public:
    int32_t Size() const { return size_; }

    bool Get(int32_t offset) const;

    // Sets the bit to value. Growing happens only for true: clearing a bit beyond Size() changes
    // nothing. Negative offsets are ignored.
    void Set(int32_t offset, bool value);

    // Shortens the map to bits when it is longer; a shorter map stays as it is.
    void TruncateTo(int32_t bits);

    // Size 0, every bit clear.
    void Clear();

private:
    using Word = uint64_t;
    static constexpr int32_t kWordBits = 64;

    // The words that hold bits bits.
    static size_t WordCount(int64_t bits);

    std::vector<Word> words_;
    int32_t size_ = 0;
};
