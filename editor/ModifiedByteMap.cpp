/*
 * Keeps one bit per byte offset in pages of 512 64-bit words, allocating a page only when one of
 * its bits is first set. Get and Set find a bit at page offset / 32768, word (offset % 32768) / 64
 * and bit offset % 64. Set grows size_ and the page list on demand; TruncateTo shrinks both and
 * clears the dropped bits of the last kept page.
 */
#include "editor/ModifiedByteMap.h"

#include <algorithm>

size_t ModifiedByteMap::PageCount(int64_t bits)
{
    return static_cast<size_t>((bits + kPageBits - 1) / kPageBits);
}

bool ModifiedByteMap::Get(int32_t offset) const
{
    if (offset < 0 || offset >= size_) {
        return false;
    }
    const Page& page = pages_[static_cast<size_t>(offset / kPageBits)];
    // An unallocated page means all its bits are clear.
    if (page.empty()) {
        return false;
    }
    const int32_t bit = offset % kPageBits;
    return (page[static_cast<size_t>(bit / kWordBits)] >> (bit % kWordBits) & 1) != 0;
}

void ModifiedByteMap::Set(int32_t offset, bool value)
{
    if (offset < 0 || (offset >= size_ && !value)) {
        return;
    }
    if (offset >= size_) {
        const int64_t newSize = static_cast<int64_t>(offset) + 1;
        // New pages are empty vectors, so growing allocates no words.
        pages_.resize(PageCount(newSize));
        size_ = static_cast<int32_t>(newSize);
    }
    Page& page = pages_[static_cast<size_t>(offset / kPageBits)];
    if (page.empty()) {
        // Clearing a bit in an unallocated page has nothing to clear, so no page is made.
        if (!value) return;
        page.assign(kPageWords, 0);
    }
    const int32_t bit = offset % kPageBits;
    const Word mask = Word{1} << (bit % kWordBits);
    Word& word = page[static_cast<size_t>(bit / kWordBits)];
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
    pages_.resize(PageCount(bits));
    const int32_t kept = bits % kPageBits;
    if (kept != 0 && !pages_.back().empty()) {
        Page& last = pages_.back();
        const auto wholeWords = static_cast<size_t>(kept / kWordBits);
        // With 100 bits kept in the last page, word 1 keeps its low 36 bits and words 2 onward are
        // zeroed. Later growth therefore finds the dropped bits clear.
        if (kept % kWordBits != 0) last[wholeWords] &= (Word{1} << (kept % kWordBits)) - 1;
        const size_t firstCleared = wholeWords + (kept % kWordBits != 0 ? 1 : 0);
        std::fill(last.begin() + static_cast<std::ptrdiff_t>(firstCleared), last.end(), Word{0});
    }
    size_ = bits;
}

void ModifiedByteMap::Clear()
{
    pages_.clear();
    size_ = 0;
}
