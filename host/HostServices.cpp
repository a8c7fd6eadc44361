// The services the stand-in host offers the plug-in, reached through RegisterCall.S.
#include "host/HostWorld.h"
#include "host/RegisterCall.h"
#include "host/ScriptText.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace host;

namespace {

constexpr int32_t kVersionProbe = 6;
constexpr int32_t kObjectWindow = 7;
constexpr const char* kHostVersion = "5.8.7";

// The host's own answer to a request: the text left in the variable, and the result.
bool HostAnswer(int32_t code, char** variable)
{
    HostWorld& world = World();
    if (auto scripted = world.answers.find(code); scripted != world.answers.end()) {
        ReplaceHostString(variable, scripted->second.text);
        return scripted->second.result;
    }
    if (code == kVersionProbe) {
        if (world.oldVersion) return false;
        ReplaceHostString(variable, kHostVersion);
        return true;
    }
    if (code == kObjectWindow) {
        const HostObject* object = world.FindObject(*variable != nullptr ? *variable : "");
        const uintptr_t handle =
            object != nullptr ? reinterpret_cast<uintptr_t>(object->window) : 0;
        ReplaceHostString(variable, std::to_string(handle));
        return true;
    }
    return false; // selection requests: no author is here to choose
}

// The plug-in calls the services from its own frames, which no exception may reach: a service
// that fails is a fault of the host, reported and counted, and answers as if nothing was there.
template <typename Body>
void Service(const char* name, Body&& body) noexcept
{
    try {
        body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "host fault: the %s service failed: %s\n", name, error.what());
        ++World().faults;
    } catch (...) {
        std::fprintf(stderr, "host fault: the %s service failed\n", name);
        ++World().faults;
    }
}

} // namespace

extern "C" void OnAddAction(int32_t number, const char* name, const char* description,
                            const uint8_t* kinds, int32_t lastIndex, int32_t count)
{
    Service("add-action", [&] {
        HostWorld& world = World();
        if (world.trace) {
            std::string line = "addaction " + std::to_string(number) + " " + QuotedOrNull(name) +
                               " " + QuotedOrNull(description) + " count=" + std::to_string(count) +
                               " last=" + std::to_string(lastIndex) + " kinds=";
            for (int32_t i = 0; i <= lastIndex && i < 64; ++i)
                line += (i > 0 ? "," : "") + std::to_string(kinds[i]);
            std::printf("%s\n", line.c_str());
        }
        if (number != 0 && name != nullptr) world.actionNumbers[name] = number;
    });
}

extern "C" void OnGetVariable(const char* name, char** value)
{
    *value = nullptr;
    Service("get-variable", [&] {
        HostWorld& world = World();
        if (world.trace) std::printf("getvar %s\n", QuotedOrNull(name).c_str());
        auto found = world.variables.find(name != nullptr ? name : "");
        // The text stays owned by the host; a variable never set answers null.
        *value = found != world.variables.end() ? found->second.data() : nullptr;
    });
}

extern "C" void OnSetVariable(const char* name, const char* value)
{
    Service("set-variable", [&] {
        HostWorld& world = World();
        if (world.trace)
            std::printf("setvar %s %s\n", QuotedOrNull(name).c_str(), QuotedOrNull(value).c_str());
        const std::string variable = name != nullptr ? name : "";
        world.variables[variable] = value != nullptr ? value : "";
        if (auto answer = world.setVariableAnswers.find(variable);
            answer != world.setVariableAnswers.end()) {
            // Taken out first: a statement that sets the variable again finds no answer.
            const std::vector<std::function<void()>> statements = std::move(answer->second);
            world.setVariableAnswers.erase(answer);
            // Nothing may unwind through the plug-in's frames.
            try {
                for (const std::function<void()>& statement : statements) statement();
            } catch (const std::exception& error) {
                Fault(std::string("a set-variable answer failed: ") + error.what());
            }
        }
    });
}

extern "C" bool OnInterfaceAccess(int32_t code, char** variable)
{
    bool result = false;
    Service("interface-access", [&] {
        const std::string in = QuotedOrNull(*variable);
        result = HostAnswer(code, variable);
        if (World().trace)
            std::printf("access %d %s -> %s %s\n", code, in.c_str(),
                        QuotedOrNull(*variable).c_str(), result ? "True" : "False");
    });
    return result;
}
