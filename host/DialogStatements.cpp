// The actions wait in a queue; a thread timer, which fires only inside a message loop whose queue
// is otherwise empty, performs the first one on the enabled modal window that is open. An action
// that opens another modal window posts its input, so that the window opens in the dialog's own
// loop and the timer finds it there.
#include "host/DialogStatements.h"

#include "host/BitmapFile.h"
#include "host/DialogControls.h"
#include "host/ScriptText.h"

#include <cstdio>
#include <deque>
#include <stdexcept>

namespace host {
namespace {

constexpr UINT kTickMs = 20;
// Ticks that a modal window may stay open with nothing left to do: five seconds.
constexpr int kIdleTicksBeforeClosing = 250;

struct DialogAction {
    std::string verb;
    Args args;
};

struct DialogDriver {
    std::deque<DialogAction> actions;
    UINT_PTR timer = 0;
    int idleTicks = 0;
};

DialogDriver& Driver()
{
    static DialogDriver driver;
    return driver;
}

BOOL CALLBACK MatchActiveDialog(HWND window, LPARAM param)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") != 0 || !IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

// The modal window a user would act on: a visible, enabled dialog of this thread. The windows
// below it are disabled while it runs.
HWND ActiveDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), MatchActiveDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND RequireControl(HWND dialog, const std::string& name)
{
    const HWND control = FindDialogControl(dialog, name);
    if (control == nullptr)
        throw std::runtime_error("no control \"" + name + "\" in \"" + WindowTextOf(dialog) + "\"");
    return control;
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

void NotifyParent(HWND control, WORD code)
{
    PostMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

void SetText(HWND dialog, const Args& args)
{
    const HWND control = RequireControl(dialog, args[0]);
    SetWindowTextA(control, args[1].c_str());
}

// A click: a button is clicked, any other control gets a press and release at its centre.
void Press(HWND dialog, const Args& args)
{
    const HWND control = RequireControl(dialog, args[0]);
    if (lstrcmpiA(ClassOf(control).c_str(), "Button") == 0) {
        PostMessageA(control, BM_CLICK, 0, 0);
        return;
    }
    RECT client{};
    GetClientRect(control, &client);
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(control, WM_LBUTTONUP, 0, centre);
}

// A choice from a drop-down or list: the item selected, then the notifications of a user's pick.
void Choose(HWND dialog, const Args& args)
{
    const HWND control = RequireControl(dialog, args[0]);
    const bool isCombo = lstrcmpiA(ClassOf(control).c_str(), "ComboBox") == 0;
    const bool isList = lstrcmpiA(ClassOf(control).c_str(), "ListBox") == 0;
    if (!isCombo && !isList) throw std::runtime_error("\"" + args[0] + "\" has no items");
    const LRESULT index =
        SendMessageA(control, isCombo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                     static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(args[1].c_str()));
    if (index < 0) throw std::runtime_error("\"" + args[0] + "\" has no item \"" + args[1] + "\"");
    SendMessageA(control, isCombo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    NotifyParent(control, isCombo ? CBN_SELCHANGE : LBN_SELCHANGE);
    if (isCombo) NotifyParent(control, CBN_SELENDOK);
}

// Escape or Enter to the control with the focus, which the dialog's loop turns into its
// command.
void Key(HWND dialog, const Args& args)
{
    const WPARAM key = args[0] == "Escape" ? VK_ESCAPE : VK_RETURN;
    const HWND focus = GetFocus() != nullptr ? GetFocus() : dialog;
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
}

// The window as the screen shows it, frame and caption included, without the text caret: it
// blinks, so a picture would show it or not by chance, over the first letter of a box.
void Render(HWND dialog, const Args& args)
{
    // Hidden before the repaint: the end of each paint shows the caret again unless it was.
    const bool caretHidden = HideCaret(nullptr) != FALSE;
    RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT bounds{};
    GetWindowRect(dialog, &bounds);
    const HDC screen = GetWindowDC(dialog);
    const bool saved =
        SaveDrawing(args[0], bounds.right - bounds.left, bounds.bottom - bounds.top, [&](HDC dc) {
            BitBlt(dc, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top, screen, 0, 0,
                   SRCCOPY);
        });
    ReleaseDC(dialog, screen);
    if (caretHidden) ShowCaret(nullptr);
    if (!saved) throw std::runtime_error("cannot write " + args[0]);
}

void Dump(HWND dialog, const Args&)
{
    std::fputs(DescribeDialog(dialog).c_str(), stdout);
}

void Caption(HWND dialog, const Args&)
{
    std::printf("caption \"%s\"\n", Escape(WindowTextOf(dialog)).c_str());
}

void Close(HWND dialog, const Args&)
{
    PostMessageA(dialog, WM_CLOSE, 0, 0);
}

struct Verb {
    const char* name;
    size_t argCount;
    void (*perform)(HWND dialog, const Args& args);
};

constexpr Verb kVerbs[] = {
    {"SetText", 2, SetText}, {"Press", 1, Press}, {"Choose", 2, Choose},   {"Key", 1, Key},
    {"Render", 1, Render},   {"Dump", 0, Dump},   {"Caption", 0, Caption}, {"Close", 0, Close},
};

const Verb* FindVerb(const std::string& name)
{
    for (const Verb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

// A failed action closes its window and drops the rest, so the plug-in's call returns.
void PerformFirstAction(HWND dialog)
{
    DialogDriver& driver = Driver();
    const DialogAction action = driver.actions.front();
    driver.actions.pop_front();
    try {
        FindVerb(action.verb)->perform(dialog, action.args);
    } catch (const std::exception& e) {
        std::printf("OnDialog %s: %s\n", action.verb.c_str(), e.what());
        driver.actions.clear();
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    }
}

bool QueueIsIdle()
{
    return HIWORD(GetQueueStatus(QS_ALLINPUT & ~QS_TIMER)) == 0;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    // Nothing may leave a timer callback.
    try {
        const HWND dialog = ActiveDialog();
        DialogDriver& driver = Driver();
        if (dialog == nullptr || !QueueIsIdle()) {
            driver.idleTicks = 0;
            return;
        }
        if (!driver.actions.empty()) {
            driver.idleTicks = 0;
            PerformFirstAction(dialog);
        } else if (++driver.idleTicks >= kIdleTicksBeforeClosing) {
            driver.idleTicks = 0;
            std::printf("OnDialog: nothing left to do in \"%s\"; closed\n",
                        Escape(WindowTextOf(dialog)).c_str());
            PostMessageA(dialog, WM_CLOSE, 0, 0);
        }
    } catch (...) {
        std::printf("OnDialog: the host failed inside the dialog\n");
    }
}

} // namespace

void WatchForDialogs()
{
    DialogDriver& driver = Driver();
    if (driver.timer == 0) driver.timer = SetTimer(nullptr, 0, kTickMs, Tick);
    driver.idleTicks = 0;
}

void OnDialogStatement(PluginModule&, const Args& args)
{
    const char* usage = "OnDialog SetText CONTROL TEXT | Press CONTROL | Choose CONTROL ITEM | "
                        "Key Escape|Enter | Render FILE.bmp | Dump | Caption | Close";
    if (args.empty()) throw ScriptError(std::string("usage: ") + usage);
    const Verb* verb = FindVerb(args[0]);
    if (verb == nullptr || args.size() != verb->argCount + 1)
        throw ScriptError(std::string("usage: ") + usage);
    if (args[0] == "Key" && args[1] != "Escape" && args[1] != "Enter")
        throw ScriptError(std::string("usage: ") + usage);
    Driver().actions.push_back({args[0], Args(args.begin() + 1, args.end())});
    WatchForDialogs();
}

} // namespace host
