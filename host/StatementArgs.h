#pragma once
// What every statement handler uses: its tokens and the checks on them.
#include "host/Statements.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace host {

using Args = std::vector<std::string>; // the tokens after the statement's name

inline int ParseInt(const std::string& text, const char* what)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
        throw ScriptError(std::string(what) + " is not a number: " + text);
    return static_cast<int>(value);
}

inline void NeedArgs(const Args& args, size_t least, size_t most, const char* usage)
{
    if (args.size() < least || args.size() > most)
        throw ScriptError(std::string("usage: ") + usage);
}

} // namespace host
