// The history actions: one step back or forward in an attached editor's edits. Whether there was
// a step is not reported; only a missing editor fails. Neither checks the host or the object.
#include "plugin/Actions.h"
#include "plugin/EditorRegistry.h"

namespace bitra {

void BitraUndo(const ActionParams& params)
{
    RequireEditor(params.Value(1)).Undo();
}

void BitraRedo(const ActionParams& params)
{
    RequireEditor(params.Value(1)).Redo();
}

} // namespace bitra
