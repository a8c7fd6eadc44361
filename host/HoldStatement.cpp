#include "host/HoldStatement.h"

#include <cstdio>

namespace host {

void HoldStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Hold FILE");
    const HANDLE file = CreateFileA(args[0].c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw ScriptError("cannot hold " + args[0] + ": error " + std::to_string(GetLastError()));
    // Never closed: the system closes it as the process ends.
    std::printf("Hold %s -> held\n", args[0].c_str());
}

} // namespace host
