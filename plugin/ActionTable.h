#pragma once
#include <cstdint>
#include <span>

namespace bitra {

// Parameter kinds: a value used as it stands, or the name of a host variable.
constexpr uint8_t kValueParam = 1;
constexpr uint8_t kVariableParam = 6;

struct ActionRow {
    int32_t number; // 0 marks a group header
    const char* name;
    const char* description;
    std::span<const uint8_t> kinds; // the host is told kinds.size() - 1 as the last index
    int32_t count;
};

// The rows in registration order, group headers included.
std::span<const ActionRow> ActionRows();

// Registers every row through the add-action service.
void RegisterActions();

} // namespace bitra
