#include "host/HoldStatement.h"

#include <cstdio>

namespace host {

void HoldStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 2, "Hold FILE [writing]");
    // writing: as a program that writes a file others may read, a log for one.
    const bool writing = args.size() == 2;
    if (writing && args[1] != "writing") throw ScriptError("Hold: the second word must be writing");
    const HANDLE file = CreateFileA(
        args[0].c_str(), writing ? GENERIC_WRITE : GENERIC_READ | GENERIC_WRITE,
        writing ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw ScriptError("cannot hold " + args[0] + ": error " + std::to_string(GetLastError()));
    // Never closed: the system closes it as the process ends.
    std::printf("Hold %s -> held\n", args[0].c_str());
}

} // namespace host
