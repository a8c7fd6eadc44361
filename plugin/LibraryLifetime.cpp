/*
 * Sets up process-wide state once: StartOle initialises OLE and registers the clipboard formats
 * behind a static flag, and KeepLibraryLoaded pins the module that holds its own code.
 */
#include "plugin/LibraryLifetime.h"

#include <ole2.h>
#include <windows.h>

#include "editor/clipboard/ClipboardFormats.h"

namespace bitra {

void StartOle() noexcept
{
    static bool started = false;
    if (started) return;
    started = true;
    ::OleInitialize(nullptr);
    try {
        editor::RegisterQzHClipboardFormats();
    } catch (...) {
        // The formats are registered again on their first use.
    }
}

void KeepLibraryLoaded() noexcept
{
    static bool pinned = false;
    if (pinned) return;
    HMODULE self = nullptr;
    // pinned stays false when the call fails, so a later call tries again.
    pinned =
        ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                             reinterpret_cast<LPCWSTR>(&KeepLibraryLoaded), &self) != FALSE;
}

} // namespace bitra
