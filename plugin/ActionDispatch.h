#pragma once
#include <cstdint>

namespace bitra {

// Runs action `number` on the host's parameter block. False for a number outside the table
// (nothing else happens) and for an action that failed (its message is in "[LastError]").
bool ExecAction(int32_t number, char** slots) noexcept;

} // namespace bitra
