#pragma once
// The host's side of the calling convention: RegisterCall.S on 32-bit x86 (the host's register
// convention, written by hand), RegisterCall64.cpp on the 64-bit test vehicle.
#include <cstdint>

extern "C" {
// Calls fn with a1..a3 in EAX, EDX, ECX and stackArgs[0..stackCount) pushed in that order.
// Returns EAX; a truth value is its low byte. The 64-bit side passes a1..a3 and at most one
// stack argument as the first four arguments of the platform's one convention.
uintptr_t CallRegister(const void* fn, uintptr_t a1, uintptr_t a2, uintptr_t a3,
                       uintptr_t stackCount, const uintptr_t* stackArgs);
// Set when a callee returned with the stack not where the convention leaves it (32-bit only;
// on x86-64 the caller cleans the stack, so it stays 0).
extern uint32_t gStackImbalance;

// Entry points handed to the plug-in as its host services; the host only takes their addresses.
#if defined(__i386__)
void AddActionEntry();
void GetVariableEntry();
void SetVariableEntry();
void InterfaceAccessEntry();
#else
// The plug-in's prototypes as declared, the add-action service's stack arguments reversed. The
// interface-access answer sets garbage above AL, as on 32-bit.
void AddActionEntry(int32_t number, const char* name, const char* description, int32_t count,
                    int32_t lastIndex, const uint8_t* kinds);
void GetVariableEntry(const char* name, char** value);
void SetVariableEntry(const char* name, const char* value);
uintptr_t InterfaceAccessEntry(int32_t code, char** variable);
#endif

// What the entries call, in the C convention.
void OnAddAction(int32_t number, const char* name, const char* description, const uint8_t* kinds,
                 int32_t lastIndex, int32_t count);
void OnGetVariable(const char* name, char** value);
void OnSetVariable(const char* name, const char* value);
bool OnInterfaceAccess(int32_t code, char** variable);
}
