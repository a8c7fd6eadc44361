// editor::ByteBuffer: the primitives on the bytes and the chunked transfers with progress.
#include "editor/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "editor/QzHExceptions.h"

namespace editor {

namespace {

// Stream copies go in chunks of 61440 bytes, and the fallback buffer is allocated once at this
// size.
constexpr int32_t kTransferChunkSize = 0xF000;
// RoundedPercent never returns 255, so the first chunk always reports its percentage.
constexpr uint8_t kNoPercentYet = 255;

// Pieces are saved in writes of this size: few enough calls for the disk's speed.
constexpr int32_t kSaveChunkSize = 0x100000;

// done / total as a percentage rounded to the nearest integer, halves to even. In 64 bits:
// done * 100 overflows 32 bits for transfers past 21 MB.
uint8_t RoundedPercent(int32_t done, int32_t total)
{
    const int64_t scaled = static_cast<int64_t>(done) * 100;
    const int64_t quotient = scaled / total;
    const int64_t twiceRemainder = (scaled % total) * 2;
    // Ties go to the even quotient: 100 / 8 = 12.5 gives 12, while 300 / 8 = 37.5 gives 38. A
    // remainder below half rounds down, so 100 / 3 gives 33.
    const bool roundUp = twiceRemainder > total || (twiceRemainder == total && quotient % 2 != 0);
    return static_cast<uint8_t>(quotient + (roundUp ? 1 : 0));
}

// Copies chunks from source to dest. When one side is a memory stream with room for the chunk,
// the other side reads into or writes from its block directly, so a file is not copied a
// second time through a chunk buffer; otherwise the chunk goes through one reused buffer.
class ChunkTransfer {
public:
    ChunkTransfer(TQzHStream& source, TQzHStream& dest)
        : source_(source), dest_(dest), memorySource_(dynamic_cast<TQzHMemoryStream*>(&source)),
          memoryDest_(dynamic_cast<TQzHMemoryStream*>(&dest))
    {
    }

    void Copy(int32_t chunk)
    {
        // The direct read is taken only when the rest of the block holds the whole chunk, so the
        // write never runs past the stream's size. Otherwise one of the other two paths is used.
        if (memoryDest_ != nullptr && memoryDest_->Size() - memoryDest_->Position() >= chunk) {
            source_.ReadBuffer(memoryDest_->Memory() + memoryDest_->Position(), chunk);
            // The read went straight into the block around the stream, so its position is advanced
            // by hand to stay in step with the bytes copied.
            memoryDest_->Seek(chunk, soCurrent);
        } else if (memorySource_ != nullptr) {
            dest_.WriteBuffer(memorySource_->Memory() + memorySource_->Position(), chunk);
            memorySource_->Seek(chunk, soCurrent);
        } else {
            // The buffer is allocated only when neither direct path applies.
            // make_unique_for_overwrite leaves it uninitialised because each chunk is read into it
            // before it is written out.
            if (!buffer_) buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kTransferChunkSize);
            source_.ReadBuffer(buffer_.get(), chunk);
            dest_.WriteBuffer(buffer_.get(), chunk);
        }
    }

private:
    TQzHStream& source_;
    TQzHStream& dest_;
    TQzHMemoryStream* memorySource_;
    TQzHMemoryStream* memoryDest_;
    std::unique_ptr<uint8_t[]> buffer_;
};

// Calls copy(done, chunk) for chunks of at most chunkSize bytes until total are copied, telling
// progress before each chunk as CopyWithProgress does.
template <typename CopyChunk>
void TransferChunks(int32_t total, int32_t chunkSize, const TransferProgress& progress,
                    CopyChunk copy)
{
    bool cancel = false;
    uint8_t last = kNoPercentYet;
    for (int32_t remaining = total; remaining > 0;) {
        const bool lastChunk = remaining <= chunkSize;
        const uint8_t percent = RoundedPercent(total - remaining, total);
        // Progress is told only when the rounded percentage changes, and always before the last
        // chunk as 100. For example, a total of 100000 in chunks of 61440 reports 0 and then 100.
        if (percent != last || lastChunk) {
            last = lastChunk ? 100 : percent;
            progress(last, cancel);
            if (cancel) {
                // The cancel check comes after the report and before the chunk is copied, so
                // chunks already copied stay in dest.
                throw EQzHException("Operation Cancelled");
            }
        }
        const int32_t chunk = std::min(remaining, chunkSize);
        copy(total - remaining, chunk);
        remaining -= chunk;
    }
}

} // namespace

void CopyWithProgress(TQzHStream& source, TQzHStream& dest, const TransferProgress& progress)
{
    // Only the bytes from the source's current position are copied. A source at or past its end
    // copies nothing and tells progress nothing.
    const int32_t total = source.Size() - source.Position();
    if (total <= 0) {
        return;
    }
    ChunkTransfer transfer(source, dest);
    TransferChunks(total, kTransferChunkSize, progress,
                   [&transfer](int32_t, int32_t chunk) { transfer.Copy(chunk); });
}

uint8_t ByteBuffer::GetByte(int32_t offset) const
{
    CheckRange(offset, 1);
    return pieces_ ? pieces_->GetByte(offset) : memory_.Memory()[offset];
}

void ByteBuffer::SetByte(int32_t offset, uint8_t value)
{
    CheckRange(offset, 1);
    WriteBytes(&value, offset, 1);
}

void ByteBuffer::ReadBytes(uint8_t* dest, int32_t offset, int32_t count) const
{
    if (count <= 0) return;
    if (pieces_)
        pieces_->Read(dest, offset, count);
    else
        std::memcpy(dest, memory_.Memory() + offset, static_cast<size_t>(count));
}

