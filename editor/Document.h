// The bytes an editor edits and what belongs to them apart from any view: the buffer, the marks of
// bytes overwritten in place, the undo history, the file's name and the modified and read-only
// flags, and the chunked transfers between the buffer and a stream. The view (caret, selection,
// bookmarks, repainting) stays with the editor, which owns one document.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "editor/ModifiedByteMap.h"
#include "editor/QzHMemoryStream.h"
#include "editor/QzHUndoStorage.h"

namespace editor {

// Told the rounded percentage before each chunk of a transfer whose percentage changed, and 100
// before the last; setting cancel stops the transfer with "Operation Cancelled".
using TransferProgress = std::function<void(uint8_t percent, bool& cancel)>;

// Copies source, from its position to its end, to dest in chunks of 61440 bytes, telling progress
// as above.
void CopyWithProgress(TQzHStream& source, TQzHStream& dest, const TransferProgress& progress);

class Document {
public:
    // The name of a document that was never started.
    static constexpr const char* kNoName = "---";

    // ---- The bytes. GetByte and SetByte raise EQzHException "Invalid memory index" for an
    // offset outside the data; the other primitives expect their ranges inside it (an insertion
    // offset of at most Size).
    int32_t Size() const { return buffer_.Size(); }
    // The first byte; null when Size is 0. Valid until the next change of the size.
    uint8_t* Data() { return Size() > 0 ? buffer_.Memory() : nullptr; }
    const uint8_t* Data() const { return Size() > 0 ? buffer_.Memory() : nullptr; }
    uint8_t GetByte(int32_t offset) const;
    void SetByte(int32_t offset, uint8_t value);
    void ReadBytes(uint8_t* dest, int32_t offset, int32_t count) const;
    void WriteBytes(const uint8_t* source, int32_t offset, int32_t count);
    // The ranges may overlap.
    void MoveBytes(int32_t from, int32_t to, int32_t count);
    // Grows the data by size and moves the bytes from offset on behind the gap. Growing past
    // 2147483647 bytes, or out of memory, raises before anything changes.
    void OpenGap(int32_t offset, int32_t size);
    void InsertBytes(const uint8_t* buffer, int32_t size, int32_t offset);
    // InsertBytes for a change whose undo step was just recorded: when the data cannot grow, the
    // step is taken back and Modified restored to wasModified, so that no Undo acts on a change
    // that never happened.
    void InsertRecordedBytes(const uint8_t* buffer, int32_t size, int32_t offset, bool wasModified);
    // Removes start .. end - 1, cut to the data.
    void RemoveBytes(int32_t start, int32_t end);
    // Drops the bytes from size on.
    void Truncate(int32_t size);

    // "Invalid memory index" unless offset .. offset + count lies inside the data.
    void CheckRange(int32_t offset, int32_t count) const;
    // "Invalid memory index" for an insertion outside 0 .. Size or without its bytes.
    void CheckInsertion(const uint8_t* buffer, int32_t size, int32_t offset) const;

    // ---- Its state.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    ModifiedByteMap& ModifiedBytes() { return modifiedBytes_; }
    const ModifiedByteMap& ModifiedBytes() const { return modifiedBytes_; }
    TQzHUndoStorage& UndoStorage() { return undoStorage_; }
    const TQzHUndoStorage& UndoStorage() const { return undoStorage_; }
    // The bound, in bytes, of the undo history; 0 or less: none.
    int32_t MaxUndo() const { return maxUndo_; }
    void SetMaxUndo(int32_t value) { maxUndo_ = value; }

    // ---- Transfers.
    // Replaces the bytes with the whole of stream; the marks and the history stay. A failed
    // transfer leaves what was read so far.
    void Load(TQzHStream& stream, const TransferProgress& progress);
    // Writes every byte to stream, from its start, and sizes it to the data.
    void Save(TQzHStream& stream, const TransferProgress& progress);
    // No bytes, no marks, no history; the name and the flags stay.
    void Clear();
    // After the bytes were saved as the file name: no marks, not modified, writable, no history.
    void MarkSavedAs(std::string name);

private:
    TQzHMemoryStream buffer_;
    ModifiedByteMap modifiedBytes_;
    TQzHUndoStorage undoStorage_;
    int32_t maxUndo_ = 1048576;
    std::string fileName_ = kNoName;
    bool modified_ = false;
    bool readOnly_ = true;
};

} // namespace editor
