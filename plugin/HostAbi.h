#pragma once
// The host's register calling convention, written once.
//
// Arguments 1-3 travel in EAX, EDX, ECX; further arguments go on the stack, pushed in
// declaration order (the last declared lies nearest the return address); the callee pops them;
// a truth value comes back in AL. GCC's regparm(3)+stdcall gives the registers and the callee
// pop, but pushes stack arguments in reverse declaration order, so every prototype below with
// more than one stack argument lists its stack arguments reversed.
#include <cstdint>

#if defined(__i386__)
#define NB_REGCALL __attribute__((regparm(3), stdcall))
#else
// The 64-bit test vehicle: x86-64 Windows has one calling convention, and the host stand-in's
// 64-bit side calls these prototypes exactly as declared, reversed stack order included.
#define NB_REGCALL
#endif

namespace bitra {

// Host declaration: (number, name, description, kinds, lastIndex, count).
// Called here with the three stack arguments reversed.
using AddActionService = void NB_REGCALL (*)(int32_t number, const char* name,
                                             const char* description, int32_t count,
                                             int32_t lastIndex, const uint8_t* kinds);
using GetVariableService = void NB_REGCALL (*)(const char* name, char** value);
using SetVariableService = void NB_REGCALL (*)(const char* name, const char* value);
using InterfaceAccessService = bool NB_REGCALL (*)(int32_t code, char** variable);

inline void CallAddAction(AddActionService service, int32_t number, const char* name,
                          const char* description, const uint8_t* kinds, int32_t lastIndex,
                          int32_t count)
{
    service(number, name, description, count, lastIndex, kinds);
}

} // namespace bitra
