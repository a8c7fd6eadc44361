#pragma once
// nbEditAction: an action's property dialog, filled from its slots and writing them back on OK.
#include <cstdint>

namespace bitra {

// Shows action's property dialog over the host's active window. True when the author pressed
// OK and the action's slots were rewritten with host strings; false on Cancel, Escape or the
// close box (the slots untouched) and for a number outside the table (nothing shown).
bool EditActionProperties(int32_t action, char** slots);

} // namespace bitra
