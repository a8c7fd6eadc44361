#include "plugin/ActionDispatch.h"

#include "plugin/Actions.h"
#include "plugin/HostServices.h"

#include <cstring>
#include <exception>
#include <iterator>
#include <new>

namespace bitra {
namespace {

// Indexed by action number; 0 has no action.
constexpr Action kActions[] = {
    nullptr,        BitraCreate,       BitraRemove,       BitraLoad,      BitraSave,
    BitraConfigure, BitraGetSettings,  BitraFileToHex,    BitraToFile,    BitraUndo,
    BitraRedo,      BitraFileToHexVar, BitraVarToFile,    BitraFind,      BitraReplaceAll,
    BitraGoTo,      BitraSelect,       BitraGetSelection, BitraReadValue,
};

void ReportErrorNoThrow(const char* message) noexcept
{
    try {
        ReportError(message);
    } catch (...) {
        // Nothing is left to tell the host with; the result false still reaches it.
    }
}

} // namespace

bool ExecAction(int32_t number, char** slots) noexcept
{
    if (number <= 0 || number >= static_cast<int32_t>(std::size(kActions))) return false;
    try {
        kActions[number](ActionParams(slots));
        return true;
    } catch (const std::bad_alloc& error) {
        // The library's own text says nothing to an author; a sized failure keeps its text.
        const bool plain = std::strcmp(error.what(), std::bad_alloc().what()) == 0;
        ReportErrorNoThrow(plain ? "Out of memory." : error.what());
    } catch (const std::exception& error) {
        ReportErrorNoThrow(error.what());
    } catch (...) {
        ReportErrorNoThrow("Unknown error.");
    }
    return false;
}

} // namespace bitra
