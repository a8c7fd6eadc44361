// Distinct OLE handles for tests of the headless backend, where a handle is only an identity.
#pragma once

#include <array>

namespace ole_identity {

// The handle numbered index (0..7), of type Handle (platform::DataObject and its kin).
template <typename Handle>
Handle* Numbered(int index)
{
    static std::array<char, 8> anchors{};
    return reinterpret_cast<Handle*>(&anchors.at(static_cast<size_t>(index)));
}

} // namespace ole_identity
