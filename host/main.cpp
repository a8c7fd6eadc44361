// bitrahost.exe [--plugin FILE] [--trace] SCRIPT
// A stand-in for NeoBook: loads the plug-in, plays the host's side of every call and runs an
// action script; SCRIPT "-" is standard input, read a statement at a time, so that a program can
// act between statements. Exit status: 0 when the script ran to its end, 2 for a malformed script
// or an unknown action, 3 when the plug-in broke the host's rules (convention, memory).
#include "host/CrashExit.h"
#include "host/HostWorld.h"
#include "host/PageWindow.h"
#include "host/PluginModule.h"
#include "host/ScriptText.h"
#include "host/Statements.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <io.h>
#include <iostream>
#include <string>

using namespace host;

namespace {

struct Options {
    std::string plugin;
    std::string script;
    bool trace = false;
};

std::string PluginBesideExe()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string exe(path, length);
    return exe.substr(0, exe.find_last_of("\\/") + 1) + "BitraEdit.nbp";
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plugin" && i + 1 < argc)
            options.plugin = argv[++i];
        else if (arg == "--trace")
            options.trace = true;
        else if (options.script.empty() && arg.rfind("--", 0) != 0)
            options.script = arg;
        else
            return false;
    }
    if (options.plugin.empty()) options.plugin = PluginBesideExe();
    return !options.script.empty();
}

// Loads, initialises and registers the plug-in, as NeoBook does at start-up.
bool StartPlugin(PluginModule& plugin, const Options& options)
{
    std::string error;
    if (!plugin.Load(options.plugin, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    char* texts[3] = {};
    plugin.InitPlugIn(0x5C0000, &texts[0], &texts[1], &texts[2]);
    if (World().trace)
        std::printf("init %s %s %s\n", QuotedOrNull(texts[0]).c_str(),
                    QuotedOrNull(texts[1]).c_str(), QuotedOrNull(texts[2]).c_str());
    for (char* text : texts)
        if (text != nullptr && GlobalFree(text) != nullptr)
            Fault("nbInitPlugIn left a string that is not GlobalAlloc memory");
    plugin.RegisterAll(true);
    return true;
}

int RunScript(PluginModule& plugin, std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A comment is skipped before it is split: its text need not follow the quoting rules.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> tokens;
        std::string error;
        try {
            if (!Tokenize(line, tokens, error)) throw ScriptError(error);
            if (tokens.empty()) continue;
            RunStatement(plugin, tokens);
        } catch (const ScriptError& e) {
            std::fflush(stdout);
            std::fprintf(stderr, "line %d: %s\n", number, e.what());
            return 2;
        }
    }
    return 0;
}

// The script's stream: the file, or standard input for "-"; null when the file cannot be read.
std::istream* OpenScript(const std::string& name, std::ifstream& file)
{
    if (name == "-") {
        // Binary, as a file is read: in text mode a byte 0x1A would end the script.
        _setmode(_fileno(stdin), _O_BINARY);
        return &std::cin;
    }
    file.open(name, std::ios::binary);
    return file ? &file : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    InstallCrashExit();
    setvbuf(stdout, nullptr, _IONBF, 0);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bitrahost.exe [--plugin FILE] [--trace] SCRIPT\n");
        return 2;
    }
    std::ifstream file;
    std::istream* script = OpenScript(options.script, file);
    if (script == nullptr) {
        std::fprintf(stderr, "cannot read %s\n", options.script.c_str());
        return 2;
    }
    World().trace = options.trace;
    PageWindow();
    PluginModule plugin;
    if (!StartPlugin(plugin, options)) return 2;
    const int status = RunScript(plugin, *script);
    if (status != 0) return status;
    return World().faults > 0 ? 3 : 0;
}
