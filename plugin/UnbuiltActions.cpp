// Actions whose editor support is not in this build yet: each reports that plainly.
#include "plugin/Actions.h"

#include <stdexcept>
#include <string>

namespace bitra {
namespace {

[[noreturn]] void NotAvailable(const char* action)
{
    throw std::runtime_error(std::string(action) + " is not available in this build of BitraEdit.");
}

} // namespace

void BitraConfigure(const ActionParams&)
{
    NotAvailable("BitraConfigure");
}
void BitraGetSettings(const ActionParams&)
{
    NotAvailable("BitraGetSettings");
}
void BitraUndo(const ActionParams&)
{
    NotAvailable("BitraUndo");
}
void BitraRedo(const ActionParams&)
{
    NotAvailable("BitraRedo");
}

} // namespace bitra
