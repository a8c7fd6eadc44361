#include "editor/ModifiedByteMap.h"

size_t ModifiedByteMap::WordCount(int64_t bits)
{
    return static_cast<size_t>((bits + kWordBits - 1) / kWordBits);
}

bool ModifiedByteMap::Get(int32_t offset) const
{
    if (offset < 0 || offset >= size_) {
        return false;
    }
    return (words_[static_cast<size_t>(offset / kWordBits)] >> (offset % kWordBits) & 1) != 0;
}

void ModifiedByteMap::Set(int32_t offset, bool value)
{
    if (offset < 0 || (offset >= size_ && !value)) {
        return;
    }
    if (offset >= size_) {
        const int64_t newSize = static_cast<int64_t>(offset) + 1;
        words_.resize(WordCount(newSize));
        size_ = static_cast<int32_t>(newSize);
    }
    const Word mask = Word{1} << (offset % kWordBits);
    Word& word = words_[static_cast<size_t>(offset / kWordBits)];
    word = value ? (word | mask) : (word & ~mask);
}

void ModifiedByteMap::TruncateTo(int32_t bits)
{
    if (bits < 0) {
        bits = 0;
    }
    if (bits >= size_) {
        return;
    }
    words_.resize(WordCount(bits));
    if (bits % kWordBits != 0) {
        words_.back() &= (Word{1} << (bits % kWordBits)) - 1;
    }
    size_ = bits;
}

void ModifiedByteMap::Clear()
{
    words_.clear();
    size_ = 0;
}
