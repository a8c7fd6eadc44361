// editor::History: Undo and Redo. They replay the document's undo records through the editor's
// primitives, which record nothing, and put back the view's state a record or the redo step kept.
#include "editor/History.h"

#include <utility>

#include "editor/QzHexEditor.h"

namespace editor {
namespace {

SelectionState StateOf(const Selection& selection)
{
    return {selection.Start(), selection.End(), selection.Anchor()};
}

} // namespace

History::History(TCustomQzHexEditor& editor, Document& document)
    : editor_(editor), document_(document)
{
}

StepSnapshot History::Snapshot(TQzHUndoKind kind, int32_t offset, int32_t count,
                               int32_t replacedCount) const
{
    const int32_t copied = TQzHUndoStorage::CopiedCount(kind, count, replacedCount);
    document_.CheckRange(offset, copied);
    StepSnapshot snapshot;
    snapshot.stateFlags = CaretStateFlags();
    snapshot.caretOffset = editor_.OffsetAtCell(editor_.Col(), editor_.Row()).offset;
    snapshot.translation = editor_.Translation();
    if (editor_.HasSelection()) snapshot.selection = StateOf(editor_.Selection());
    snapshot.byteModified = (kind == ukChangeByte && editor_.IsByteModified(offset)) ||
                            (kind == ukMultipleModification && editor_.IsByteModified(0));
    snapshot.bytes = copied > 0 ? editor_.DataPointer() + offset : nullptr;
    snapshot.bookmarks = editor_.bookmarks_.Entries();
    snapshot.maxUndo = editor_.MaxUndo();
    return snapshot;
}

uint16_t History::CaretStateFlags() const
{
    uint16_t flags = 0;
    const CellOffset cell = editor_.OffsetAtCell(editor_.Col(), editor_.Row());
    // The column, not InCharPane: on empty data the caret may still stand in the character pane.
    if (cell.inCharPane)
        flags |= kUndoCharPane;
    else if (editor_.Col() != editor_.CellAtOffset(cell.offset, false).col)
        flags |= kUndoSecondDigit;
    if (editor_.Modified()) flags |= kUndoModified;
    if (editor_.modes_.insert) flags |= kUndoInsertMode;
    return flags;
}

void History::Undo()
{
    if (!editor_.CanUndo()) {
        document_.UndoStorage().Reset(true);
        return;
    }
    const std::optional<UndoRecord> newest = document_.UndoStorage().NewestRecord();
    if (!newest) {
        document_.UndoStorage().Reset(false);
        return;
    }
    const UndoRecord record = *newest;
    if (record.kind == ukMultipleModification) {
        UndoGroup(record.count);
        return;
    }
    if (!record.kind || *record.kind > ukAppendBuffer) {
        // Nothing to revert; dropped so that it cannot block the steps below it.
        document_.UndoStorage().PopNewest({}, nullptr);
        document_.UndoStorage().ClearRedo();
        return;
    }
    // Everything that needs memory is made before the data changes: a failure then leaves the
    // history and the data as they were.
    std::unique_ptr<RedoStep> redoStep = BuildRedoStep(record);
    std::vector<uint8_t> undoneCopy = document_.UndoStorage().CopyNewestRecord();
    const Bookmarks bookmarksBefore = *document_.UndoStorage().NewestBookmarks();
    RevertData(record);
    document_.UndoStorage().PopNewest(std::move(undoneCopy), std::move(redoStep));
    RestoreRecordedState(record);
    // Kept beside the record: the data change alone cannot tell where a bookmark inside a
    // removed or replaced range stood, nor whether one was cleared.
    editor_.bookmarks_.Restore(bookmarksBefore);
    FinishRevert(record);
    editor_.Changed();
}

void History::UndoGroup(int32_t count)
{
    document_.UndoStorage().PopNewest({}, nullptr);
    for (int32_t i = 0; i < count && editor_.CanUndo(); ++i) Undo();
    // A group is undone whole and cannot be redone.
    document_.UndoStorage().ClearRedo();
}

std::unique_ptr<RedoStep> History::BuildRedoStep(const UndoRecord& record) const
{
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
        dataCount = editor_.DataSize() - p;
        break;
    default:
        break;
    }
    // Also the check that the record fits the data it is about to change.
    document_.CheckRange(p, dataCount);

    auto step = std::make_unique<RedoStep>();
    step->kind = *record.kind;
    step->flags = static_cast<uint16_t>((1u << step->kind) | CaretStateFlags());
    if (step->kind == ukChangeByte && editor_.IsByteModified(p)) step->flags |= kUndoByteModified;
    step->caretOffset = editor_.OffsetAtCell(editor_.Col(), editor_.Row()).offset;
    step->offset = p;
    step->count = record.count;
    step->replacedCount = record.replacedCount;
    step->translation = editor_.Translation();
    step->data.resize(static_cast<size_t>(dataCount));
    editor_.ReadBytes(step->data.data(), p, dataCount);
    step->bookmarks = editor_.bookmarks_.Entries();
    step->selection = StateOf(editor_.Selection());
    return step;
}

