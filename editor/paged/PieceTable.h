// editor::PieceTable: a document's bytes as a table of pieces, each a range of a file held open
// (PagedFile) or of the bytes added by edits. The added bytes are kept in chunks and only ever
// appended to, so a piece stays valid for as long as the table lives: an undo step may keep the
// pieces a change took out instead of their bytes. Offsets and sizes are 32-bit signed, as
// everywhere in the editor.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/paged/PagedFile.h"

namespace editor {

struct Piece {
    enum class Source : uint8_t { File, Added };
    Source source = Source::File;
    // Where the piece starts in its source: the added bytes may pass 2 GiB over a long session.
    int64_t start = 0;
    int32_t length = 0;
};

class PieceTable {
public:
    // The whole file as one piece.
    explicit PieceTable(std::shared_ptr<PagedFile> file);

    int32_t Size() const { return size_; }
    const PagedFile& File() const { return *file_; }
    PagedFile& File() { return *file_; }
    // The number of pieces, for tests and measurements.
    int32_t PieceCount() const { return static_cast<int32_t>(spans_.size()); }

    // The ranges lie inside the data (an insertion offset at most Size); the callers check.
    uint8_t GetByte(int32_t offset) const;
    void Read(uint8_t* dest, int32_t offset, int32_t count) const;
    // Raises EStreamTooLarge, changing nothing, when the data would pass 2147483647 bytes.
    void Insert(const uint8_t* bytes, int32_t count, int32_t offset);
    void Remove(int32_t start, int32_t end);
    // Overwrites count bytes at offset.
    void Write(const uint8_t* bytes, int32_t offset, int32_t count);

    // The pieces that hold count bytes from offset, for an undo step to keep.
    std::vector<Piece> PiecesOf(int32_t offset, int32_t count) const;
    // Puts pieces this table gave out back in at offset. Raises EStreamTooLarge as Insert, and
    // "Invalid memory index", changing nothing, for a piece outside its source.
    void InsertPieces(const std::vector<Piece>& pieces, int32_t offset);

private:
    // A piece and the offset in the data where it starts.
    struct Span {
        Piece piece;
        int32_t at = 0;
    };
    // The added bytes, in chunks of a fixed size; only ever appended to.
    class AddedBytes {
    public:
        // Where the bytes start.
        int64_t Append(const uint8_t* bytes, int32_t count);
        void Read(uint8_t* dest, int64_t start, int32_t count) const;
        int64_t Size() const { return size_; }

    private:
        static constexpr int32_t kChunkSize = 0x10000;
        std::vector<std::unique_ptr<uint8_t[]>> chunks_;
        int64_t size_ = 0;
    };

    void CheckGrowth(int64_t count) const;
    // The index of the span that holds offset, which lies inside the data.
    size_t SpanIndexAt(int32_t offset) const;
    // Splits the span across offset, so that a span starts there; its index (the span count when
    // offset is Size).
    size_t BoundaryAt(int32_t offset);
    void ReadPiece(uint8_t* dest, const Piece& piece, int64_t from, int32_t count) const;
    // Replaces the spans first .. last - 1 by pieces, then sets the offsets from first on and
    // joins pieces that continue each other around the change.
    void Splice(size_t first, size_t last, const std::vector<Piece>& pieces);
    void Renumber(size_t from);
    void JoinAround(size_t first, size_t last);

    std::shared_ptr<PagedFile> file_;
    AddedBytes added_;
    std::vector<Span> spans_;
    int32_t size_ = 0;
};

} // namespace editor
