#include "editor/input/TQzHInputChain.h"

void TQzHInputChain::Install(TQzHInputRole role, std::unique_ptr<TQzHInputController> controller)
{
    controllers_[static_cast<size_t>(role)] = std::move(controller);
    Relink();
}

TQzHInputController* TQzHInputChain::Controller(TQzHInputRole role) const
{
    return controllers_[static_cast<size_t>(role)].get();
}

void TQzHInputChain::Relink()
{
    TQzHInputController* next = nullptr;
    for (size_t i = kRoleCount; i-- > 0;) {
        if (!controllers_[i]) continue;
        controllers_[i]->SetNext(next);
        next = controllers_[i].get();
    }
    SetNext(next);
}
