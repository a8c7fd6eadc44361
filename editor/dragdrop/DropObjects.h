// The OLE objects of the editor's drag and drop, made by the backend: the COM TQzHDropTarget and
// TQzHDropSource on Win32, identities that the system never calls elsewhere.
#pragma once

#include <memory>

#include "platform/OleObject.h"

namespace editor {

class DropInput;

// The drop target that the system calls for input's window, holding one reference to itself:
// the releases of the system never free it, FreeQzHDropTarget does.
platform::DropTarget* NewQzHDropTarget(editor::DropInput& input);

// Cuts target off from its input, so that it refuses every drop from now on, and drops the
// reference it holds to itself; it goes when the system lets go of it too.
void FreeQzHDropTarget(platform::DropTarget* target) noexcept;

struct DropSourceRelease {
    void operator()(platform::DropSource* source) const noexcept;
};

using DropSourceRef = std::unique_ptr<platform::DropSource, DropSourceRelease>;

// A drop source for one drag of the selection, with one reference for the caller.
editor::DropSourceRef NewQzHDropSource();

} // namespace editor
