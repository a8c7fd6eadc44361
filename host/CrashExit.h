#pragma once

namespace host {

// From now on an exception that nothing handles ends the process at once, with its code and
// address on stderr and the code as the exit status. Without it Wine starts its debugger, which
// on some machines never returns, and a crashed test would wait for its timeout. For programs
// only (the host and the test programs): the plug-in must not take over the process's filter.
void InstallCrashExit();

} // namespace host
