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

void TCustomQzHexEditor::Undo()
{
    history_.Undo();
}

void TCustomQzHexEditor::Redo()
{
    history_.Redo();
}
