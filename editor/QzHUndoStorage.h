// TQzHUndoStorage: an editor's undo history, a stack of variable-length records packed back to
// back in one memory stream, and the single redo step.
//
// Record layout (little-endian, unaligned; offsets in bytes):
//    0  uint32  RecordSize: the whole record, this field and the trailing copy included
//    4  uint16  Flags: 1 << kind, and the kUndo* state bits below
//    6  int32   CaretOffset: OffsetAtCell of the caret before the change
//   10  int32   Offset
//   14  int32   Count
//   18  int32   ReplacedCount
//   22  uint8   Translation before the change
//   23  N >= 1  data; a kind without data stores one zero byte. With kUndoPieces, the copied bytes
//               are kept as the pieces that held them: per piece its source (uint8), start
//               (int64) and length (int32)
//       3 x int32  selection start, end, anchor; only with kUndoSelection
//  RecordSize - 4  uint32  RecordSize again
// The leading size lets the oldest record be dropped from the front, the trailing one lets the
// newest be found from the end. Beside the stream, outside the records, each record has the
// bookmarks of the moment before its step, so that Undo can put them back.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/BookmarkSet.h"
#include "editor/QzHMemoryStream.h"
#include "editor/Translation.h"
#include "editor/paged/PieceTable.h"

// The kind of an undo step. Kinds 5 to 7 are reserved: nothing records them.
enum TQzHUndoKind : uint8_t {
    ukChangeByte,
    ukRemoveData,
    ukInsertBuffer,
    ukReplaceSelection,
    ukAppendBuffer,
    ukInsertNibble,
    ukDeleteNibble,
    ukConvert,
    ukMultipleModification,
};

// State bits of a record's (and a redo step's) Flags, above the kind bits 0x0001..0x0100.
// The byte at Offset was marked in the modified-byte map (kinds 0 and 8).
constexpr uint16_t kUndoByteModified = 0x0200;
// Modified was set.
constexpr uint16_t kUndoModified = 0x0400;
// The caret was on the second digit cell of its byte in the hex pane.
constexpr uint16_t kUndoSecondDigit = 0x0800;
// The caret was in the character pane.
constexpr uint16_t kUndoCharPane = 0x1000;
// A selection existed; the record holds the selection block.
constexpr uint16_t kUndoSelection = 0x2000;
// The stored insert-mode flag was on.
constexpr uint16_t kUndoInsertMode = 0x4000;
// The record keeps the pieces of the bytes it removed or replaced, not the bytes themselves.
constexpr uint16_t kUndoPieces = 0x8000;

namespace editor {

// The kind's description, used when a step is recorded without one.
std::string_view DefaultUndoDescription(TQzHUndoKind kind);

// A selection as the history keeps it; -1 values mean none.
struct SelectionState {
    int32_t start = -1;
    int32_t end = -1;
    int32_t anchor = -1;
};

// What every step records besides its data: the kind and state bits, where the caret stood, the
// change's offset and sizes, and the translation in force.
struct StepHeader {
    uint16_t flags = 0;
    int32_t caretOffset = 0;
    int32_t offset = 0;
    int32_t count = 0;
    int32_t replacedCount = 0;
    TQzHTranslationKind translation = tkAsIs;
};

// The newest record as read from the stream.
struct UndoRecord : StepHeader {
    // The lowest kind bit of flags; nullopt when none is set.
    std::optional<TQzHUndoKind> kind;
    // The data inside the stream: valid until the stream next changes.
    const uint8_t* data = nullptr;
    int32_t dataSize = 0;
    // Meaningful when flags holds kUndoSelection.
    SelectionState selection;
};

// The editor's state at the moment a step is recorded, before its change: what the record and
// the bookmark copy beside it keep. The editor fills it; the storage knows no editor.
struct StepSnapshot {
    // The kUndo* bits of the caret's pane and digit cell, Modified and the stored insert flag.
    uint16_t stateFlags = 0;
    // OffsetAtCell of the caret.
    int32_t caretOffset = 0;
    TQzHTranslationKind translation = tkAsIs;
    // The selection, when one exists.
    std::optional<SelectionState> selection;
    // The byte at the step's offset (kind 0), or byte 0 (kind 8), is marked in the modified-byte
    // map.
    bool byteModified = false;
    // Copies the CopiedCount bytes from the step's offset, which the step removes or replaces,
    // to dest; may be empty when that count is 0. Called only during AddStep.
    std::function<void(uint8_t* dest, int32_t count)> copyBytes;
    // When set, the record keeps these pieces, which hold the CopiedCount bytes, in place of
    // them (kUndoPieces), and copyBytes is not called.
    std::optional<std::vector<Piece>> pieces;
    editor::Bookmarks bookmarks{};
    // The editor's MaxUndo: 0 or less means no bound.
    int32_t maxUndo = 0;
};

// What Redo needs to apply an undone step of kinds 0 to 4 again, and the editor state of the moment
// before that Undo. The undo storage holds at most one.
// Its flags hold the kind's bit and the kUndo* state bits (kUndoByteModified for kind 0 only).
struct RedoStep : StepHeader {
    TQzHUndoKind kind = ukChangeByte;
    // Kind 0: the changed byte; 2 and 3: the inserted or replacing bytes; 4: the appended bytes.
    std::vector<uint8_t> data;
    editor::Bookmarks bookmarks{};
    SelectionState selection;
};

} // namespace editor

