// editor::History: an editor's Undo and Redo, and the snapshot of the editor's state that each
// recorded step keeps. The steps live in the document's undo storage; what they carry for the view
// (the caret's cell and pane, the selection, the bookmarks, the insert mode, the translation) is
// put back on the editor.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/QzHUndoStorage.h"

class TCustomQzHexEditor;

namespace editor {

class Document;

class History {
public:
    // Both are the editor's own and outlive the history.
    History(TCustomQzHexEditor& editor, Document& document);

    // Reverts the newest step (a group step with all its steps); Redo applies the step undone last
    // again. Both fire Changed when they change something.
    void Undo();
    void Redo();
    // What the undo storage keeps of this moment for a step. Raises "Invalid memory index" when
    // the bytes the step copies lie outside the data.
    StepSnapshot Snapshot(TQzHUndoKind kind, int32_t offset, int32_t count,
                          int32_t replacedCount) const;

private:
    // The caret's pane and digit cell, Modified and the stored insert flag, as kUndo* bits.
    uint16_t CaretStateFlags() const;
    void UndoGroup(int32_t count);
    // The redo step of a record of kinds 0 to 4, from the data and state of this moment. Raises
    // "Invalid memory index" when the record does not fit the data.
    std::unique_ptr<RedoStep> BuildRedoStep(const UndoRecord& record) const;
    void RevertData(const UndoRecord& record);
    // Insert mode, caret, Modified, selection and Translation as the record kept them.
    void RestoreRecordedState(const UndoRecord& record);
    void MoveCaretToRecordedCell(uint16_t flags, int32_t caretOffset);
    // The modified-byte map and the repaint after a revert.
    void FinishRevert(const UndoRecord& record);
    void ApplyRedoData(const RedoStep& step);
    void RestoreRedoState(const RedoStep& step);

    TCustomQzHexEditor& editor_;
    Document& document_;
};

} // namespace editor
