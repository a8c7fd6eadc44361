// editor::History: recording steps, and Undo and Redo on the document's bytes.
#include "editor/History.h"

#include <utility>
#include <vector>

#include "editor/ByteBuffer.h"

namespace editor {
namespace {

// The caret bits a step keeps in its flags. KeptView masks a step's flags with these to rebuild
// ViewState::caretFlags, so the record's other bits never reach the view.
constexpr uint16_t kViewFlags = kUndoCharPane | kUndoSecondDigit | kUndoInsertMode;

// The flags a step stores: the view's caret flags, plus kUndoModified when the document was
// modified at that moment.
uint16_t StateFlags(const StepMoment& now)
{
    return static_cast<uint16_t>(now.view.caretFlags | (now.modified ? kUndoModified : 0));
}

// In insert mode no byte counts as marked, whatever the map holds. Offsets outside the map read as
// clear.
bool ByteMarked(const StepMoment& now, int32_t offset)
{
    return !now.view.inserting && now.marks.Get(offset);
}

// The view state a step kept: its flags' caret bits, its caret, translation, selection and
// bookmarks.
ViewState KeptView(const StepHeader& header, std::optional<SelectionState> selection,
                   const Bookmarks& bookmarks)
{
    ViewState view;
    view.caretFlags = static_cast<uint16_t>(header.flags & kViewFlags);
    view.caretOffset = header.caretOffset;
    view.translation = header.translation;
    view.selection = selection;
    view.bookmarks = bookmarks;
    return view;
}

} // namespace

void History::Record(TQzHUndoKind kind, int32_t offset, int32_t count, int32_t replacedCount,
                     std::string_view description, const StepMoment& now)
{
    // The storage's own count of the bytes this kind copies. The range check runs before any
    // snapshot field is filled, so an out-of-range step throws and nothing reaches the storage.
    const int32_t copied = TQzHUndoStorage::CopiedCount(kind, count, replacedCount);
    bytes_.CheckRange(offset, copied);
    StepSnapshot snapshot;
    snapshot.stateFlags = StateFlags(now);
    snapshot.caretOffset = now.view.caretOffset;
    snapshot.translation = now.view.translation;
    // A selection is kept only when one exists with a non-negative anchor; otherwise the snapshot
    // keeps none.
    if (now.view.selection && now.view.selection->anchor >= 0)
        snapshot.selection = now.view.selection;
    // The byte's mark before the change: for a single-byte change, the mark at offset; for a group
    // step, the mark at offset 0. Both read false in insert mode.
    snapshot.byteModified = (kind == ukChangeByte && ByteMarked(now, offset)) ||
                            (kind == ukMultipleModification && ByteMarked(now, 0));
    // Only large copies of file-backed bytes switch to pieces. Removing 1,048,577 bytes of a held
    // file keeps pieces; removing 1,048,576 bytes copies them.
    if (copied > kPieceStepSize && bytes_.HeldFile() != nullptr)
        snapshot.pieces = bytes_.PiecesOf(offset, copied);
    // No bytes are copied here: the storage gets a reader that copies n bytes starting at offset.
    // It captures this, so it must not run after the history is gone.
    snapshot.copyBytes = [this, offset](uint8_t* dest, int32_t n) {
        bytes_.ReadBytes(dest, offset, n);
    };
    snapshot.bookmarks = now.view.bookmarks;
    snapshot.maxUndo = maxUndo_;
    storage_.AddStep(kind, offset, count, replacedCount, description, snapshot);
}

UndoOutcome History::Undo(const StepMoment& now)
{
    // nullopt covers both an empty history and a newest record that NewestToUndo dropped or could
    // not read. The outcome then holds neither a replay nor a group count.
    const std::optional<UndoRecord> record = NewestToUndo();
    UndoOutcome outcome;
    if (!record) return outcome;
    // A group step changes no bytes itself. It is popped with no undone copy and no redo step, and
    // its count tells the caller how many following steps to undo.
    if (record->kind == ukMultipleModification) {
        storage_.PopNewest({}, nullptr);
        outcome.groupCount = record->count;
    } else {
        outcome.replay = RevertNewest(*record, now);
    }
    return outcome;
}

std::optional<UndoRecord> History::NewestToUndo()
{
    // With no steps or an empty stream, the storage is reset with true. A stream without a
    // readable newest record is reset with false instead.
    if (!CanUndo()) {
        storage_.Reset(true);
        return std::nullopt;
    }
    const std::optional<UndoRecord> newest = storage_.NewestRecord();
    if (!newest) {
        storage_.Reset(false);
        return std::nullopt;
    }
    // An unreadable kind, or one past ukAppendBuffer that is not a group step, has no case in
    // RevertBytes or BuildRedoStep. The redo step is cleared too, and this Undo returns an empty
    // outcome.
    if (newest->kind != ukMultipleModification &&
        (!newest->kind || *newest->kind > ukAppendBuffer)) {
        // Nothing to revert; dropped so that it cannot block the steps below it.
        storage_.PopNewest({}, nullptr);
        storage_.ClearRedo();
        return std::nullopt;
    }
    return newest;
}

Replay History::RevertNewest(const UndoRecord& record, const StepMoment& now)
{
    // Built first, while the bytes still hold the step's result: it copies those bytes, and its
    // range check throws before anything has changed.
    std::unique_ptr<RedoStep> redoStep = BuildRedoStep(record, now);
    // Taken now because PopNewest removes the record; this copy is what lets Redo put the record
    // back on the stack.
    std::vector<uint8_t> undoneCopy = storage_.CopyNewestRecord();
    // Kept beside the record: the bytes alone cannot tell where a bookmark inside a removed or
    // replaced range stood, nor whether one was cleared.
    const Bookmarks bookmarksBefore = *storage_.NewestBookmarks();
    Replay replay = RevertBytes(record);
    // KeptView gets the record's selection only when its flags say one was kept.
    const bool keptSelection = (record.flags & kUndoSelection) != 0;
    replay.view = KeptView(record, keptSelection ? std::optional(record.selection) : std::nullopt,
                           bookmarksBefore);
    replay.modified = (record.flags & kUndoModified) != 0;
    // A single-byte change restores that byte's old mark from the record. Every other kind shifts
    // or replaces bytes, so the marks from offset on are reported as out of line.
    if (replay.kind == ukChangeByte)
        replay.byteMark = (record.flags & kUndoByteModified) != 0;
    else
        replay.cutsMarks = true;
    // Popped last, after the bytes changed: a throw anywhere above leaves the record on the stack.
    storage_.PopNewest(std::move(undoneCopy), std::move(redoStep));
    return replay;
}

std::unique_ptr<RedoStep> History::BuildRedoStep(const UndoRecord& record,
                                                 const StepMoment& now) const
{
    // dataCount is how many bytes now at offset Redo must write back. It is 1 for a byte change,
    // the new bytes for an insert or replacement, and everything from offset to the end for an
    // append. It is none for a removal, which Redo only deletes again.
    const int32_t p = record.offset;
    int32_t dataCount = 0;
    switch (*record.kind) {
    case ukChangeByte:
        dataCount = 1;
        break;
    case ukInsertBuffer:
    case ukReplaceSelection:
        dataCount = record.count;
        break;
    case ukAppendBuffer:
        dataCount = bytes_.Size() - p;
        break;
    default:
        break;
    }
    // Also the check that the record fits the data it is about to change.
    bytes_.CheckRange(p, dataCount);

    auto step = std::make_unique<RedoStep>();
    step->kind = *record.kind;
    // Bit number kind marks the step's kind, beside the state flags of this moment.
    step->flags = static_cast<uint16_t>((1u << step->kind) | StateFlags(now));
    // The mark Redo restores is the byte's mark now, before Undo writes the old byte back.
    if (step->kind == ukChangeByte && ByteMarked(now, p)) step->flags |= kUndoByteModified;
    step->caretOffset = now.view.caretOffset;
    step->offset = p;
    step->count = record.count;
    step->replacedCount = record.replacedCount;
    step->translation = now.view.translation;
    step->data.resize(static_cast<size_t>(dataCount));
    bytes_.ReadBytes(step->data.data(), p, dataCount);
    step->bookmarks = now.view.bookmarks;
    // A missing selection is stored as a default SelectionState, so Redo always hands KeptView a
    // selection.
    step->selection = now.view.selection.value_or(SelectionState{});
    return step;
}

Replay History::RevertBytes(const UndoRecord& record)
{
    // p is the offset, n the bytes the step put in, and r, for a replacement, the bytes it
    // replaced.
    const int32_t p = record.offset, n = record.count, r = record.replacedCount;
    Replay replay;
    replay.kind = *record.kind;
    replay.offset = p;
    switch (replay.kind) {
    case ukChangeByte:
        // data[0] is the byte from before the change. The byte stays in place, so removed and
        // inserted are both 1.
        bytes_.SetByte(p, record.data[0]);
        replay.removed = replay.inserted = 1;
        break;
    case ukRemoveData:
        PutBack(record, n, p);
        replay.inserted = n;
        break;
    case ukInsertBuffer:
        bytes_.RemoveBytes(p, p + n);
        replay.removed = n;
        break;
    case ukReplaceSelection:
        // The old bytes go in behind the new ones first, so that running out of memory leaves
        // the data as it was.
        PutBack(record, r, p + n);
        // With p = 10, n = 5 and r = 3, the old 3 bytes go in at 15. Removing 10..15 then leaves
        // them at 10..13.
        bytes_.RemoveBytes(p, p + n);
        replay.removed = n;
        replay.inserted = r;
        break;
    case ukAppendBuffer:
        // Counted before Truncate changes Size.
        replay.removed = bytes_.Size() - p;
        bytes_.Truncate(p);
        break;
    default:
        break;
    }
    return replay;
}

void History::PutBack(const UndoRecord& record, int32_t count, int32_t offset)
{
    // Steps kept as pieces reinsert those file pieces; the others insert the copied bytes.
    if ((record.flags & kUndoPieces) != 0)
        bytes_.InsertPieces(TQzHUndoStorage::PiecesOf(record), offset);
    else
        bytes_.InsertBytes(record.data, count, offset);
}

std::optional<Replay> History::Redo()
{
    // With no redo step, nothing changes, not even the undo stack.
    const RedoStep* step = storage_.RedoStep();
    if (step == nullptr) return std::nullopt;
    // The undone record goes back on the stack first: when the stream cannot grow, nothing has
    // changed yet.
    const bool restored = storage_.RestoreUndoneCopy();
    Replay replay;
    try {
        replay = ApplyRedoBytes(*step);
    } catch (...) {
        // Only a record that RestoreUndoneCopy really put back is taken off again, so the stack
        // ends as it was before the call.
        if (restored) storage_.DiscardNewest();
        throw;
    }
    replay.view = KeptView(*step, step->selection, step->bookmarks);
    replay.modified = (step->flags & kUndoModified) != 0;
    replay.byteMark = (step->flags & kUndoByteModified) != 0;
    // The bytes from the step's offset on moved: their marks no longer line up.
    replay.cutsMarks = step->kind != ukChangeByte;
    // Reached only once the bytes changed; a throw above skips it.
    storage_.FinishRedo();
    return replay;
}

Replay History::ApplyRedoBytes(const RedoStep& step)
{
    const int32_t p = step.offset, n = step.count, r = step.replacedCount;
    Replay replay;
    replay.kind = step.kind;
    replay.offset = p;
    switch (step.kind) {
    case ukChangeByte:
        bytes_.SetByte(p, step.data[0]);
        replay.removed = replay.inserted = 1;
        break;
    case ukRemoveData:
        bytes_.RemoveBytes(p, p + n);
        replay.removed = n;
        break;
    case ukInsertBuffer:
        bytes_.InsertBytes(step.data.data(), n, p);
        replay.inserted = n;
        break;
    case ukReplaceSelection:
        // With p = 10, r = 3 and n = 5, the 5 new bytes go in at 13, behind the old ones. Removing
        // 10..13 then leaves them at 10..15. This is the same order Undo uses for a replacement.
        bytes_.InsertBytes(step.data.data(), n, p + r);
        bytes_.RemoveBytes(p, p + r);
        replay.removed = r;
        replay.inserted = n;
        break;
    case ukAppendBuffer:
        // Appended at the current end of the data.
        bytes_.InsertBytes(step.data.data(), n, bytes_.Size());
        replay.inserted = n;
        break;
    default:
        break;
    }
    return replay;
}

} // namespace editor
