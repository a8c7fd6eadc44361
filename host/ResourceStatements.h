#pragma once
// What the process holds of the system's objects and memory, so that a script repeated many
// times shows a leak as a count that keeps growing.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// Resources: prints "Resources -> gdi=N user=N private=N": the process's GDI objects, its USER
// objects (windows, menus, icons and cursors) and its committed private memory in bytes.
void ResourcesStatement(PluginModule& plugin, const Args& args);

// Stopwatch LABEL: prints "Stopwatch LABEL -> N.NNN ms", the time since the previous Stopwatch
// (the first: since the host started), for benchmark scripts that time the statements between.
void StopwatchStatement(PluginModule& plugin, const Args& args);

} // namespace host
