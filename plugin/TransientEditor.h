#pragma once
// The invisible editor a conversion action borrows for one call: every property at its
// default, in no registry, freed when the action returns or fails. Only its data core works
// for the conversion, so it needs no window.
#include "editor/QzHexEditor.h"

namespace bitra {

class TransientEditor {
public:
    TCustomQzHexEditor* operator->() { return &editor_; }

private:
    TCustomQzHexEditor editor_;
};

} // namespace bitra
