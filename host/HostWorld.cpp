/*
 * Holds the single host state, finds objects by name, counts faults, and hands the plug-in strings
 * in GlobalAlloc memory, freeing what they replace.
 */
#include "host/HostWorld.h"

#include <cstdio>
#include <cstring>

namespace host {

namespace {

char FoldAsciiLetter(char c)
{
    // Only a-z are folded, so every other byte must match exactly.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// NeoBook compares object names ignoring the case of a-z only.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i])) return false;
    return true;
}

} // namespace

const HostObject* HostWorld::FindObject(const std::string& name) const
{
    // When two names differ only in case, the earlier object in the list wins.
    for (const HostObject& object : objects)
        if (SameName(object.name, name)) return &object;
    return nullptr;
}

HostWorld& World()
{
    static HostWorld world;
    return world;
}

void Fault(const std::string& what)
{
    std::fprintf(stderr, "host fault: %s\n", what.c_str());
    ++World().faults;
}

void ReplaceHostString(char** variable, const std::string& text)
{
    // GlobalFree returns null on success, so any other return means the old string was not freed.
    if (*variable != nullptr && GlobalFree(*variable) != nullptr)
        Fault("a string the plug-in handed over is not GlobalAlloc memory");
    auto* copy = static_cast<char*>(GlobalAlloc(0, text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    *variable = copy;
}

} // namespace host
