#include "host/MouseStatements.h"

#include "host/KeyStatements.h"
#include "host/PageWindow.h"
#include "host/WindowStatements.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace host {
namespace {

constexpr int kLargestStep = 16;

POINT ParsePoint(const Args& args, size_t first)
{
    return {ParseInt(args[first], "X"), ParseInt(args[first + 1], "Y")};
}

// The steps from from to to, each at most kLargestStep pixels long on either axis, to included.
std::vector<POINT> Steps(POINT from, POINT to)
{
    const int distance = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const int count = std::max(1, (distance + kLargestStep - 1) / kLargestStep);
    std::vector<POINT> steps;
    for (int i = 1; i <= count; ++i)
        steps.push_back(
            {from.x + (to.x - from.x) * i / count, from.y + (to.y - from.y) * i / count});
    return steps;
}

// Messages and timers run for the given time, at least one round (of up to 20 ms). The clock is
// read after every message: where a timer's tick and its repaint take longer than the timer's
// period the queue is never empty, and a hold must still end on time.
void PumpFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount(), drainLimit = std::max<DWORD>(milliseconds, 20);
    do {
        MSG message;
        while (GetTickCount() - start < drainLimit &&
               PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    } while (GetTickCount() - start < milliseconds);
}

// Presses at from, moves to to in steps, holds for holdMs, releases.
void DragAndRelease(HWND editor, POINT from, POINT to, DWORD holdMs)
{
    SetForegroundWindow(PageWindow());
    PumpUntilIdle();
    MovePointerTo(editor, from);
    PressLeftButton();
    PumpUntilIdle();
    // At the last point the auto-scroll may tick on: that point gets exactly the hold.
    const std::vector<POINT> steps = Steps(from, to);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        MovePointerTo(editor, steps[i]);
        PumpUntilIdle();
    }
    MovePointerTo(editor, to);
    PumpFor(holdMs);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpUntilIdle();
}

// The thumb travel, in pixels from its highest place, at which the bar's tracking reports pos:
// the system maps travel t of a track of free pixels to range * t / free, rounded.
std::optional<int> ThumbTravelFor(int pos, int range, int free)
{
    for (int travel = 0; travel <= free; ++travel)
        if (MulDiv(travel, range, free) == pos) return travel;
    return std::nullopt;
}

const char* PointerName(HCURSOR cursor)
{
    if (cursor == LoadCursor(nullptr, IDC_ARROW)) return "arrow";
    if (cursor == LoadCursor(nullptr, IDC_IBEAM)) return "ibeam";
    return "other";
}

} // namespace

void DragStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 5, 5, "Drag OBJECT X1 Y1 X2 Y2");
    DragAndRelease(EditorWindow(args[0]), ParsePoint(args, 1), ParsePoint(args, 3), 0);
}

void DragHoldStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 6, 6, "DragHold OBJECT X1 Y1 X2 Y2 MS");
    const int hold = ParseInt(args[5], "MS");
    if (hold < 0) throw ScriptError("MS is negative: " + args[5]);
    DragAndRelease(EditorWindow(args[0]), ParsePoint(args, 1), ParsePoint(args, 3),
                   static_cast<DWORD>(hold));
}

void WheelStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 4, 5, "Wheel OBJECT X Y NOTCHES [MODIFIERS]");
    HWND editor = EditorWindow(args[0]);
    const int notches = ParseInt(args[3], "NOTCHES");
    const std::vector<WORD> modifiers =
        args.size() == 5 ? ParseModifiers(args[4]) : std::vector<WORD>{};
    FocusEditor(editor);
    MovePointerTo(editor, ParsePoint(args, 1));
    SendModifiers(modifiers, false);
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA));
    // Alt pressed and released with no key in between opens the page's system menu, whose loop
    // would wait for the user: a Ctrl tap while Alt is down makes it a key chord instead.
    const bool altAlone =
        std::find(modifiers.begin(), modifiers.end(), VK_MENU) != modifiers.end() &&
        std::find(modifiers.begin(), modifiers.end(), VK_CONTROL) == modifiers.end();
    if (altAlone) {
        SendModifiers({VK_CONTROL}, false);
        SendModifiers({VK_CONTROL}, true);
    }
    SendModifiers(modifiers, true);
    PumpUntilIdle();
}

// The whole drag is queued before any message is dispatched: the bar's tracking runs its own
// message loop from the press until the release.
void ScrollToStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 2, 2, "ScrollTo OBJECT ROW");
    HWND editor = EditorWindow(args[0]);
    const int row = ParseInt(args[1], "ROW");
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollBarInfo(editor, OBJID_VSCROLL, &bar) || !GetScrollInfo(editor, SB_VERT, &info) ||
        (bar.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE)) != 0)
        throw ScriptError("the editor of " + args[0] + " shows no vertical scroll bar");
    // The arrow buttons' height from the system: Wine's dxyLineButton is not it.
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int thumb = bar.xyThumbBottom - bar.xyThumbTop;
    const int free = bar.rcScrollBar.bottom - bar.rcScrollBar.top - 2 * arrow - thumb;
    const int range = info.nMax - info.nMin - std::max<int>(info.nPage, 1) + 1;
    const std::optional<int> travel = ThumbTravelFor(row - info.nMin, range, free);
    if (!travel) throw ScriptError("no thumb position of the bar shows row " + args[1]);
    // Screen pixels: the middle of the thumb, and where the thumb's top must go.
    const POINT grip{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                     bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    const int shift = arrow + *travel - bar.xyThumbTop;
    SetForegroundWindow(PageWindow());
    PumpUntilIdle();
    MovePointerToScreen(grip);
    PressLeftButton();
    for (const POINT step : Steps(grip, {grip.x, grip.y + shift})) MovePointerToScreen(step);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpUntilIdle();
}

void PointerStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 3, 3, "Pointer OBJECT X Y");
    HWND editor = EditorWindow(args[0]);
    SetForegroundWindow(PageWindow());
    MovePointerTo(editor, ParsePoint(args, 1));
    PumpUntilIdle();
    std::printf("Pointer %s %s %s -> %s\n", args[0].c_str(), args[1].c_str(), args[2].c_str(),
                PointerName(GetCursor()));
}

void CaretStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Caret OBJECT");
    HWND editor = EditorWindow(args[0]);
    POINT caret{};
    if (GetFocus() != editor || !GetCaretPos(&caret)) {
        std::printf("Caret %s=none\n", args[0].c_str());
        return;
    }
    std::printf("Caret %s=%ld,%ld\n", args[0].c_str(), static_cast<long>(caret.x),
                static_cast<long>(caret.y));
}

} // namespace host
