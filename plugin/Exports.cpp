// The nine functions NeoBook calls. Each uses the host's register convention (HostAbi.h) and
// lets nothing escape: a failure inside an action is reported through "[LastError]".
#include "plugin/AboutBox.h"
#include "plugin/ActionDispatch.h"
#include "plugin/ActionTable.h"
#include "plugin/HostAbi.h"
#include "plugin/HostServices.h"
#include "plugin/HostStrings.h"
#include "plugin/LibraryLifetime.h"
#include "plugin/PropertyDialog.h"

#include <windows.h>

#define NB_EXPORT extern "C" __declspec(dllexport)

using namespace bitra;

namespace {

constexpr const char* kPluginName = "BitraEdit";
constexpr const char* kPluginAuthor = "The BitraEdit team";
constexpr const char* kPluginDescription =
    "Attaches a customizeable Hex editor to a rectangle object.";

} // namespace

// The description variable is the one stack argument.
NB_EXPORT void NB_REGCALL nbInitPlugIn(uint32_t hostValue, char** name, char** author,
                                       char** description)
{
    StartOle();
    try {
        Host().hostValue = hostValue;
        HostStringAssign(*name, kPluginName);
        HostStringAssign(*author, kPluginAuthor);
        HostStringAssign(*description, kPluginDescription);
    } catch (...) {
        // Out of host memory: the host keeps whatever the variables hold.
    }
}

// The set-variable service is the one stack argument.
NB_EXPORT void NB_REGCALL nbRegisterPlugIn(AddActionService addAction, const void* hostPointer,
                                           GetVariableService getVariable,
                                           SetVariableService setVariable)
{
    HostServices& host = Host();
    host.addAction = addAction;
    host.secondHostPointer = hostPointer;
    host.getVariable = getVariable;
    host.setVariable = setVariable;
    RegisterActions();
}

NB_EXPORT void NB_REGCALL nbRegisterScriptProcessor(uint32_t value)
{
    Host().scriptProcessor = value;
}

NB_EXPORT void NB_REGCALL nbRegisterInterfaceAccess(InterfaceAccessService service)
{
    Host().interfaceAccess = service;
}

NB_EXPORT void NB_REGCALL nbRegisterStreamAccess(uint32_t value)
{
    Host().streamAccess = value;
}

NB_EXPORT bool NB_REGCALL nbExecAction(int32_t number, char** params)
{
    StartOle();
    return ExecAction(number, params);
}

NB_EXPORT bool NB_REGCALL nbEditAction(int32_t number, char** params)
{
    try {
        return EditActionProperties(number, params);
    } catch (...) {
        // No dialog could be shown or read: the slots keep what they held.
        return false;
    }
}

NB_EXPORT void NB_REGCALL nbMessage(int32_t code)
{
    constexpr int32_t kHostClosing = 2;
    if (code == kHostClosing) ExitProcess(0);
}

NB_EXPORT void NB_REGCALL nbAbout()
{
    try {
        ShowAboutBox();
    } catch (...) {
        // No box could be shown: the host goes on as if the user had closed it.
    }
}
