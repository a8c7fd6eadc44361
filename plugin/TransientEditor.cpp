#include "plugin/TransientEditor.h"

#include <windows.h>

namespace bitra {

// A zero-sized child of the desktop's program manager, never shown; where there is no such
// window (Wine has none), the editor works without a window of its own.
TransientEditor::TransientEditor()
{
    editor_.SetBounds({0, 0, 0, 0});
    if (HWND desktop = FindWindowA("Progman", "Program Manager"))
        editor_.CreateHandle(reinterpret_cast<uintptr_t>(desktop));
}

} // namespace bitra
