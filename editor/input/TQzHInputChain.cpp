/*
 * Keeps one controller per role and, after each install, relinks the key, mouse and wheel chains
 * so that their links run in role order.
 */
#include "editor/input/TQzHInputChain.h"

void TQzHInputChain::Install(TQzHInputRole role, std::unique_ptr<editor::InputLink> controller)
{
    // Replacing a role destroys the controller it held; a null controller empties the role.
    controllers_[static_cast<size_t>(role)] = std::move(controller);
    Relink();
}

editor::InputLink* TQzHInputChain::Controller(TQzHInputRole role) const
{
    return controllers_[static_cast<size_t>(role)].get();
}

void TQzHInputChain::Relink()
{
    RelinkInterface<editor::KeyInput>();
    RelinkInterface<editor::MouseInput>();
    RelinkInterface<editor::WheelInput>();
}

template <typename Interface>
void TQzHInputChain::RelinkInterface()
{
    Interface* next = nullptr;
    // Walks the roles from last to first, so each link points at the next later role that
    // implements Interface; roles without it are skipped.
    for (size_t i = kRoleCount; i-- > 0;) {
        if (auto* link = dynamic_cast<Interface*>(controllers_[i].get())) {
            link->SetNext(next);
            next = link;
        }
    }
    // The first link found becomes the start, or null if no role implements Interface.
    Interface::SetNext(next);
}
