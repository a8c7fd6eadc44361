#include "plugin/OleLifetime.h"

#include <ole2.h>
#include <windows.h>

#include "editor/clipboard/QzHClipboardFormats.h"

namespace bitra {

namespace {

// Successful OleInitialize calls not yet undone: 0 or 1.
int oleInitializations = 0;
bool started = false;

} // namespace

void StartOle() noexcept
{
    if (started) return;
    started = true;
    if (SUCCEEDED(::OleInitialize(nullptr))) ++oleInitializations;
    try {
        RegisterQzHClipboardFormats();
    } catch (...) {
        // The formats are registered again on their first use.
    }
}

void StopOle() noexcept
{
    if (oleInitializations == 0) return;
    --oleInitializations;
    ::OleUninitialize();
}

} // namespace bitra
