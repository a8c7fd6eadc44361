/*
 * Rules for the drop source's answers to the drag loop, apart from COM.
 */
#include "editor/dragdrop/QzHDropSourceRules.h"

TQzHDragStep NextDragStep(bool escapePressed, uint32_t keyState)
{
    // Escape is checked first, so it cancels even while the button is held.
    if (escapePressed) return TQzHDragStep::Cancel;
    return (keyState & kMkLeftButton) != 0 ? TQzHDragStep::Continue : TQzHDragStep::Drop;
}

bool UsesDefaultCursors(platform::DropEffect effect)
{
    return (effect & 7u) <= platform::kDropEffectMove;
}
