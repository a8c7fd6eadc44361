#pragma once
// The invisible editor a conversion action borrows for one call: every property at its
// default, in no registry, freed when the action returns or fails.
#include "plugin/BitraEditor.h"

namespace bitra {

class TransientEditor {
public:
    TransientEditor();
    BitraEditor* operator->() { return &editor_; }

private:
    BitraEditor editor_;
};

} // namespace bitra
