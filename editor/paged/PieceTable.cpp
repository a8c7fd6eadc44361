// editor::PieceTable: finding, splitting and joining pieces, and reading through them.
#include "editor/paged/PieceTable.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "editor/QzHExceptions.h"

namespace editor {

int64_t PieceTable::AddedBytes::Append(const uint8_t* bytes, int32_t count)
{
    // The result is where the bytes start in the added store, which Read later splits into chunk
    // index and position by kChunkSize.
    const int64_t start = size_;
    // Every chunk is made before the first byte is copied: running out of memory leaves the
    // store as it was, apart from empty chunks at its end.
    const auto needed = static_cast<size_t>((size_ + count + kChunkSize - 1) / kChunkSize);
    while (chunks_.size() < needed)
        chunks_.push_back(std::make_unique_for_overwrite<uint8_t[]>(kChunkSize));
    for (int32_t done = 0; done < count;) {
        const int64_t at = size_ + done;
        const auto within = static_cast<int32_t>(at % kChunkSize);
        const int32_t part = std::min(count - done, kChunkSize - within);
        std::memcpy(chunks_[static_cast<size_t>(at / kChunkSize)].get() + within, bytes + done,
                    static_cast<size_t>(part));
        done += part;
    }
    size_ += count;
    return start;
}

void PieceTable::AddedBytes::Read(uint8_t* dest, int64_t start, int32_t count) const
{
    while (count > 0) {
        const auto within = static_cast<int32_t>(start % kChunkSize);
        const int32_t part = std::min(count, kChunkSize - within);
        std::memcpy(dest, chunks_[static_cast<size_t>(start / kChunkSize)].get() + within,
                    static_cast<size_t>(part));
        dest += part;
        start += part;
        count -= part;
    }
}

PieceTable::PieceTable(std::shared_ptr<PagedFile> file) : file_(std::move(file))
{
    size_ = file_->Size();
    if (size_ > 0) spans_.push_back(Span{Piece{Piece::Source::File, 0, size_}, 0});
}

// Spans are sorted by at. upper_bound finds the first span that starts after offset, and the one
// before it holds offset. Example with spans at 0, 10 and 25: offset 10 and offset 24 both give
// index 1.
size_t PieceTable::SpanIndexAt(int32_t offset) const
{
    const auto after = std::upper_bound(spans_.begin(), spans_.end(), offset,
                                        [](int32_t at, const Span& span) { return at < span.at; });
    return static_cast<size_t>(after - spans_.begin()) - 1;
}

size_t PieceTable::BoundaryAt(int32_t offset)
{
    // At or past the end, the boundary is the end of the list and nothing is split.
    if (offset >= size_) return spans_.size();
    const size_t index = SpanIndexAt(offset);
    const int32_t into = offset - spans_[index].at;
    if (into == 0) return index;
    // Splits the span so that one starts exactly at offset. Example: a span at 10 of length 15,
    // split at 14, keeps length 4 and adds a tail at 14 with start+4 and length 11.
    Span tail = spans_[index];
    tail.piece.start += into;
    tail.piece.length -= into;
    tail.at = offset;
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(index) + 1, tail);
    spans_[index].piece.length = into;
    return index + 1;
}

void PieceTable::ReadPiece(uint8_t* dest, const Piece& piece, int64_t from, int32_t count) const
{
    if (piece.source == Piece::Source::File)
        file_->Read(dest, piece.start + from, count);
    else
        added_.Read(dest, piece.start + from, count);
}

uint8_t PieceTable::GetByte(int32_t offset) const
{
    uint8_t value = 0;
    Read(&value, offset, 1);
    return value;
}

void PieceTable::Read(uint8_t* dest, int32_t offset, int32_t count) const
{
    if (count <= 0) return;
    // Walks consecutive spans from the one holding offset, reading at most the rest of each span.
    for (size_t index = SpanIndexAt(offset); count > 0; ++index) {
        const Span& span = spans_[index];
        const int32_t into = offset - span.at;
        const int32_t part = std::min(count, span.piece.length - into);
        ReadPiece(dest, span.piece, into, part);
        dest += part;
        offset += part;
        count -= part;
    }
}

void PieceTable::CheckGrowth(int64_t count) const
{
    // The sum is formed in int64_t, so it cannot overflow before the comparison.
    if (size_ + count > std::numeric_limits<int32_t>::max()) throw EStreamTooLarge();
}

