/*
 * Keeps the host's services in one function-local record and wraps the variable and
 * interface-access calls that actions use. The getVariable and setVariable wrappers call the
 * stored pointers without checking them. HostVersionOk checks interfaceAccess for null before it
 * probes.
 */
#include "plugin/HostServices.h"

#include "plugin/HostStrings.h"
#include "plugin/IntegerText.h"

#include <stdexcept>

namespace bitra {

const char* const kNeedsNewerHost = "This function requires NeoBook 4.0.9 or higher.";

HostServices& Host()
{
    // Built on the first call, so registration and every later call see the same record.
    static HostServices services;
    return services;
}

void SetHostVariable(const char* name, const std::string& value)
{
    Host().setVariable(name, value.c_str());
}

std::string_view HostVariableText(const char* name)
{
    char* value = nullptr;
    Host().getVariable(name, &value);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

void ReportError(const std::string& message)
{
    SetHostVariable("[LastError]", message);
}

bool HostVersionOk()
{
    if (Host().interfaceAccess == nullptr) return false;
    HostVariable variable;
    // Only whether the host wrote a value is tested; its content is ignored.
    Host().interfaceAccess(static_cast<int32_t>(HostRequest::VersionProbe), variable.Address());
    return !variable.IsNull();
}

void RequireNewerHost()
{
    if (!HostVersionOk()) throw std::runtime_error(kNeedsNewerHost);
}

uintptr_t LookupObjectWindow(const std::string& objectName)
{
    HostVariable variable(objectName);
    Host().interfaceAccess(static_cast<int32_t>(HostRequest::ObjectWindow), variable.Address());
    // Going through uint32_t keeps a 32-bit handle from being sign-extended in the 64-bit build.
    return static_cast<uint32_t>(IntegerText(variable.Text()));
}

std::string MissingObjectMessage(const std::string& objectName)
{
    return "An object named " + objectName + " does not exist.";
}

} // namespace bitra
