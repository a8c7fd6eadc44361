/*
 * Implements the exact-transfer helpers shared by all streams and an in-memory stream that keeps
 * its bytes in one contiguous block. Read, Write and Seek share one position. A Write that ends
 * past the size grows the stream through GrowTo, SetSize and Reserve, and Reserve reallocates
 * geometrically and copies the old contents. ReadBuffer, WriteBuffer and CopyFrom are built on the
 * virtual Read and Write, and they turn short counts into exceptions.
 */
#include "editor/QzHMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>

#include "editor/QzHExceptions.h"

namespace {

constexpr int32_t kMaxStreamSize = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinimumCapacity = 256;
// CopyFrom's buffer never exceeds this many bytes. It is smaller when the whole copy is smaller.
constexpr int32_t kCopyBufferSize = 0xF000;

// Geometric growth by half the current capacity keeps appends amortised O(1) while wasting at
// most a third of the block.
int32_t GrownCapacity(int32_t capacity, int32_t required)
{
    // Computed in 64 bits so the sum cannot wrap near the cap. With capacity 0 and required 10 the
    // result is 256; with capacity 256 and required 300 it is 384.
    const int64_t grown = static_cast<int64_t>(capacity) + capacity / 2;
    return static_cast<int32_t>(
        std::min<int64_t>(kMaxStreamSize, std::max<int64_t>({grown, required, kMinimumCapacity})));
}

std::unique_ptr<uint8_t[]> AllocateBlock(int32_t capacity)
{
    // The bytes are left uninitialised. SetSize zero-fills whatever part of them it exposes.
    return std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(capacity));
}

} // namespace

void TQzHStream::ReadBuffer(void* buffer, int32_t count)
{
    // A count of zero or less does nothing and never calls Read.
    if (count > 0 && Read(buffer, count) != count) {
        throw EReadError();
    }
}

void TQzHStream::WriteBuffer(const void* buffer, int32_t count)
{
    if (count > 0 && Write(buffer, count) != count) {
        throw EWriteError();
    }
}

int32_t TQzHStream::CopyFrom(TQzHStream& source, int32_t count)
{
    if (count <= 0) {
        // A count of 0 or less rewinds source and takes its whole size. A positive count starts at
        // source's current position.
        source.SetPosition(0);
        count = source.Size();
    }
    if (count == 0) {
        return 0;
    }
    const int32_t bufferSize = std::min(count, kCopyBufferSize);
    const auto buffer = AllocateBlock(bufferSize);
    for (int32_t remaining = count; remaining > 0;) {
        const int32_t chunk = std::min(remaining, bufferSize);
        // A short source raises EReadError partway through, after the earlier chunks have already
        // been written.
        source.ReadBuffer(buffer.get(), chunk);
        WriteBuffer(buffer.get(), chunk);
        remaining -= chunk;
    }
    return count;
}

int32_t TQzHStream::ResolveSeek(int64_t offset, TQzHSeekOrigin origin, int64_t position,
                                int64_t size)
{
    int64_t target = offset;
    switch (origin) {
    case soBeginning:
        break;
    case soCurrent:
        target += position;
        break;
    case soEnd:
        target += size;
        break;
    default:
        throw EStreamError("Invalid stream seek origin");
    }
    // For example, soEnd with offset -4 on a size of 10 gives 6, while offset -11 raises.
    if (target < 0 || target > kMaxStreamSize) {
        throw EStreamError("Invalid stream position");
    }
    return static_cast<int32_t>(target);
}

int32_t TQzHMemoryStream::Read(void* buffer, int32_t count)
{
    // A position at or past the end reads nothing instead of raising.
    if (count <= 0 || position_ >= size_) {
        return 0;
    }
    const int32_t available = std::min(count, size_ - position_);
    std::memcpy(buffer, block_.get() + position_, static_cast<size_t>(available));
    position_ += available;
    return available;
}

int32_t TQzHMemoryStream::Write(const void* buffer, int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    const int64_t end = static_cast<int64_t>(position_) + count;
    const auto* source = static_cast<const uint8_t*>(buffer);
    if (end > size_) {
        // The source may lie inside this stream's own block, which growing moves. Pointers are
        // compared through std::less, which gives a total order even across unrelated objects.
        const uint8_t* first = block_.get();
        const bool insideBlock = first != nullptr && !std::less<const uint8_t*>()(source, first) &&
                                 std::less<const uint8_t*>()(source, first + size_);
        // The offset is taken before growing, because GrowTo may replace block_ and leave the old
        // pointer dangling.
        const ptrdiff_t sourceOffset = insideBlock ? source - first : 0;
        // Growing also zero-fills any gap between the old size and a position that was seeked past
        // the end.
        GrowTo(end);
        if (insideBlock) {
            source = block_.get() + sourceOffset;
        }
    }
    // memmove is used because the source may overlap the destination inside the same block.
    std::memmove(block_.get() + position_, source, static_cast<size_t>(count));
    position_ = static_cast<int32_t>(end);
    return count;
}

int32_t TQzHMemoryStream::Seek(int32_t offset, TQzHSeekOrigin origin)
{
    // ResolveSeek raises before the assignment, so a rejected seek leaves the position unchanged.
    position_ = ResolveSeek(offset, origin, position_, size_);
    return position_;
}

void TQzHMemoryStream::SetSize(int32_t size)
{
    if (size < 0) {
        throw EStreamError("Invalid stream size");
    }
    // Only size 0 frees the block. Shrinking to any other size keeps the capacity, because Reserve
    // returns early.
    if (size == 0) {
        block_.reset();
        capacity_ = 0;
        size_ = 0;
        return;
    }
    Reserve(size);
    if (size > size_) {
        std::memset(block_.get() + size_, 0, static_cast<size_t>(size - size_));
    }
    // The position is not clamped and may now lie past the end.
    size_ = size;
}

void TQzHMemoryStream::Clear()
{
    SetSize(0);
    position_ = 0;
}

void TQzHMemoryStream::Reserve(int32_t required)
{
    if (required <= capacity_) {
        return;
    }
    const int32_t preferred = GrownCapacity(capacity_, required);
    std::unique_ptr<uint8_t[]> block;
    int32_t capacity = preferred;
    try {
        // block_ stays untouched until the new block exists, so a failed allocation leaves the
        // contents as they were.
        block = AllocateBlock(preferred);
    } catch (const std::bad_alloc&) {
        // The geometric reserve is a speed-up only: settle for exactly what is needed.
        if (preferred == required) {
            throw;
        }
        block = AllocateBlock(required);
        capacity = required;
    }
    if (size_ > 0) {
        std::memcpy(block.get(), block_.get(), static_cast<size_t>(size_));
    }
    block_ = std::move(block);
    capacity_ = capacity;
}

void TQzHMemoryStream::GrowTo(int64_t size)
{
    if (size > kMaxStreamSize) {
        throw EStreamTooLarge();
    }
    SetSize(static_cast<int32_t>(size));
}
