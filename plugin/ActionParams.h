#pragma once
#include <string>

namespace bitra {

// The host's action parameter block: ten string pointers, slots 1 to 10. Read only here.
class ActionParams {
public:
    explicit ActionParams(char** slots) : slots_(slots) {}

    // A value slot, copied; a null slot reads as empty text.
    std::string Value(int slot) const
    {
        const char* text = Raw(slot);
        return text != nullptr ? text : "";
    }
    // A variable-name slot, handed to the host services exactly as the host gave it.
    const char* VariableName(int slot) const { return Raw(slot); }

private:
    const char* Raw(int slot) const { return slots_ != nullptr ? slots_[slot - 1] : nullptr; }
    char** slots_;
};

} // namespace bitra
