// Keys mapped to commands by a table of data. A binding names a key, or a run of keys such as
// the ten digits, the modifier bits it looks at and the values those must have; the first binding
// that matches gives its command and the key's place in the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/Input.h"

namespace editor {

// The modifier bits a binding looks at when it must match them all exactly.
constexpr platform::ShiftState kEveryModifier = 0xFF;

template <typename Command>
struct KeyBinding {
    Command command;
    platform::KeyCode key;
    platform::ShiftState looksAt;
    platform::ShiftState wants;
    // The keys bound: key, key + 1, ..., key + keys - 1.
    uint16_t keys = 1;
};

template <typename Command>
struct BoundKey {
    Command command;
    // The key's place in its binding's run of keys.
    int32_t index;
};

template <typename Command, size_t N>
std::optional<BoundKey<Command>> FindBinding(const KeyBinding<Command> (&table)[N],
                                             platform::KeyCode key, platform::ShiftState shift)
{
    for (const KeyBinding<Command>& binding : table) {
        const int32_t index = int32_t{key} - int32_t{binding.key};
        if (index >= 0 && index < binding.keys && (shift & binding.looksAt) == binding.wants)
            return BoundKey<Command>{binding.command, index};
    }
    return std::nullopt;
}

} // namespace editor
