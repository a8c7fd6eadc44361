#pragma once
// The loaded plug-in and its nine exports, called in the host's register convention.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class PluginModule {
public:
    // Loads the library and resolves all nine exports; false with a reason otherwise.
    bool Load(const std::string& path, std::string& error);

    // nbInitPlugIn with the three variables; they come back replaced by the plug-in.
    void InitPlugIn(uint32_t hostValue, char** name, char** author, char** description);
    void RegisterAll(bool withInterfaceAccess);
    void RegisterInterfaceAccess(bool present);
    // Returns the full EAX; the truth value is its low byte.
    uintptr_t ExecAction(int32_t number, char** slots);
    uintptr_t EditAction(int32_t number, char** slots);
    void Message(int32_t code);
    void About();
    // Frees the library as a host does when it unloads a plug-in; true when its code stays in
    // memory all the same. The exports are not called again.
    bool Unload();

private:
    uintptr_t Call(const char* name, uintptr_t a1 = 0, uintptr_t a2 = 0, uintptr_t a3 = 0,
                   std::vector<uintptr_t> stackArgs = {});

    HMODULE module_ = nullptr;
    std::vector<std::pair<std::string, FARPROC>> exports_;
};

} // namespace host
