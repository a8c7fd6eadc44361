// TCustomQzHexEditor: Undo and Redo. They replay the undo storage's records through the editing
// primitives, which record nothing, and put back the editor state a record or the redo step kept.
#include <utility>

#include "editor/QzHexEditor.h"

void TCustomQzHexEditor::ClearUndo()
{
    document_.UndoStorage().Reset(false);
}

bool TCustomQzHexEditor::CanUndo() const
{
    return document_.UndoStorage().Count() > 0 && document_.UndoStorage().Size() > 0;
}

bool TCustomQzHexEditor::CanRedo() const
{
    return document_.UndoStorage().HasRedoStep();
}

uint16_t TCustomQzHexEditor::CaretStateFlags() const
{
    uint16_t flags = 0;
    const editor::CellOffset cell = OffsetAtCell(Col(), Row());
    // The column, not InCharPane: on empty data the caret may still stand in the character pane.
    if (cell.inCharPane)
        flags |= kUndoCharPane;
    else if (Col() != CellAtOffset(cell.offset, false).col)
        flags |= kUndoSecondDigit;
    if (Modified()) flags |= kUndoModified;
    if (insertMode_) flags |= kUndoInsertMode;
    return flags;
}

void TCustomQzHexEditor::Undo()
{
    if (!CanUndo()) {
        document_.UndoStorage().Reset(true);
        return;
    }
    const std::optional<editor::UndoRecord> newest = document_.UndoStorage().NewestRecord();
    if (!newest) {
        document_.UndoStorage().Reset(false);
        return;
    }
    const editor::UndoRecord record = *newest;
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
    std::unique_ptr<editor::RedoStep> redoStep = BuildRedoStep(record);
    std::vector<uint8_t> undoneCopy = document_.UndoStorage().CopyNewestRecord();
    const editor::Bookmarks bookmarksBefore = *document_.UndoStorage().NewestBookmarks();
    RevertData(record);
    document_.UndoStorage().PopNewest(std::move(undoneCopy), std::move(redoStep));
    RestoreRecordedState(record);
    // Kept beside the record: the data change alone cannot tell where a bookmark inside a
    // removed or replaced range stood, nor whether one was cleared.
    bookmarks_.Restore(bookmarksBefore);
    FinishRevert(record);
    Changed();
}

void TCustomQzHexEditor::UndoGroup(int32_t count)
{
    document_.UndoStorage().PopNewest({}, nullptr);
    for (int32_t i = 0; i < count && CanUndo(); ++i) Undo();
    // A group is undone whole and cannot be redone.
    document_.UndoStorage().ClearRedo();
}

std::unique_ptr<editor::RedoStep>
TCustomQzHexEditor::BuildRedoStep(const editor::UndoRecord& record) const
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
        dataCount = DataSize() - p;
        break;
    default:
        break;
    }
    // Also the check that the record fits the data it is about to change.
    document_.CheckRange(p, dataCount);

    auto step = std::make_unique<editor::RedoStep>();
    step->kind = *record.kind;
    step->flags = static_cast<uint16_t>((1u << step->kind) | CaretStateFlags());
    if (step->kind == ukChangeByte && IsByteModified(p)) step->flags |= kUndoByteModified;
    step->caretOffset = OffsetAtCell(Col(), Row()).offset;
    step->offset = p;
    step->count = record.count;
    step->replacedCount = record.replacedCount;
    step->translation = translation_;
    step->data.resize(static_cast<size_t>(dataCount));
    ReadBytes(step->data.data(), p, dataCount);
    step->bookmarks = bookmarks_.Entries();
    step->selection = {SelStart(), SelEnd(), SelectionAnchor()};
    return step;
}

