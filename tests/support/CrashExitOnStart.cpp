// Linked into every Windows test program: a crash fails its test at once, with the exception's
// code in the output, instead of waiting at Wine's debugger until the test's timeout.
#include "host/CrashExit.h"

namespace {

struct CrashExitOnStart {
    CrashExitOnStart() { host::InstallCrashExit(); }
} crashExitOnStart;

} // namespace
