#pragma once
// The services the host hands over at registration, and the checks built on them.
// Plain module-wide values: everything runs on the host's user-interface thread.
#include "plugin/HostAbi.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bitra {

struct HostServices {
    AddActionService addAction = nullptr;
    const void* secondHostPointer = nullptr; // kept, never used
    GetVariableService getVariable = nullptr;
    SetVariableService setVariable = nullptr;
    InterfaceAccessService interfaceAccess = nullptr; // may stay null on old hosts
    uint32_t scriptProcessor = 0;                     // kept, never used
    uint32_t streamAccess = 0;                        // kept, never used
    uint32_t hostValue = 0;                           // kept, never used
};

HostServices& Host();

// Interface-access request codes.
enum class HostRequest : int32_t {
    VersionProbe = 6,
    ObjectWindow = 7,
    ObjectSelection = 8,
    VariableSelection = 14,
};

void SetHostVariable(const char* name, const std::string& value);
// The host's own text of a variable, not copied: valid until the next call to the host. A null
// answer reads as empty.
std::string_view HostVariableText(const char* name);
void ReportError(const std::string& message);

// The message every action that needs the interface-access service reports on an old host.
extern const char* const kNeedsNewerHost;

// True when the interface-access service exists and answers the version probe.
bool HostVersionOk();
// Raises kNeedsNewerHost unless HostVersionOk().
void RequireNewerHost();
// The window handle of a host object, 0 when there is no such object. Raises EConvertError
// when the host's answer is not integer text.
uintptr_t LookupObjectWindow(const std::string& objectName);
// "An object named NAME does not exist.", for a lookup that gave 0.
std::string MissingObjectMessage(const std::string& objectName);

} // namespace bitra
