#include "plugin/OleLifetime.h"

#include <ole2.h>
#include <windows.h>

#include "editor/clipboard/QzHClipboardFormats.h"

namespace bitra {

namespace {

bool started = false;
// OleInitialize succeeded and is not yet undone.
bool oleInitialized = false;

} // namespace

void StartOle() noexcept
{
    if (started) return;
    started = true;
    oleInitialized = SUCCEEDED(::OleInitialize(nullptr));
    try {
        RegisterQzHClipboardFormats();
    } catch (...) {
        // The formats are registered again on their first use.
    }
}

void StopOle() noexcept
{
    if (!oleInitialized) return;
    oleInitialized = false;
    ::OleUninitialize();
}

} // namespace bitra
