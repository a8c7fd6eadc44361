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
    uint32_t ExecAction(int32_t number, char** slots);
    uint32_t EditAction(int32_t number, char** slots);
    void Message(int32_t code);
    void About();

private:
    uint32_t Call(const char* name, uint32_t a1 = 0, uint32_t a2 = 0, uint32_t a3 = 0,
                  std::vector<uint32_t> stackArgs = {});

    HMODULE module_ = nullptr;
    std::vector<std::pair<std::string, FARPROC>> exports_;
};

} // namespace host
