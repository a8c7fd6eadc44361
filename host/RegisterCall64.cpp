// The host's side of the calls on the 64-bit test vehicle. x86-64 Windows has a single calling
// convention, so there is no register rule to follow by hand: the exports are called with their
// arguments in declaration order, and the entries take the plug-in's prototypes as declared.
#include "host/RegisterCall.h"

#include <stdexcept>

extern "C" {

uint32_t gStackImbalance = 0;

uintptr_t CallRegister(const void* fn, uintptr_t a1, uintptr_t a2, uintptr_t a3,
                       uintptr_t stackCount, const uintptr_t* stackArgs)
{
    // No export takes more than four arguments. Passing unused ones is harmless here: the
    // caller owns the argument area.
    if (stackCount > 1) throw std::logic_error("CallRegister: more than one stack argument");
    using Export = uintptr_t (*)(uintptr_t, uintptr_t, uintptr_t, uintptr_t);
    const uintptr_t a4 = stackCount == 1 ? stackArgs[0] : 0;
    return reinterpret_cast<Export>(reinterpret_cast<uintptr_t>(fn))(a1, a2, a3, a4);
}

void AddActionEntry(int32_t number, const char* name, const char* description, int32_t count,
                    int32_t lastIndex, const uint8_t* kinds)
{
    OnAddAction(number, name, description, kinds, lastIndex, count);
}

void GetVariableEntry(const char* name, char** value)
{
    OnGetVariable(name, value);
}

void SetVariableEntry(const char* name, const char* value)
{
    OnSetVariable(name, value);
}

uintptr_t InterfaceAccessEntry(int32_t code, char** variable)
{
    return (OnInterfaceAccess(code, variable) ? 1u : 0u) | uintptr_t{0x5A5A5A5A5A5A5A00};
}

} // extern "C"
