// editor::ByteBuffer: a document's bytes, with the primitives that read and change them and the
// chunked transfers between them and a stream. The bytes live in one of two storages: one block
// of memory, or a table of pieces over a file held open (editor/paged), which a large file gets
// so that opening it reads nothing but the pages in view. Every operation means the same on
// both. It knows nothing of marks, undo or views: the document that owns it does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "editor/QzHMemoryStream.h"
#include "editor/paged/PieceTable.h"

namespace editor {

// Told the rounded percentage before each chunk of a transfer whose percentage changed, and 100
// before the last; setting cancel stops the transfer with "Operation Cancelled".
using TransferProgress = std::function<void(uint8_t percent, bool& cancel)>;

// Copies source, from its position to its end, to dest in chunks of 61440 bytes, telling progress
// as above.
void CopyWithProgress(TQzHStream& source, TQzHStream& dest, const TransferProgress& progress);

class ByteBuffer {
public:
    int32_t Size() const { return pieces_ ? pieces_->Size() : memory_.Size(); }
    // The file the bytes are read from while they are; null for bytes held in memory.
    const PagedFile* HeldFile() const { return pieces_ ? &pieces_->File() : nullptr; }
    // The held file; only while HeldFile is not null.
    PagedFile& File() { return pieces_->File(); }

    // The count bytes from offset in one block, for a reader that scans them: the storage's own
    // memory when it holds them in one piece, otherwise scratch filled with a copy. Valid until the
    // next change, or the next use of scratch. The range lies inside the data.
    const uint8_t* View(int32_t offset, int32_t count, std::vector<uint8_t>& scratch) const;

    // "Invalid memory index" unless offset .. offset + count lies inside the data.
    void CheckRange(int32_t offset, int32_t count) const;
    // "Invalid memory index" for an insertion outside 0 .. Size or without its bytes.
    void CheckInsertion(const uint8_t* bytes, int32_t size, int32_t offset) const;

    // GetByte and SetByte raise "Invalid memory index" for an offset outside the data; the other
    // primitives expect their ranges inside it (an insertion offset of at most Size).
    uint8_t GetByte(int32_t offset) const;
    void SetByte(int32_t offset, uint8_t value);
    void ReadBytes(uint8_t* dest, int32_t offset, int32_t count) const;
    void WriteBytes(const uint8_t* source, int32_t offset, int32_t count);
    // The ranges may overlap.
    void MoveBytes(int32_t from, int32_t to, int32_t count);
    // Growing past 2147483647 bytes, or out of memory, raises before anything changes.
    void InsertBytes(const uint8_t* bytes, int32_t size, int32_t offset);
    // Removes start .. end - 1, cut to the data.
    void RemoveBytes(int32_t start, int32_t end);
    // Drops the bytes from size on.
    void Truncate(int32_t size);
    // No bytes, in memory; a file held is let go.
    void Clear();

    // Replaces the bytes with the whole of stream, in memory. A failed transfer leaves what was
    // read so far.
    void Load(TQzHStream& stream, const TransferProgress& progress);
    // Replaces the bytes with the file's, read through pieces while the file is held.
    void Open(std::shared_ptr<PagedFile> file);
    // Writes every byte to stream, from its start, and sizes it to the data.
    void Save(TQzHStream& stream, const TransferProgress& progress);

    // ---- Pieces, for undo steps too large to copy: empty for bytes held in memory.
    std::vector<Piece> PiecesOf(int32_t offset, int32_t count) const;
    // Puts pieces that PiecesOf gave back in at offset.
    void InsertPieces(const std::vector<Piece>& pieces, int32_t offset);

private:
    void SavePieces(TQzHStream& stream, const TransferProgress& progress);

    TQzHMemoryStream memory_;
    std::unique_ptr<PieceTable> pieces_;
};

} // namespace editor
