// The modified-byte map: one bit per byte offset, set for a byte overwritten in place since the
// map was last cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A growable bit set. Its size is independent of the data's: bits at or beyond Size() (and at
// negative offsets) read as clear, and setting a bit beyond Size() grows the map.
// The bits live in pages of 32768, made when a bit in them is first set: marks scattered over a
// file of a gigabyte cost a page each, not a bit for every byte before them.
// Invariant: bits at or beyond size_ are clear, so growing never revives old marks.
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
    static constexpr int32_t kPageWords = 512;
    static constexpr int32_t kPageBits = kPageWords * kWordBits;
    // A page's words; empty while none of its bits was set.
    using Page = std::vector<Word>;

    // The pages that hold bits bits.
    static size_t PageCount(int64_t bits);

    std::vector<Page> pages_;
    int32_t size_ = 0;
};
