// What a document tells its view. Every change of the bytes ends in one notification: the offset
// and the lengths removed and inserted there, or a reset after a load or a new document. The view
// reacts to it alone: its grid rows, caret, selection, bookmarks, repaint and change event.
//
// Protocol: the document records the undo step, updates its modified-byte map and changes the
// bytes first, then calls DocumentChanged once; the view may read the document from inside it.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/BookmarkSet.h"
#include "editor/QzHUndoStorage.h"
#include "editor/Translation.h"

namespace editor {

// What an undo step keeps of the view from the moment before its change, and what Undo and Redo
// give back to it.
struct ViewState {
    // The kUndoCharPane, kUndoSecondDigit and kUndoInsertMode bits of the caret and the stored
    // insert flag.
    uint16_t caretFlags = 0;
    // OffsetAtCell of the caret.
    int32_t caretOffset = 0;
    TQzHTranslationKind translation = tkAsIs;
    std::optional<SelectionState> selection;
    Bookmarks bookmarks{};
    // The effective insert mode: a byte's mark counts only while it is off.
    bool inserting = false;
};

// Where the view starts placing its caret after an edit: the grid cell the operation names (the
// caret's, or the selection's first), whose column also tells the pane. The document hands it
// back unread.
struct CaretPlan {
    // Column -1 for none.
    int32_t col = -1;
    int32_t row = 0;
};

struct DocumentChange {
    enum class Cause : uint8_t {
        // An editing operation, recorded as one undo step of `kind`.
        Edit,
        // A primitive: nothing recorded, and no change event.
        Primitive,
        // The history put a step's bytes back (Undo) or applied them again (Redo); `restored`
        // holds the view state the step kept.
        Undo,
        Redo,
        // A load or a new document: every byte, mark and step is new.
        Reset,
    };

    Cause cause = Cause::Edit;
    // The step's kind, for Edit, Undo and Redo.
    TQzHUndoKind kind = ukChangeByte;
    int32_t offset = 0;
    int32_t removed = 0;
    int32_t inserted = 0;
    CaretPlan plan;
    // Undo and Redo only; valid during the notification.
    const ViewState* restored = nullptr;
    // Undo of kind 0 and every Redo: the mark the byte at offset gets back.
    std::optional<bool> byteMark;
};

// The document's one watcher: the editor that shows it.
class DocumentView {
public:
    virtual void DocumentChanged(const DocumentChange& change) = 0;
    // The view's state at this moment, for the undo step about to be recorded.
    virtual ViewState CurrentViewState() const = 0;

protected:
    ~DocumentView() = default;
};

} // namespace editor