void TCustomQzHexEditor::RevertData(const editor::UndoRecord& record)
{
    const int32_t p = record.offset, n = record.count, r = record.replacedCount;
    switch (*record.kind) {
    case ukChangeByte:
        SetByte(p, record.data[0]);
        break;
    case ukRemoveData:
        InsertBytes(record.data, n, p);
        break;
    case ukInsertBuffer:
        RemoveRange(p, p + n, -1, 0);
        break;
    case ukReplaceSelection:
        // The old bytes go in behind the new ones first, so that running out of memory leaves
        // the data as it was.
        InsertBytes(record.data, r, p + n);
        RemoveRange(p, p + n, -1, 0);
        break;
    case ukAppendBuffer:
        // The caret leaves the appended bytes' rows before they go.
        MoveCurrentCell(2, Row());
        document_.Truncate(p);
        RecalcGrid();
        break;
    default:
        break;
    }
}

void TCustomQzHexEditor::RestoreRecordedState(const editor::UndoRecord& record)
{
    // The mode goes first: it decides whether the append position, where the caret may have
    // stood, exists.
    SetInsertMode((record.flags & kUndoInsertMode) != 0);
    MoveCaretToRecordedCell(record.flags, record.caretOffset);
    SetModified((record.flags & kUndoModified) != 0);
    const int32_t oldStart = SelStart(), oldEnd = SelEnd();
    if ((record.flags & kUndoSelection) != 0) {
        const editor::SelectionState& selection = record.selection;
        StoreSelection(selection.anchor, selection.start, selection.end);
    } else {
        CancelSelection(false);
    }
    if (oldStart >= 0) InvalidateRange(oldStart, oldEnd);
    if (HasSelection()) InvalidateRange(SelStart(), SelEnd());
    SetTranslation(record.translation);
}

void TCustomQzHexEditor::MoveCaretToRecordedCell(uint16_t flags, int32_t caretOffset)
{
    const bool charPane = (flags & kUndoCharPane) != 0;
    platform::GridCoord cell = CellAtOffset(caretOffset, charPane);
    if ((flags & kUndoSecondDigit) != 0) ++cell.col;
    MoveCurrentCell(cell.col, cell.row);
}

void TCustomQzHexEditor::FinishRevert(const editor::UndoRecord& record)
{
    const int32_t p = record.offset;
    if (record.kind == ukChangeByte) {
        SetByteModified(p, (record.flags & kUndoByteModified) != 0);
        InvalidateRange(p, p);
        return;
    }
    document_.ModifiedBytes().TruncateTo(p);
    Invalidate();
}

void TCustomQzHexEditor::Redo()
{
    const editor::RedoStep* step = document_.UndoStorage().RedoStep();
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
    Invalidate();
    Changed();
}

void TCustomQzHexEditor::ApplyRedoData(const editor::RedoStep& step)
{
    const int32_t p = step.offset, n = step.count, r = step.replacedCount;
    switch (step.kind) {
    case ukChangeByte:
        SetByte(p, step.data[0]);
        break;
    case ukRemoveData:
        RemoveRange(p, p + n, -1, 0);
        break;
    case ukInsertBuffer:
        InsertBytes(step.data.data(), n, p);
        break;
    case ukReplaceSelection:
        InsertBytes(step.data.data(), n, p + r);
        RemoveRange(p, p + r, -1, 0);
        break;
    case ukAppendBuffer:
        AppendBytes(step.data.data(), n);
        break;
    default:
        break;
    }
}

void TCustomQzHexEditor::RestoreRedoState(const editor::RedoStep& step)
{
    bookmarks_.Restore(step.bookmarks);
    SetInsertMode((step.flags & kUndoInsertMode) != 0);
    MoveCaretToRecordedCell(step.flags, step.caretOffset);
    SetModified((step.flags & kUndoModified) != 0);
    StoreSelection(step.selection.anchor, step.selection.start, step.selection.end);
    SetTranslation(step.translation);
    SetByteModified(step.offset, (step.flags & kUndoByteModified) != 0);
    // The bytes from the step's offset on moved: their marks no longer line up.
    if (step.kind != ukChangeByte) document_.ModifiedBytes().TruncateTo(step.offset);
}
