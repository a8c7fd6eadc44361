#pragma once
// The script statements. Each is one entry of a table: add a statement by adding an entry.
#include "host/PluginModule.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace host {

// A malformed statement; the run stops with exit status 2 and "line N: why".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one tokenized statement against the plug-in.
void RunStatement(PluginModule& plugin, const std::vector<std::string>& tokens);

} // namespace host
