/*
 * Rules for the drop source's answers to the system's drag loop, kept free of COM.
 */
#include "editor/dragdrop/DropSourceRules.h"

namespace editor {

editor::DragStep NextDragStep(bool escapePressed, uint32_t keyState)
{
    if (escapePressed) return editor::DragStep::Cancel;
    return (keyState & kMkLeftButton) != 0 ? editor::DragStep::Continue : editor::DragStep::Drop;
}

bool UsesDefaultCursors(platform::DropEffect effect)
{
    // Masking ignores high flag bits, such as scrolling, in the effect.
    return (effect & 7u) <= platform::kDropEffectMove;
}

} // namespace editor
