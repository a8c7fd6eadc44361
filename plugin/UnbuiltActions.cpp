// Actions whose editor support is not in this build yet: each reports that plainly.
#include "plugin/Actions.h"
#include "plugin/HostServices.h"

#include <stdexcept>
#include <string>

namespace bitra {
namespace {

[[noreturn]] void NotAvailable(const char* action)
{
    throw std::runtime_error(std::string(action) + " is not available in this build of BitraEdit.");
}

} // namespace

// The host checks run as they will with the editor: the version probe, then the object lookup.
void BitraCreate(const ActionParams& params)
{
    RequireNewerHost();
    const std::string objectName = params.Value(1);
    if (LookupObjectWindow(objectName) == 0)
        throw std::runtime_error("An object named " + objectName + " does not exist.");
    NotAvailable("BitraCreate");
}
void BitraRemove(const ActionParams&) { NotAvailable("BitraRemove"); }
void BitraLoad(const ActionParams&) { NotAvailable("BitraLoad"); }
void BitraSave(const ActionParams&) { NotAvailable("BitraSave"); }
void BitraConfigure(const ActionParams&) { NotAvailable("BitraConfigure"); }
void BitraGetSettings(const ActionParams&) { NotAvailable("BitraGetSettings"); }
void BitraUndo(const ActionParams&) { NotAvailable("BitraUndo"); }
void BitraRedo(const ActionParams&) { NotAvailable("BitraRedo"); }

} // namespace bitra