class TQzHUndoStorage : public TQzHMemoryStream {
public:
    static constexpr int32_t kHeaderSize = 23;
    static constexpr int32_t kSelectionBlockSize = 12;
    static constexpr int32_t kMinimumRecordSize = kHeaderSize + 1 + 4;
    // A stream shorter than this holds no record: it counts as empty.
    static constexpr int32_t kReadableSize = 24;

    TQzHUndoStorage();
    ~TQzHUndoStorage() override;

    // A size below kReadableSize also sets Count to 0.
    void SetSize(int32_t size) override;

    // The number of records in the stream.
    int32_t Count() const { return static_cast<int32_t>(bookmarksBefore_.size()); }
    // The description of the step that Undo reverts next (empty when none) and of the step that
    // Redo applies.
    const std::string& UndoDescription() const { return undoDescription_; }
    const std::string& RedoDescription() const { return redoDescription_; }

    // How many bytes of the data a step of kind copies into its record: the changed byte, the
    // removed bytes or the replaced ones; 0 for the other kinds.
    static int32_t CopiedCount(TQzHUndoKind kind, int32_t count, int32_t replacedCount);

    // Records a step from snapshot, the editor's state before the change, and drops the redo
    // step. While snapshot.maxUndo > 0 and the stream is larger than it, the oldest records are
    // dropped first. The record is built whole before it is appended: when memory runs out, the
    // exception leaves no partial record. Moving the bookmarks is the caller's part.
    void AddStep(TQzHUndoKind kind, int32_t offset, int32_t count, int32_t replacedCount,
                 std::string_view description, const editor::StepSnapshot& snapshot);
    // Empties the stream (Count 0, no UndoDescription); unless keepRedo, also ClearRedo.
    void Reset(bool keepRedo);
    // Drops the redo step and the undone copy, and empties RedoDescription.
    void ClearRedo();

    // The newest record; nullopt when the stream holds fewer than kReadableSize bytes, or when its
    // sizes do not fit the stream or its data is shorter than its kind needs.
    std::optional<editor::UndoRecord> NewestRecord() const;
    // The pieces a record of kUndoPieces keeps.
    static std::vector<editor::Piece> PiecesOf(const editor::UndoRecord& record);
    // A copy of the newest record's bytes; empty when there is none.
    std::vector<uint8_t> CopyNewestRecord() const;
    // The bookmarks before the newest record's step; null when there is no record.
    const editor::Bookmarks* NewestBookmarks() const;
    // Removes the newest record after Undo reverted it; undoneCopy (its bytes) and redoStep (null
    // for a step that cannot be redone) become what Redo applies, and UndoDescription becomes
    // RedoDescription. Allocates nothing that can fail.
    void PopNewest(std::vector<uint8_t> undoneCopy, std::unique_ptr<editor::RedoStep> redoStep);
    // Removes the newest record without keeping it, for a step whose change failed.
    void DiscardNewest();

    bool HasRedoStep() const { return redoStep_ != nullptr; }
    // Null when there is none.
    const editor::RedoStep* RedoStep() const { return redoStep_.get(); }
    // Puts the record that the last Undo removed back on the stack: the first part of a Redo.
    // False when none is held. Raises when the stream cannot grow, and then changes nothing.
    bool RestoreUndoneCopy();
    // The end of a Redo: UndoDescription := RedoDescription, then ClearRedo.
    void FinishRedo();

private:
    static std::vector<uint8_t> BuildRecord(TQzHUndoKind kind, int32_t offset, int32_t count,
                                            int32_t replacedCount, std::string_view description,
                                            const editor::StepSnapshot& snapshot);
    // Removes the first record; a first record whose size does not fit empties the stream.
    void DropOldest();
    // Removes the newest record's bytes and sets UndoDescription for the record below it.
    void RemoveNewest();
    // The description of the newest record: its kind's default, or a group step's stored text.
    std::string NewestDescription() const;

    // One entry per record, oldest first: the bookmarks before its step. Its size is Count.
    std::deque<editor::Bookmarks> bookmarksBefore_;
    std::string undoDescription_;
    std::unique_ptr<editor::RedoStep> redoStep_;
    // The complete record that the last Undo removed, and the bookmarks kept beside it.
    std::vector<uint8_t> undoneCopy_;
    editor::Bookmarks undoneBookmarks_{};
    std::string redoDescription_;
};
