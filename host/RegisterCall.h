#pragma once
// The assembly side of the host's calling convention (RegisterCall.S).
#include <cstdint>

extern "C" {
// Calls fn with a1..a3 in EAX, EDX, ECX and stackArgs[0..stackCount) pushed in that order.
// Returns EAX; a truth value is its low byte.
uint32_t CallRegister(const void* fn, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t stackCount,
                      const uint32_t* stackArgs);
// Set when a callee returned with the stack not where the convention leaves it.
extern uint32_t gStackImbalance;

// Entry points handed to the plug-in as its host services.
void AddActionEntry();
void GetVariableEntry();
void SetVariableEntry();
void InterfaceAccessEntry();

// What the entries call, in the C convention.
void OnAddAction(int32_t number, const char* name, const char* description, const uint8_t* kinds,
                 int32_t lastIndex, int32_t count);
void OnGetVariable(const char* name, char** value);
void OnSetVariable(const char* name, const char* value);
bool OnInterfaceAccess(int32_t code, char** variable);
}
