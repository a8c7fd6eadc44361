// editor::Document: the changes it owns, its history's replays and its whole-document transfers,
// each told to its view.
#include "editor/Document.h"

#include <algorithm>

namespace editor {
namespace {

// The undo step's count and replaced count for an edit.
struct StepCounts {
    int32_t count = 0;
    int32_t replaced = 0;
};

StepCounts CountsOf(const Edit& edit)
{
    const auto inserted = static_cast<int32_t>(edit.inserted.size());
    // A byte change counts one byte and a removal its removed count. A replacement counts what it
    // inserts and what it removes, and any other kind counts what it inserts.
    switch (edit.kind) {
    case ukChangeByte:
        return {1, 0};
    case ukRemoveData:
        return {edit.removed, 0};
    case ukReplaceSelection:
        return {inserted, edit.removed};
    default:
        return {inserted, 0};
    }
}

} // namespace

StepMoment Document::Moment() const
{
    // Without a view, the step keeps a default ViewState.
    return StepMoment{
        .view = view_ != nullptr ? view_->CurrentViewState() : ViewState{},
        .modified = modified_,
        .marks = marks_,
    };
}

void Document::Notify(const DocumentChange& change)
{
    if (view_ != nullptr) view_->DocumentChanged(change);
}

bool Document::Record(TQzHUndoKind kind, int32_t offset, int32_t count, int32_t replacedCount,
                      std::string_view description)
{
    // Inserting and appending are the only changes that empty data admits; a group step there
    // only over steps that exist.
    const bool admitted = Size() > 0 || kind == ukInsertBuffer || kind == ukAppendBuffer ||
                          (kind == ukMultipleModification && count <= UndoStorage().Count());
    // A refused edit changes nothing: no step is recorded, modified_ is left as it was, and Apply
    // returns false before touching the bytes.
    if (!admitted) return false;
    // The moment is taken before the bytes change, so the step holds the view state, flag and
    // marks from before the edit.
    history_.Record(kind, offset, count, replacedCount, description, Moment());
    modified_ = true;
    return true;
}

bool Document::Apply(const Edit& edit)
{
    const StepCounts counts = CountsOf(edit);
    // Kept so a failed change can put back the flag that Record set.
    const bool wasModified = modified_;
    if (!Record(edit.kind, edit.offset, counts.count, counts.replaced, edit.description))
        return false;
    const int32_t sizeBefore = Size();
    try {
        ChangeBytes(edit);
    } catch (...) {
        // No Undo may act on a change that never happened.
        history_.DiscardNewest();
        modified_ = wasModified;
        throw;
    }
    // A single-byte change keeps the marks map's length and marks the byte only when the edit
    // asks. Every other kind cuts the marks at the offset and fits them to the new size.
    if (edit.kind == ukChangeByte) {
        if (edit.marksByte) marks_.Set(edit.offset, true);
    } else {
        FollowWithMarks(edit.offset, true, sizeBefore);
    }
    DocumentChange change;
    change.kind = edit.kind;
    change.offset = edit.offset;
    change.removed = edit.removed;
    change.inserted = static_cast<int32_t>(edit.inserted.size());
    change.plan = edit.plan;
    Notify(change);
    return true;
}

void Document::ChangeBytes(const Edit& edit)
{
    const auto size = static_cast<int32_t>(edit.inserted.size());
    if (edit.kind == ukChangeByte) {
        bytes_.SetByte(edit.offset, edit.inserted[0]);
        return;
    }
    // The new bytes go in behind the old ones before those are removed, so that running out of
    // memory leaves the data as it was.
    bytes_.InsertBytes(edit.inserted.data(), size, edit.offset + edit.removed);
    // Replacing 2 bytes at 5 with 3 bytes puts the 3 in at 7..9, then removes 5..6, which leaves
    // the new bytes at 5..7.
    if (edit.removed > 0) bytes_.RemoveBytes(edit.offset, edit.offset + edit.removed);
}

void Document::FollowWithMarks(int32_t offset, bool cutAtOffset, int32_t sizeBefore)
{
    // Edits and replays that ask for it drop every mark from the offset on. When the size is
    // unchanged, as for an overwrite, the map stays as this cut left it.
    if (cutAtOffset) marks_.TruncateTo(offset);
    if (Size() == sizeBefore) return;
    // Bytes inserted into empty data start a new map; no mark lies beyond the data.
    if (sizeBefore == 0) marks_.Clear();
    marks_.TruncateTo(Size());
}

void Document::Undo()
{
    // History answers with either a replay to apply or, for a group step, the number of further
    // steps to undo.
    const UndoOutcome outcome = history_.Undo(Moment());
    if (outcome.replay) {
        Replayed(*outcome.replay, DocumentChange::Cause::Undo);
    } else if (outcome.groupCount > 0) {
        UndoGroup(outcome.groupCount);
    }
}

void Document::UndoGroup(int32_t count)
{
    // Each member is undone by a nested Undo, which undoes a nested group in turn. The loop stops
    // early if the history runs out.
    for (int32_t i = 0; i < count && history_.CanUndo(); ++i) Undo();
    // A group is undone whole and cannot be redone.
    history_.ClearRedo();
}

void Document::Redo()
{
    const std::optional<Replay> replay = history_.Redo();
    if (replay) Replayed(*replay, DocumentChange::Cause::Redo);
}

void Document::Replayed(const Replay& replay, DocumentChange::Cause cause)
{
    // The size before the replay is worked back from its counts. For example, 100 bytes after a
    // replay that inserted 3 and removed 1 were 98 before.
    const int32_t sizeBefore = Size() - replay.inserted + replay.removed;
    FollowWithMarks(replay.offset, replay.cutsMarks, sizeBefore);
    modified_ = replay.modified;
    DocumentChange change;
    change.cause = cause;
    change.kind = replay.kind;
    change.offset = replay.offset;
    change.removed = replay.removed;
    change.inserted = replay.inserted;
    // The pointer refers into replay, so it holds only while DocumentChanged runs.
    change.restored = &replay.view;
    change.byteMark = replay.byteMark;
    Notify(change);
}

void Document::NotifyPrimitive(TQzHUndoKind shape, int32_t offset, int32_t removed,
                               int32_t inserted, CaretPlan plan)
{
    DocumentChange change;
    change.cause = DocumentChange::Cause::Primitive;
    change.kind = shape;
    change.offset = offset;
    change.removed = removed;
    change.inserted = inserted;
    change.plan = plan;
    Notify(change);
}

void Document::SetByte(int32_t offset, uint8_t value)
{
    // The primitives record no undo step and leave modified_ alone. They only change the bytes,
    // fit the marks where the size changes and tell the view.
    bytes_.SetByte(offset, value);
    NotifyPrimitive(ukChangeByte, offset, 1, 1);
}

void Document::WriteBytes(const uint8_t* source, int32_t offset, int32_t count)
{
    bytes_.WriteBytes(source, offset, count);
    NotifyPrimitive(ukChangeByte, offset, count, count);
}

void Document::MoveBytes(int32_t from, int32_t to, int32_t count)
{
    bytes_.MoveBytes(from, to, count);
    // The range reported starts at the lower offset. Moving 5 bytes from 20 to 10 reports offset
    // 10 with count 5.
    NotifyPrimitive(ukChangeByte, std::min(from, to), count, count);
}

void Document::InsertBytes(const uint8_t* bytes, int32_t size, int32_t offset)
{
    const int32_t sizeBefore = Size();
    bytes_.InsertBytes(bytes, size, offset);
    FollowWithMarks(offset, false, sizeBefore);
    NotifyPrimitive(ukInsertBuffer, offset, 0, size);
}

void Document::RemoveBytes(int32_t start, int32_t end, CaretPlan plan)
{
    const int32_t sizeBefore = Size();
    bytes_.RemoveBytes(start, end);
    FollowWithMarks(start, false, sizeBefore);
    // The count reported is what was actually removed after RemoveBytes cut the range to the data.
    NotifyPrimitive(ukRemoveData, start, sizeBefore - Size(), 0, plan);
}

void Document::MarkByte(int32_t offset, bool value, bool clearFirst)
{
    if (clearFirst) marks_.Clear();
    marks_.Set(offset, value);
}

void Document::Load(TQzHStream& stream, const TransferProgress& progress)
{
    try {
        bytes_.Load(stream, progress);
    } catch (...) {
        // After a failed load the bytes hold what was read so far. The flag, history and marks are
        // reset as on success, and the exception goes on.
        modified_ = false;
        Reset();
        throw;
    }
    modified_ = false;
    Reset();
}

void Document::Open(std::shared_ptr<PagedFile> file)
{
    bytes_.Open(std::move(file));
    modified_ = false;
    Reset();
}

void Document::Clear()
{
    bytes_.Clear();
    Reset();
}

void Document::New(std::string name)
{
    fileName_ = std::move(name);
    modified_ = false;
    // A new document stays read-only until MarkSavedAs gives it the name it was saved under.
    readOnly_ = true;
    Clear();
}

void Document::Reset()
{
    history_.Clear();
    marks_.Clear();
    DocumentChange change;
    change.cause = DocumentChange::Cause::Reset;
    Notify(change);
}

void Document::MarkSavedAs(std::string name)
{
    marks_.Clear();
    modified_ = false;
    readOnly_ = false;
    fileName_ = std::move(name);
    // Unlike Reset, this leaves the bytes as they are and does not tell the view.
    history_.Clear();
}

void Document::ReadFrom(std::shared_ptr<PagedFile> file)
{
    // Only the storage switches to the file. History, marks and the modified flag are kept, and
    // the view is not told.
    bytes_.Open(std::move(file));
}

void Document::ReleaseFile()
{
    // Both do nothing for bytes held in memory. While pieces read from a file, they pass the call
    // on to the held PagedFile.
    if (bytes_.HeldFile() != nullptr) bytes_.File().Release();
}

void Document::ReacquireFile()
{
    if (bytes_.HeldFile() != nullptr) bytes_.File().Reacquire();
}

} // namespace editor
