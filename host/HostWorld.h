#pragma once
// Everything the stand-in host knows: its variables, its objects, the plug-in's registered
// actions and the answers it gives. One instance; the host is single-threaded.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostObject {
    std::string name;
    HWND window = nullptr;
};

struct ScriptedAnswer {
    std::string text;
    bool result = false;
};

struct HostWorld {
    bool trace = false;
    bool oldVersion = false;
    std::map<std::string, std::string> variables; // names exactly as written
    std::vector<HostObject> objects;
    std::map<std::string, int32_t> actionNumbers; // as the plug-in registered them
    std::map<int32_t, ScriptedAnswer> answers;    // interface-access overrides by code
    int faults = 0;                               // convention or memory faults seen
    // Answers to the set-variable service: when the variable is next set, its statements run in
    // order from inside the service, once.
    std::map<std::string, std::vector<std::function<void()>>> setVariableAnswers;

    const HostObject* FindObject(const std::string& name) const;
};

HostWorld& World();

// Reports a fault of the plug-in seen by the host (stderr); the run then exits with 3.
void Fault(const std::string& what);

// Replaces a plug-in-owned string variable with a GlobalAlloc copy of text, freeing the old one.
void ReplaceHostString(char** variable, const std::string& text);

} // namespace host
