/*
 * Owns one controller per role and, after each install, rebuilds the key, mouse and wheel chains
 * from the role array.
 */
#include "editor/input/InputChain.h"

namespace editor {

void InputChain::Install(InputRole role, std::unique_ptr<InputLink> controller)
{
    controllers_[static_cast<size_t>(role)] = std::move(controller);
    Relink();
}

InputLink* InputChain::Controller(InputRole role) const
{
    return controllers_[static_cast<size_t>(role)].get();
}

void InputChain::Relink()
{
    RelinkInterface<KeyInput>();
    RelinkInterface<MouseInput>();
    RelinkInterface<WheelInput>();
}

template <typename Interface>
void InputChain::RelinkInterface()
{
    Interface* next = nullptr;
    // Roles are walked backwards: with Keys and Grid taking keys, Grid gets null, Keys gets Grid
    // and the chain gets Keys.
    for (size_t i = kRoleCount; i-- > 0;) {
        if (auto* link = dynamic_cast<Interface*>(controllers_[i].get())) {
            link->SetNext(next);
            next = link;
        }
    }
    Interface::SetNext(next);
}

} // namespace editor
