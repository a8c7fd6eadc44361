// The drag-and-drop objects without a system: identities. The headless system calls no target or
// source; tests call the editor's drop handler and the source's rules themselves.
#include "editor/dragdrop/DropObjects.h"

namespace {

// An identity that lives as long as its owner holds it.
struct Identity {
    char anchor = 0;
};

} // namespace

platform::DropTarget* editor::NewQzHDropTarget(editor::DropInput&)
{
    return reinterpret_cast<platform::DropTarget*>(new Identity());
}

void editor::FreeQzHDropTarget(platform::DropTarget* target) noexcept
{
    delete reinterpret_cast<Identity*>(target);
}

void editor::DropSourceRelease::operator()(platform::DropSource* source) const noexcept
{
    delete reinterpret_cast<Identity*>(source);
}

editor::DropSourceRef editor::NewQzHDropSource()
{
    return editor::DropSourceRef(reinterpret_cast<platform::DropSource*>(new Identity()));
}
