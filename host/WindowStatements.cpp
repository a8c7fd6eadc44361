#include "host/WindowStatements.h"

#include "host/BitmapFile.h"
#include "host/HostWorld.h"
#include "host/PageWindow.h"

#include <cstdio>
#include <optional>

namespace host {
namespace {

constexpr UINT kHostControlMessage = 0x04FA;

// A real left click at a client point of the editor window.
void ClickAt(HWND editor, POINT point)
{
    SetForegroundWindow(PageWindow());
    PumpUntilIdle();
    ClientToScreen(editor, &point);
    SetCursorPos(point.x, point.y);
    PressLeftButton();
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpUntilIdle();
}

// The width of the automatic gutter under the default offset format "-!10:0x|": "0x", the hex
// digits of the last row's first offset, one more character, and 20 pixels. The row count comes
// from the vertical scroll bar, whose range counts the data rows (its maximum is the last one's).
int AutomaticGutterWidth(HWND editor, int w, int bytesPerRow)
{
    SCROLLINFO rows{};
    rows.cbSize = sizeof rows;
    rows.fMask = SIF_RANGE;
    if (!GetScrollInfo(editor, SB_VERT, &rows)) throw ScriptError("the editor has no row range");
    char digits[16];
    const int count =
        std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(rows.nMax) * bytesPerRow);
    return (2 + count + 1) * w + 20;
}

// The width of "w" and the height of "yY" in the editor's default font, measured here on our
// own so that a click computed from them checks the editor's layout independently.
SIZE MeasureEditorFont(HWND window)
{
    HDC dc = GetDC(window);
    HFONT font = CreateFontA(-MulDiv(11, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0,
                             0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Courier New");
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE w{}, yY{};
    GetTextExtentPoint32A(dc, "w", 1, &w);
    GetTextExtentPoint32A(dc, "yY", 2, &yY);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window, dc);
    return {w.cx, yY.cy};
}

} // namespace

void SendMouse(DWORD flags, DWORD data)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof input);
}

void PressLeftButton()
{
    // Two clicks on one byte a moment apart would make a double click, which moves no caret; the
    // margin covers the time input takes to reach the system's clock.
    static std::optional<DWORD> lastPress;
    const DWORD apart = GetDoubleClickTime() + 100;
    if (lastPress) {
        const DWORD since = GetTickCount() - *lastPress;
        if (since < apart) Sleep(apart - since);
    }
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    lastPress = GetTickCount();
}

void MovePointerToScreen(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    SendMouse(MOUSEEVENTF_MOVE);
}

void MovePointerTo(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    MovePointerToScreen(client);
}

HWND ObjectWindow(const std::string& name)
{
    const HostObject* object = World().FindObject(name);
    if (object == nullptr) throw ScriptError("no object named " + name);
    return object->window;
}

HWND EditorWindow(const std::string& name)
{
    HWND editor = GetWindow(ObjectWindow(name), GW_CHILD);
    if (editor == nullptr) throw ScriptError("no editor is attached to " + name);
    return editor;
}

void PumpUntilIdle()
{
    // A round drains the queue, but for at most kRoundMs: a timer whose tick and the repaint
    // after it take longer than its period (the auto-scroll's 60 ms on a slow or emulated
    // machine) keeps the queue from ever being empty.
    constexpr DWORD kRoundMs = 50, kLimitMs = 20000;
    const DWORD start = GetTickCount();
    for (int quietRounds = 0; quietRounds < 3;) {
        if (GetTickCount() - start >= kLimitMs) {
            std::fflush(stdout);
            std::fprintf(stderr, "input still being handled after %lu ms: the statement ends\n",
                         static_cast<unsigned long>(kLimitMs));
            return;
        }
        const DWORD roundStart = GetTickCount();
        MSG message;
        bool any = false;
        while (GetTickCount() - roundStart < kRoundMs &&
               PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
            // Timers tick for as long as they run (the dialog driver's and the auto-scroll's
            // all the time), and so do the repaints after their ticks: they dispatch but do
            // not count as activity.
            any = any || (message.message != WM_TIMER && message.message != WM_PAINT);
        }
        quietRounds = any ? 0 : quietRounds + 1;
        Sleep(15);
    }
}

void ClickStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 3, 3, "Click OBJECT X Y");
    ClickAt(EditorWindow(args[0]), {ParseInt(args[1], "X"), ParseInt(args[2], "Y")});
}

// The middle of byte OFFSET's first digit cell in an editor with the ruler on, not scrolled,
// laid out with the given bytes per row, bytes per column and gutter width (-1: automatic). In
// client pixels: the gutter, a 6-pixel spacer, digit cells w wide with a w gap after every group,
// a ruler row of row height + 3, data rows of row height ("yY" + 2).
void ClickByteStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 5, 5, "ClickByte OBJECT OFFSET BYTESPERROW BYTESPERCOLUMN GUTTERWIDTH");
    HWND editor = EditorWindow(args[0]);
    const int offset = ParseInt(args[1], "OFFSET"), perRow = ParseInt(args[2], "BYTESPERROW");
    const int perColumn = ParseInt(args[3], "BYTESPERCOLUMN");
    const SIZE font = MeasureEditorFont(editor);
    const int w = font.cx, rowHeight = font.cy + 2, byte = offset % perRow;
    int gutter = ParseInt(args[4], "GUTTERWIDTH");
    if (gutter == -1) gutter = AutomaticGutterWidth(editor, w, perRow);
    const int x = gutter + 6 + 2 * byte * w + (byte / perColumn) * w + w / 2;
    const int y = rowHeight + 3 + (offset / perRow) * rowHeight + rowHeight / 2;
    ClickAt(editor, {x, y});
}

void MessageStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 3, 4, "Message OBJECT CODE WPARAM|dc [FILE.bmp]");
    HWND editor = EditorWindow(args[0]);
    const int code = ParseInt(args[1], "CODE");
    LRESULT result = 0;
    if (args[2] == "dc") {
        if (args.size() != 4) throw ScriptError("Message OBJECT CODE dc needs a FILE.bmp");
        RECT bounds{};
        GetWindowRect(editor, &bounds);
        const bool saved = SaveDrawing(
            args[3], bounds.right - bounds.left, bounds.bottom - bounds.top, [&](HDC dc) {
                result =
                    SendMessageA(editor, kHostControlMessage, reinterpret_cast<WPARAM>(dc), code);
            });
        if (!saved) throw ScriptError("cannot write " + args[3]);
    } else {
        result = SendMessageA(editor, kHostControlMessage, ParseInt(args[2], "WPARAM"), code);
    }
    std::printf("Message %s %d -> %ld\n", args[0].c_str(), code, static_cast<long>(result));
    PumpMessages();
}

void ResizeStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 3, 3, "Resize OBJECT WIDTH HEIGHT");
    SetWindowPos(ObjectWindow(args[0]), nullptr, 0, 0, ParseInt(args[1], "WIDTH"),
                 ParseInt(args[2], "HEIGHT"), SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
}

void ChildrenStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Children OBJECT");
    int count = 0;
    for (HWND child = GetWindow(ObjectWindow(args[0]), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        ++count;
    std::printf("Children %s=%d\n", args[0].c_str(), count);
}

void RenderStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 2, 2, "Render OBJECT FILE.bmp");
    HWND editor = EditorWindow(args[0]);
    RECT client{};
    GetClientRect(editor, &client);
    const bool saved = SaveDrawing(args[1], client.right, client.bottom, [&](HDC dc) {
        SendMessageA(editor, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    if (!saved) throw ScriptError("cannot write " + args[1]);
}

} // namespace host
