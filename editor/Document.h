// editor::Document: the bytes an editor edits and what belongs to them apart from any view: the
// marks of bytes overwritten in place, the undo history, the file's name and the modified and
// read-only flags. It owns every change: it checks it, records the undo step, updates the marks,
// changes the bytes and tells its view (editor/DocumentChange.h). The view (caret, selection,
// bookmarks, repainting) stays with the editor, which owns one document.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/ByteBuffer.h"
#include "editor/DocumentChange.h"
#include "editor/History.h"
#include "editor/ModifiedByteMap.h"
#include "editor/QzHUndoStorage.h"

namespace editor {

// One undoable change as an editing operation asks for it: at offset, removed bytes give way to
// inserted ones, recorded as one step of kind (0 change a byte, 1 remove, 2 insert, 3 replace,
// 4 append at the end).
struct Edit {
    TQzHUndoKind kind = ukChangeByte;
    int32_t offset = 0;
    int32_t removed = 0;
    std::span<const uint8_t> inserted;
    std::string_view description;
    CaretPlan plan;
    // Kind 0: the byte is marked as overwritten in place.
    bool marksByte = false;
};

class Document {
public:
    // The name of a document that was never started.
    static constexpr const char* kNoName = "---";

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The one view told of every change; null for none. The view outlives the document or is
    // detached first.
    void SetView(DocumentView* view) { view_ = view; }

    // ---- Reading. GetByte raises EQzHException "Invalid memory index" for an offset outside the
    // data; ReadBytes expects its range inside it.
    int32_t Size() const { return bytes_.Size(); }
    // The count bytes from offset in one block, for a reader that scans them (ByteBuffer::View).
    const uint8_t* View(int32_t offset, int32_t count, std::vector<uint8_t>& scratch) const
    {
        return bytes_.View(offset, count, scratch);
    }
    // The file the bytes are read from, held open; null when they are in memory.
    const PagedFile* HeldFile() const { return bytes_.HeldFile(); }
    uint8_t GetByte(int32_t offset) const { return bytes_.GetByte(offset); }
    void ReadBytes(uint8_t* dest, int32_t offset, int32_t count) const
    {
        bytes_.ReadBytes(dest, offset, count);
    }
    // "Invalid memory index" unless offset .. offset + count lies inside the data.
    void CheckRange(int32_t offset, int32_t count) const { bytes_.CheckRange(offset, count); }
    // "Invalid memory index" for an insertion outside 0 .. Size or without its bytes.
    void CheckInsertion(const uint8_t* bytes, int32_t size, int32_t offset) const
    {
        bytes_.CheckInsertion(bytes, size, offset);
    }
    const ModifiedByteMap& ModifiedBytes() const { return marks_; }
    const TQzHUndoStorage& UndoStorage() const { return history_.Storage(); }

    // ---- Its state.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    // The bound, in bytes, of the undo history; 0 or less: none.
    int32_t MaxUndo() const { return history_.MaxUndo(); }
    void SetMaxUndo(int32_t value) { history_.SetMaxUndo(value); }

    // ---- Undoable changes.
    // The document's checks (empty data admits only inserting and appending; a group step only
    // over steps that exist), then the step recorded from this moment and Modified set. False,
    // with nothing recorded, when a check refuses.
    bool Record(TQzHUndoKind kind, int32_t offset, int32_t count, int32_t replacedCount,
                std::string_view description);
    // Record, then the change of the bytes and the marks, then one notification. When the bytes
    // cannot change (out of memory, past 2147483647 bytes) the step is taken back, Modified is
    // restored and the exception passes on. False when a check refuses.
    bool Apply(const Edit& edit);
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // One notification per step reverted or applied again (a group reverts all its steps).
    void Undo();
    void Redo();
    void ClearUndo() { history_.Clear(); }

    // ---- Primitives: nothing recorded, no checks beyond GetByte's; the view is told with cause
    // Primitive.
    void SetByte(int32_t offset, uint8_t value);
    void WriteBytes(const uint8_t* source, int32_t offset, int32_t count);
    // The ranges may overlap.
    void MoveBytes(int32_t from, int32_t to, int32_t count);
    // Growing past 2147483647 bytes, or out of memory, raises before anything changes.
    void InsertBytes(const uint8_t* bytes, int32_t size, int32_t offset);
    // Removes start .. end - 1, cut to the data; plan is handed to the view.
    void RemoveBytes(int32_t start, int32_t end, CaretPlan plan = {});

    // ---- The marks of bytes overwritten in place.
    // Sets the byte's mark, the whole map cleared first when clearFirst.
    void MarkByte(int32_t offset, bool value, bool clearFirst);
    // Drops the marks from bits on.
    void CutMarks(int32_t bits) { marks_.TruncateTo(bits); }
    void ClearMarks() { marks_.Clear(); }

    // ---- The whole document; each ends with a Reset notification.
    // Replaces the bytes with the whole of stream; no marks, no history, not modified. A failed
    // transfer leaves what was read so far, and still notifies.
    void Load(TQzHStream& stream, const TransferProgress& progress);
    // Replaces the bytes with the file's, read through pieces while it is held; no marks, no
    // history, not modified.
    void Open(std::shared_ptr<PagedFile> file);
    // No bytes, no marks, no history; the name and the flags stay.
    void Clear();
    // Clear, as a new read-only document named name that is not modified.
    void New(std::string name);

    // Writes every byte to stream, from its start, and sizes it to the data.
    void Save(TQzHStream& stream, const TransferProgress& progress)
    {
        bytes_.Save(stream, progress);
    }
    // After the bytes were saved as the file name: no marks, not modified, writable, no history.
    void MarkSavedAs(std::string name);
    // After the bytes were saved as file (which holds exactly them): they are read from it from
    // now on, as one piece, and the file held before is let go. Nothing the view shows changes.
    // The history must be cleared with it (MarkSavedAs): its steps may name the old pieces.
    void ReadFrom(std::shared_ptr<PagedFile> file);
    // Lets the held file go, so that it may be replaced, and holds it again. Nothing may read the
    // bytes in between.
    void ReleaseFile();
    void ReacquireFile();

private:
    StepMoment Moment() const;
    void ChangeBytes(const Edit& edit);
    // The marks after a change at offset, from a size of sizeBefore: cut at offset when the bytes
    // behind it moved, and to the data.
    void FollowWithMarks(int32_t offset, bool cutAtOffset, int32_t sizeBefore);
    void Replayed(const Replay& replay, DocumentChange::Cause cause);
    // A primitive's notification.
    void NotifyPrimitive(TQzHUndoKind shape, int32_t offset, int32_t removed, int32_t inserted,
                         CaretPlan plan = {});
    void UndoGroup(int32_t count);
    void Reset();
    void Notify(const DocumentChange& change);

    ByteBuffer bytes_;
    ModifiedByteMap marks_;
    History history_{bytes_};
    std::string fileName_ = kNoName;
    bool modified_ = false;
    bool readOnly_ = true;
    DocumentView* view_ = nullptr;
};

} // namespace editor
