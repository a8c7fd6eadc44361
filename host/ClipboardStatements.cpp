/*
 * Implements the clipboard statements declared in the header by calling the Win32 clipboard API
 * directly. Listing formats and polling for a change both open the clipboard through
 * OpenClipboardScope, which retries while another program holds it, throws a ScriptError when it
 * never succeeds, and closes the clipboard when the scope ends. Waiting goes through PumpFor,
 * which sleeps until input arrives or time runs out and then dispatches messages, so the plug-in's
 * windows keep answering, including requests for clipboard data it renders late.
 */
#include "host/ClipboardStatements.h"

#include "host/PageWindow.h"
#include "host/ScriptText.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace host {
namespace {

// Another program may hold the clipboard open for a moment.
constexpr int kOpenAttempts = 50;
// 50 attempts with 20 ms pauses give another program about one second before the statement fails.
constexpr DWORD kOpenRetryPauseMs = 20;
// How often WaitClipboardChange looks again.
constexpr int32_t kChangePollMs = 50;

// Predefined formats have no registered name for GetClipboardFormatNameA to return, so they are
// named from this table, which is built on the first call.
const std::map<UINT, const char*>& StandardFormatNames()
{
    static const std::map<UINT, const char*> names = {
        {CF_TEXT, "CF_TEXT"},
        {CF_BITMAP, "CF_BITMAP"},
        {CF_METAFILEPICT, "CF_METAFILEPICT"},
        {CF_SYLK, "CF_SYLK"},
        {CF_DIF, "CF_DIF"},
        {CF_TIFF, "CF_TIFF"},
        {CF_OEMTEXT, "CF_OEMTEXT"},
        {CF_DIB, "CF_DIB"},
        {CF_PALETTE, "CF_PALETTE"},
        {CF_PENDATA, "CF_PENDATA"},
        {CF_RIFF, "CF_RIFF"},
        {CF_WAVE, "CF_WAVE"},
        {CF_UNICODETEXT, "CF_UNICODETEXT"},
        {CF_ENHMETAFILE, "CF_ENHMETAFILE"},
        {CF_HDROP, "CF_HDROP"},
        {CF_LOCALE, "CF_LOCALE"},
        {CF_DIBV5, "CF_DIBV5"},
    };
    return names;
}

// For these formats the clipboard handle is a GDI object rather than a global memory block, so
// GlobalSize cannot measure it.
bool IsGdiObjectFormat(UINT format)
{
    return format == CF_BITMAP || format == CF_PALETTE || format == CF_ENHMETAFILE ||
           format == CF_DSPBITMAP || format == CF_DSPENHMETAFILE;
}

// Falls back in order: the table's CF_ name, then the registered name escaped and quoted, then the
// format number in decimal when the system knows no name.
std::string FormatName(UINT format)
{
    const auto standard = StandardFormatNames().find(format);
    if (standard != StandardFormatNames().end()) return standard->second;
    char name[256] = {};
    const int length = GetClipboardFormatNameA(format, name, sizeof name);
    return length > 0 ? "\"" + Escape(std::string(name, static_cast<size_t>(length))) + "\""
                      : std::to_string(format);
}

// Must run while the clipboard is open, because GetClipboardData needs that. "none" means no
// handle came back for the format.
std::string FormatSize(UINT format)
{
    if (IsGdiObjectFormat(format)) return "-";
    const HANDLE data = GetClipboardData(format);
    return data == nullptr ? "none" : std::to_string(GlobalSize(data));
}

// The clipboard open for this thread while the object lives.
class OpenClipboardScope {
public:
    // The statement name only labels the error message.
    explicit OpenClipboardScope(const char* statement)
    {
        for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
            if (OpenClipboard(nullptr)) return;
            Sleep(kOpenRetryPauseMs);
        }
        throw ScriptError(std::string(statement) + ": the clipboard stays open in another program");
    }
    // The constructor either opens the clipboard or throws, so a destructor only ever runs for an
    // open clipboard.
    ~OpenClipboardScope() { CloseClipboard(); }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

// Sleeps with the remaining time as the timeout and pumps after each wake until the deadline
// passes. With 0 ms the loop is skipped and only the final pump runs.
void PumpFor(int32_t milliseconds)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        PumpMessages();
    }
    PumpMessages();
}

void PrintSequence(DWORD sequence)
{
    std::printf("ClipboardSequence=%lu\n", static_cast<unsigned long>(sequence));
}

} // namespace

void WaitStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Wait MS");
    const int32_t total = ParseInt(args[0], "MS");
    if (total < 0) throw ScriptError("Wait: MS must not be negative");
    PumpFor(total);
}

void ClipboardFormatsStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 0, 0, "ClipboardFormats");
    std::vector<std::string> lines;
    {
        const OpenClipboardScope open("ClipboardFormats");
        // Enumeration starts from 0 and ends when EnumClipboardFormats returns 0.
        for (UINT format = EnumClipboardFormats(0); format != 0;
             format = EnumClipboardFormats(format)) {
            lines.push_back("  " + FormatName(format) + " " + FormatSize(format));
        }
    }
    std::printf("ClipboardFormats=%zu\n", lines.size());
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

void ClipboardSequenceStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 0, 0, "ClipboardSequence");
    PrintSequence(GetClipboardSequenceNumber());
}

void WaitClipboardChangeStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 2, 2, "WaitClipboardChange N MS");
    // Cast to DWORD so it compares directly with GetClipboardSequenceNumber.
    const auto before = static_cast<DWORD>(ParseInt(args[0], "N"));
    const int32_t total = ParseInt(args[1], "MS");
    if (total < 0) throw ScriptError("WaitClipboardChange: MS must not be negative");
    // The deadline is checked only after a look, so MS 0 still looks once. For example, MS 100
    // looks at about 0, 50 and 100 ms, then throws.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(total);
    for (;;) {
        // Opening the clipboard is what makes Wine look for another X program's offer where it
        // is not told of one (without the XFixes extension it looks at most every 2 s).
        {
            const OpenClipboardScope open("WaitClipboardChange");
        }
        const DWORD now = GetClipboardSequenceNumber();
        if (now != before) return PrintSequence(now);
        if (GetTickCount64() >= end)
            throw ScriptError("WaitClipboardChange: the clipboard did not change in " +
                              std::to_string(total) + " ms");
        PumpFor(kChangePollMs);
    }
}

} // namespace host
