#include "host/ResourceStatements.h"

#include <cstdio>

namespace host {
namespace {

// Handles of both tables are an index in the low word and a reuse count in the high word; a
// handle whose high word is 0 matches whatever object holds its index, so probing every low word
// finds each live object once. USER indexes step by two from 0x20; odd low words are aliases.
constexpr UINT_PTR kLastLowWord = 0xFFFF;
constexpr UINT_PTR kFirstUserHandle = 0x20;

int ProbeGdiObjects()
{
    int count = 0;
    for (UINT_PTR low = 1; low <= kLastLowWord; ++low)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(low)) != 0) ++count;
    return count;
}

// GetIconInfo hands out copies of the icon's bitmaps: they are deleted again at once.
bool IsIconOrCursor(HICON handle)
{
    ICONINFO info{};
    if (!GetIconInfo(handle, &info)) return false;
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    return true;
}

int ProbeMenusAndIcons()
{
    int count = 0;
    for (UINT_PTR low = kFirstUserHandle; low <= kLastLowWord; low += 2) {
        if (IsMenu(reinterpret_cast<HMENU>(low))) ++count;
        if (IsIconOrCursor(reinterpret_cast<HICON>(low))) ++count;
    }
    return count;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// The window with all its descendants.
int WindowTreeSize(HWND window)
{
    int count = 1;
    EnumChildWindows(window, CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

bool OwnWindow(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

BOOL CALLBACK CountOwnTopLevel(HWND window, LPARAM count)
{
    if (OwnWindow(window)) *reinterpret_cast<int*>(count) += WindowTreeSize(window);
    return TRUE;
}

// Every window of the process, in all its threads: the top-level ones on the desktop and the
// message-only ones (which EnumWindows leaves out), each with its descendants.
int CountWindows()
{
    int count = 0;
    EnumWindows(CountOwnTopLevel, reinterpret_cast<LPARAM>(&count));
    for (HWND window = nullptr;
         (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr;)
        if (OwnWindow(window)) count += WindowTreeSize(window);
    return count;
}

// The system's own count where it keeps one; Wine's GetGuiResources is a stub that answers 0
// with ERROR_CALL_NOT_IMPLEMENTED, and a leak test on it could never fail, so then we count.
DWORD SystemCountOr(DWORD kind, int (*count)())
{
    SetLastError(0);
    const DWORD counted = GetGuiResources(GetCurrentProcess(), kind);
    if (counted != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return counted;
    return static_cast<DWORD>(count());
}

int CountUserObjects()
{
    return CountWindows() + ProbeMenusAndIcons();
}

// Committed private memory, region by region. GetProcessMemoryInfo's PrivateUsage is 0 under
// Wine where the 32-bit program runs emulated, so it cannot show a leak there.
unsigned long long CommittedPrivateBytes()
{
    unsigned long long total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr;
         VirtualQuery(address, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address) break; // the top of the address space
        address = next;
    }
    return total;
}

} // namespace

void ResourcesStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 0, 0, "Resources");
    const DWORD gdi = SystemCountOr(GR_GDIOBJECTS, ProbeGdiObjects);
    const DWORD user = SystemCountOr(GR_USEROBJECTS, CountUserObjects);
    std::printf("Resources -> gdi=%lu user=%lu private=%llu\n", static_cast<unsigned long>(gdi),
                static_cast<unsigned long>(user), CommittedPrivateBytes());
}

void StopwatchStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Stopwatch LABEL");
    static LARGE_INTEGER last = [] {
        LARGE_INTEGER start{};
        QueryPerformanceCounter(&start);
        return start;
    }();
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    const double ms = 1000.0 * static_cast<double>(now.QuadPart - last.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    std::printf("Stopwatch %s -> %.3f ms\n", args[0].c_str(), ms);
    std::fflush(stdout);
    QueryPerformanceCounter(&last);
}

} // namespace host