void PieceTable::Insert(const uint8_t* bytes, int32_t count, int32_t offset)
{
    if (count <= 0) return;
    // Checked before anything is appended, so a refused insert leaves the store unchanged.
    CheckGrowth(count);
    const int64_t start = added_.Append(bytes, count);
    const size_t at = BoundaryAt(offset);
    Splice(at, at, {Piece{Piece::Source::Added, start, count}});
}

void PieceTable::Remove(int32_t start, int32_t end)
{
    // Both ends are clamped into the data: Remove(-5, 3) removes 0..3, and a start past end
    // removes nothing.
    end = std::clamp(end, 0, size_);
    start = std::clamp(start, 0, end);
    if (start == end) return;
    // start is split before end is looked up; the other order would leave last one short when the
    // first split adds a span before it.
    const size_t first = BoundaryAt(start);
    const size_t last = BoundaryAt(end);
    Splice(first, last, {});
}

void PieceTable::Write(const uint8_t* bytes, int32_t offset, int32_t count)
{
    if (count <= 0) return;
    const int64_t start = added_.Append(bytes, count);
    // Both boundaries split spans so the covered range is whole spans, which the one added piece
    // then replaces.
    const size_t first = BoundaryAt(offset);
    const size_t last = BoundaryAt(offset + count);
    Splice(first, last, {Piece{Piece::Source::Added, start, count}});
}

std::vector<Piece> PieceTable::PiecesOf(int32_t offset, int32_t count) const
{
    std::vector<Piece> pieces;
    if (count <= 0) return pieces;
    // Same walk as Read, but it records piece references instead of bytes, in a form InsertPieces
    // accepts back.
    for (size_t index = SpanIndexAt(offset); count > 0; ++index) {
        const Span& span = spans_[index];
        const int32_t into = offset - span.at;
        const int32_t part = std::min(count, span.piece.length - into);
        pieces.push_back(Piece{span.piece.source, span.piece.start + into, part});
        offset += part;
        count -= part;
    }
    return pieces;
}

void PieceTable::InsertPieces(const std::vector<Piece>& pieces, int32_t offset)
{
    int64_t count = 0;
    for (const Piece& piece : pieces) {
        // Each piece is checked against its source's size before anything changes, so a bad piece
        // leaves the table as it was.
        const int64_t sourceSize =
            piece.source == Piece::Source::File ? file_->Size() : added_.Size();
        // Compared without a sum, which a start near the type's limit would overflow.
        if (piece.length < 0 || piece.start < 0 || piece.start > sourceSize - piece.length)
            throw EQzHException("Invalid memory index");
        count += piece.length;
    }
    CheckGrowth(count);
    const size_t at = BoundaryAt(offset);
    Splice(at, at, pieces);
}

void PieceTable::Splice(size_t first, size_t last, const std::vector<Piece>& pieces)
{
    // Everything that allocates comes first: when memory runs out, the spans split so far still
    // read as before.
    std::vector<Span> added;
    added.reserve(pieces.size());
    // Zero-length pieces are dropped and never become spans.
    for (const Piece& piece : pieces)
        if (piece.length > 0) added.push_back(Span{piece, 0});
    spans_.reserve(spans_.size() - (last - first) + added.size());
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(first),
                 spans_.begin() + static_cast<std::ptrdiff_t>(last));
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(first), added.begin(), added.end());
    Renumber(first);
    JoinAround(first, first + added.size());
}

void PieceTable::Renumber(size_t from)
{
    // Offsets before from are unchanged; renumbering starts from the previous span's end, and the
    // final sum becomes size_.
    int32_t at = from == 0 ? 0 : spans_[from - 1].at + spans_[from - 1].piece.length;
    for (size_t index = from; index < spans_.size(); ++index) {
        spans_[index].at = at;
        at += spans_[index].piece.length;
    }
    size_ = at;
}

void PieceTable::JoinAround(size_t first, size_t last)
{
    // Typing byte after byte adds pieces that continue each other in the added bytes: joined,
    // the table stays as small as the edits are scattered.
    const size_t from = first == 0 ? 1 : first;
    // Walks backwards over the pairs from (first-1, first) to (last-1, last), so each erase shifts
    // only spans already visited. Example: an added piece at index 3 that continues the added
    // piece at index 2 merges into index 2.
    for (size_t index = std::min(last + 1, spans_.size()); index-- > from;) {
        Piece& before = spans_[index - 1].piece;
        const Piece& after = spans_[index].piece;
        if (before.source == after.source && before.start + before.length == after.start) {
            before.length += after.length;
            spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

} // namespace editor
