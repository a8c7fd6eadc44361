#include <windows.h>

#include "plugin/OleLifetime.h"

// Thread attach and detach do no work. When the host unloads the library (reserved is null;
// at process exit it is not, and the process takes everything with it), OLE is uninitialised.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) bitra::StopOle();
    return TRUE;
}