const uint8_t* ByteBuffer::View(int32_t offset, int32_t count, std::vector<uint8_t>& scratch) const
{
    // Memory storage is one block, so its own bytes are returned and scratch is left untouched.
    // For pieces, the range is read into scratch.
    if (!pieces_) return memory_.Memory() + offset;
    scratch.resize(static_cast<size_t>(count));
    pieces_->Read(scratch.data(), offset, count);
    return scratch.data();
}

void ByteBuffer::WriteBytes(const uint8_t* source, int32_t offset, int32_t count)
{
    if (count <= 0) return;
    if (pieces_)
        pieces_->Write(source, offset, count);
    else
        std::memcpy(memory_.Memory() + offset, source, static_cast<size_t>(count));
}

void ByteBuffer::MoveBytes(int32_t from, int32_t to, int32_t count)
{
    if (count <= 0) return;
    if (pieces_) {
        // The whole range is read out before anything is written, so an overlapping move still
        // reads the original bytes.
        std::vector<uint8_t> moved(static_cast<size_t>(count));
        pieces_->Read(moved.data(), from, count);
        pieces_->Write(moved.data(), to, count);
        return;
    }
    uint8_t* const data = memory_.Memory();
    std::memmove(data + to, data + from, static_cast<size_t>(count));
}

void ByteBuffer::InsertBytes(const uint8_t* bytes, int32_t size, int32_t offset)
{
    if (pieces_) {
        pieces_->Insert(bytes, size, offset);
        return;
    }
    const int32_t old = Size();
    // The sum is taken in 64 bits before any resize, so growth past 2147483647 raises with the
    // data unchanged.
    if (static_cast<int64_t>(old) + size > std::numeric_limits<int32_t>::max())
        throw EStreamTooLarge();
    if (old == 0) memory_.SetPosition(0);
    memory_.SetSize(old + size);
    // Memory is resized first and the tail is shifted up by size. With old 10, offset 4 and size
    // 3, bytes 4..9 move to 7..12, then the new bytes fill 4..6.
    if (offset < old) MoveBytes(offset, offset + size, old - offset);
    WriteBytes(bytes, offset, size);
}

void ByteBuffer::RemoveBytes(int32_t start, int32_t end)
{
    if (pieces_) {
        pieces_->Remove(start, end);
        return;
    }
    const int32_t size = Size();
    end = std::clamp(end, 0, size);
    // End is clamped to 0..size, then start to 0..end, so a range that overhangs or is reversed
    // shrinks or empties. For example, start 8 and end 20 on 12 bytes removes 8..11.
    start = std::clamp(start, 0, end);
    if (end < size) MoveBytes(end, start, size - end);
    memory_.SetSize(size - (end - start));
}

void ByteBuffer::Truncate(int32_t size)
{
    if (pieces_)
        pieces_->Remove(size, pieces_->Size());
    else
        memory_.SetSize(size);
}

void ByteBuffer::Clear()
{
    memory_.Clear();
    pieces_.reset();
}

std::vector<Piece> ByteBuffer::PiecesOf(int32_t offset, int32_t count) const
{
    return pieces_ ? pieces_->PiecesOf(offset, count) : std::vector<Piece>{};
}

void ByteBuffer::InsertPieces(const std::vector<Piece>& pieces, int32_t offset)
{
    if (pieces_) pieces_->InsertPieces(pieces, offset);
}

void ByteBuffer::CheckRange(int32_t offset, int32_t count) const
{
    // Summing in 64 bits keeps offset + count from wrapping past the check. Count 0 with offset
    // equal to Size passes, which lets CheckInsertion admit appending.
    if (offset < 0 || count < 0 || static_cast<int64_t>(offset) + count > Size())
        throw EQzHException("Invalid memory index");
}

void ByteBuffer::CheckInsertion(const uint8_t* bytes, int32_t size, int32_t offset) const
{
    if (size < 0 || (size > 0 && bytes == nullptr)) throw EQzHException("Invalid memory index");
    CheckRange(offset, 0);
}

void ByteBuffer::Load(TQzHStream& stream, const TransferProgress& progress)
{
    Clear();
    stream.SetPosition(0);
    // memory_ is sized to the whole stream before the copy, so ChunkTransfer reads straight into
    // its block instead of through a chunk buffer.
    memory_.SetSize(stream.Size());
    memory_.SetPosition(0);
    CopyWithProgress(stream, memory_, progress);
    memory_.SetPosition(0);
}

void ByteBuffer::Open(std::shared_ptr<PagedFile> file)
{
    // The piece table is built before Clear, so a failure to build it leaves the current bytes as
    // they were.
    auto pieces = std::make_unique<PieceTable>(std::move(file));
    Clear();
    pieces_ = std::move(pieces);
}

void ByteBuffer::Save(TQzHStream& stream, const TransferProgress& progress)
{
    if (pieces_) {
        SavePieces(stream, progress);
        return;
    }
    memory_.SetPosition(0);
    // The stream is sized to the data first, so a longer existing stream is cut to the data's
    // length.
    stream.SetSize(Size());
    stream.SetPosition(0);
    CopyWithProgress(memory_, stream, progress);
}

void ByteBuffer::SavePieces(TQzHStream& stream, const TransferProgress& progress)
{
    stream.SetSize(Size());
    stream.SetPosition(0);
    std::unique_ptr<uint8_t[]> buffer;
    // Each 1 MiB chunk is read from the pieces at done (the count already written) into one
    // buffer, which is allocated on the first chunk.
    TransferChunks(Size(), kSaveChunkSize, progress, [&](int32_t done, int32_t chunk) {
        if (!buffer) buffer = std::make_unique_for_overwrite<uint8_t[]>(kSaveChunkSize);
        pieces_->Read(buffer.get(), done, chunk);
        stream.WriteBuffer(buffer.get(), chunk);
    });
}

} // namespace editor
