#include <windows.h>

// Loading and unloading do no work of their own: what the library sets up for the process starts
// with the host's first call and is never undone here (plugin/LibraryLifetime.h).
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}
