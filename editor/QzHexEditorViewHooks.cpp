// TCustomQzHexEditor: the view's operations that the data core calls. Until the view exists they
// do nothing, so that an editor without a window runs every data operation the same way.
#include "editor/QzHexEditor.h"

// The effective insert mode; the view fills it in from the editing-mode properties.
bool TCustomQzHexEditor::InsertMode() const { return false; }

// The view fills this in: recompute the grid from DataSize.
void TCustomQzHexEditor::RecalcGrid() {}

// The view fills this in: repaint the control.
void TCustomQzHexEditor::Invalidate() {}

// The undo storage fills this in: drop the history and the redo step.
void TCustomQzHexEditor::ClearUndo() {}

// The view fills this in: drop the selection, repainting its rows when asked.
void TCustomQzHexEditor::CancelSelection(bool) {}

// The view fills this in: move the grid's current cell to column 2, row 2.
void TCustomQzHexEditor::MoveCaretToFirstHexCell() {}

// The view fills this in: the next caret move cancels the selection instead of extending it.
void TCustomQzHexEditor::ClearSelectionExtension() {}