void History::RevertData(const UndoRecord& record)
{
    const int32_t p = record.offset, n = record.count, r = record.replacedCount;
    switch (*record.kind) {
    case ukChangeByte:
        editor_.SetByte(p, record.data[0]);
        break;
    case ukRemoveData:
        editor_.InsertBytes(record.data, n, p);
        break;
    case ukInsertBuffer:
        editor_.RemoveRange(p, p + n, -1, 0);
        break;
    case ukReplaceSelection:
        // The old bytes go in behind the new ones first, so that running out of memory leaves
        // the data as it was.
        editor_.InsertBytes(record.data, r, p + n);
        editor_.RemoveRange(p, p + n, -1, 0);
        break;
    case ukAppendBuffer:
        // The caret leaves the appended bytes' rows before they go.
        editor_.MoveCurrentCell(2, editor_.Row());
        document_.Truncate(p);
        editor_.RecalcGrid();
        break;
    default:
        break;
    }
}

void History::RestoreRecordedState(const UndoRecord& record)
{
    // The mode goes first: it decides whether the append position, where the caret may have
    // stood, exists.
    editor_.SetInsertMode((record.flags & kUndoInsertMode) != 0);
    MoveCaretToRecordedCell(record.flags, record.caretOffset);
    editor_.SetModified((record.flags & kUndoModified) != 0);
    const int32_t oldStart = editor_.Selection().Start(), oldEnd = editor_.Selection().End();
    if ((record.flags & kUndoSelection) != 0) {
        const SelectionState& selection = record.selection;
        editor_.StoreSelection(selection.anchor, selection.start, selection.end);
    } else {
        editor_.CancelSelection(false);
    }
    if (oldStart >= 0) editor_.InvalidateRange(oldStart, oldEnd);
    if (editor_.HasSelection())
        editor_.InvalidateRange(editor_.Selection().Start(), editor_.Selection().End());
    editor_.SetTranslation(record.translation);
}

void History::MoveCaretToRecordedCell(uint16_t flags, int32_t caretOffset)
{
    const bool charPane = (flags & kUndoCharPane) != 0;
    platform::GridCoord cell = editor_.CellAtOffset(caretOffset, charPane);
    if ((flags & kUndoSecondDigit) != 0) ++cell.col;
    editor_.MoveCurrentCell(cell.col, cell.row);
}

void History::FinishRevert(const UndoRecord& record)
{
    const int32_t p = record.offset;
    if (record.kind == ukChangeByte) {
        editor_.SetByteModified(p, (record.flags & kUndoByteModified) != 0);
        editor_.InvalidateRange(p, p);
        return;
    }
    document_.ModifiedBytes().TruncateTo(p);
    editor_.Invalidate();
}

void History::Redo()
{
    const RedoStep* step = document_.UndoStorage().RedoStep();
    if (step == nullptr) return;
    // The undone record goes back on the stack first: when the stream cannot grow, nothing has
    // changed yet.
    const bool restored = document_.UndoStorage().RestoreUndoneCopy();
    try {
        ApplyRedoData(*step);
    } catch (...) {
        if (restored) document_.UndoStorage().DiscardNewest();
        throw;
    }
    RestoreRedoState(*step);
    document_.UndoStorage().FinishRedo();
    editor_.Invalidate();
    editor_.Changed();
}

void History::ApplyRedoData(const RedoStep& step)
{
    const int32_t p = step.offset, n = step.count, r = step.replacedCount;
    switch (step.kind) {
    case ukChangeByte:
        editor_.SetByte(p, step.data[0]);
        break;
    case ukRemoveData:
        editor_.RemoveRange(p, p + n, -1, 0);
        break;
    case ukInsertBuffer:
        editor_.InsertBytes(step.data.data(), n, p);
        break;
    case ukReplaceSelection:
        editor_.InsertBytes(step.data.data(), n, p + r);
        editor_.RemoveRange(p, p + r, -1, 0);
        break;
    case ukAppendBuffer:
        editor_.AppendBytes(step.data.data(), n);
        break;
    default:
        break;
    }
}

void History::RestoreRedoState(const RedoStep& step)
{
    editor_.bookmarks_.Restore(step.bookmarks);
    editor_.SetInsertMode((step.flags & kUndoInsertMode) != 0);
    MoveCaretToRecordedCell(step.flags, step.caretOffset);
    editor_.SetModified((step.flags & kUndoModified) != 0);
    editor_.StoreSelection(step.selection.anchor, step.selection.start, step.selection.end);
    editor_.SetTranslation(step.translation);
    editor_.SetByteModified(step.offset, (step.flags & kUndoByteModified) != 0);
    // The bytes from the step's offset on moved: their marks no longer line up.
    if (step.kind != ukChangeByte) document_.ModifiedBytes().TruncateTo(step.offset);
}

} // namespace editor
