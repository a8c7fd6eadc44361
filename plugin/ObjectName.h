#pragma once
#include <string_view>

namespace bitra {

// NeoBook object names: equal when of equal length and equal after folding a-z to A-Z only.
bool SameObjectName(std::string_view a, std::string_view b);

} // namespace bitra
