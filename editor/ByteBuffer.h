// editor::ByteBuffer: a document's bytes in one block of memory, with the primitives that read and
// change them and the chunked transfers between them and a stream. It knows nothing of marks,
// undo or views: the document that owns it does.
#pragma once

#include <cstdint>
#include <functional>

#include "editor/QzHMemoryStream.h"

namespace editor {

// Told the rounded percentage before each chunk of a transfer whose percentage changed, and 100
// before the last; setting cancel stops the transfer with "Operation Cancelled".
using TransferProgress = std::function<void(uint8_t percent, bool& cancel)>;

// Copies source, from its position to its end, to dest in chunks of 61440 bytes, telling progress
// as above.
void CopyWithProgress(TQzHStream& source, TQzHStream& dest, const TransferProgress& progress);

class ByteBuffer {
public:
    int32_t Size() const { return memory_.Size(); }
    // The first byte; null when Size is 0. Valid until the next change of the size.
    const uint8_t* Data() const { return Size() > 0 ? memory_.Memory() : nullptr; }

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
    void Clear();

    // Replaces the bytes with the whole of stream. A failed transfer leaves what was read so far.
    void Load(TQzHStream& stream, const TransferProgress& progress);
    // Writes every byte to stream, from its start, and sizes it to the data.
    void Save(TQzHStream& stream, const TransferProgress& progress);

private:
    TQzHMemoryStream memory_;
};

} // namespace editor
