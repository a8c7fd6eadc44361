#include "host/CrashExit.h"

#include <windows.h>

#include <cstdio>

namespace host {
namespace {

LONG WINAPI ReportAndExit(EXCEPTION_POINTERS* pointers)
{
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    char text[160];
    int length =
        std::snprintf(text, sizeof text, "unhandled exception 0x%08lx at %p",
                      static_cast<unsigned long>(record.ExceptionCode), record.ExceptionAddress);
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2)
        length += std::snprintf(text + length, sizeof text - length, " (%s %p)",
                                record.ExceptionInformation[0] == 1 ? "writing" : "reading",
                                reinterpret_cast<void*>(record.ExceptionInformation[1]));
    length += std::snprintf(text + length, sizeof text - length, "\n");
    // Straight to the handle: the C runtime's stream may be locked by the code that faulted.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(length), &written, nullptr);
    TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void InstallCrashExit()
{
    // No dialog box from the system either: nobody is there to close it.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(ReportAndExit);
}

} // namespace host
