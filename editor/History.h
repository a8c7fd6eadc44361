// editor::History: a document's undo history. It records a step before each change, and Undo and
// Redo put a step's bytes back or apply them again on the document's bytes, reporting what they
// changed and the view state the step kept; the document passes that on to its view. The steps
// live in an undo storage of their own (TQzHUndoStorage), bounded by MaxUndo.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "editor/DocumentChange.h"
#include "editor/ModifiedByteMap.h"
#include "editor/QzHUndoStorage.h"

namespace editor {

class ByteBuffer;

// The moment a step is recorded or replayed: the view's state, Modified and the marks.
struct StepMoment {
    ViewState view;
    bool modified = false;
    const ModifiedByteMap& marks;
};

// What one Undo or Redo did to the bytes: at offset, removed bytes gave way to inserted ones; and
// what the document and its view get back.
struct Replay {
    TQzHUndoKind kind = ukChangeByte;
    int32_t offset = 0;
    int32_t removed = 0;
    int32_t inserted = 0;
    ViewState view;
    bool modified = false;
    // Kind 0 of an Undo, and every Redo: the mark of the byte at offset.
    std::optional<bool> byteMark;
    // The marks from offset on no longer line up with their bytes.
    bool cutsMarks = false;
};

// An Undo reverts one step (replay), or opens a group of groupCount steps, which the caller then
// undoes one by one; neither when there was nothing to revert.
struct UndoOutcome {
    std::optional<Replay> replay;
    int32_t groupCount = 0;
};

class History {
public:
    // A step that removes or replaces more bytes than this, of bytes read from a file, keeps the
    // pieces that held them instead of a copy: undoing a deletion of a gigabyte costs what
    // undoing one byte does.
    static constexpr int32_t kPieceStepSize = 1024 * 1024;

    // The bytes are the document's and outlive the history.
    explicit History(ByteBuffer& bytes) : bytes_(bytes) {}

    const TQzHUndoStorage& Storage() const { return storage_; }
    bool CanUndo() const { return storage_.Count() > 0 && storage_.Size() > 0; }
    bool CanRedo() const { return storage_.HasRedoStep(); }
    // The bound, in bytes, of the undo history; 0 or less: none.
    int32_t MaxUndo() const { return maxUndo_; }
    void SetMaxUndo(int32_t value) { maxUndo_ = value; }

    // Records a step from the moment before its change. Raises "Invalid memory index" when the
    // bytes the step copies lie outside the data, and then records nothing.
    void Record(TQzHUndoKind kind, int32_t offset, int32_t count, int32_t replacedCount,
                std::string_view description, const StepMoment& now);
    // Takes back the newest step, for a change that failed.
    void DiscardNewest() { storage_.DiscardNewest(); }
    // Drops every step and the redo step.
    void Clear() { storage_.Reset(false); }
    void ClearRedo() { storage_.ClearRedo(); }

    // Everything that needs memory is made before the bytes change: a failure leaves the history
    // and the bytes as they were.
    UndoOutcome Undo(const StepMoment& now);
    // nullopt when there is no redo step.
    std::optional<Replay> Redo();

private:
    // The newest record when Undo can act on it (a group step included); otherwise nullopt, the
    // storage emptied when it holds no readable record, or the record dropped when it reverts
    // nothing.
    std::optional<UndoRecord> NewestToUndo();
    // Reverts the newest record, of kinds 0 to 4, and makes its redo step.
    Replay RevertNewest(const UndoRecord& record, const StepMoment& now);
    // The redo step of a record of kinds 0 to 4, from the bytes and state of this moment. Raises
    // "Invalid memory index" when the record does not fit the data.
    std::unique_ptr<RedoStep> BuildRedoStep(const UndoRecord& record, const StepMoment& now) const;
    Replay RevertBytes(const UndoRecord& record);
    // Inserts the count bytes a record of kind 1 or 3 kept, or the pieces that held them, at
    // offset.
    void PutBack(const UndoRecord& record, int32_t count, int32_t offset);
    Replay ApplyRedoBytes(const RedoStep& step);

    ByteBuffer& bytes_;
    TQzHUndoStorage storage_;
    int32_t maxUndo_ = 1048576;
};

} // namespace editor
