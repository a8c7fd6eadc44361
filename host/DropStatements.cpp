#include "host/DropStatements.h"

#include "host/FileListDataObject.h"
#include "host/HostOle.h"
#include "host/PageWindow.h"
#include "host/WindowStatements.h"
#include "platform/win32/ComObject.h"

#include <ole2.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace host {
namespace {

// One input of the gesture per tick; the drag loop dispatches the thread's timer messages.
constexpr UINT kGestureTickMs = 40;
// The whole drag, from DoDragDrop to the drop, ends within this time or is cancelled.
constexpr ULONGLONG kDragTimeLimitMs = 5000;
constexpr int kSourceSize = 16;
constexpr int kSourceInset = 4;

using platform::win32::ComOwner;

// The full path name as the actions resolve a relative one: against the current directory.
std::wstring FullPathName(const std::string& name)
{
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(name.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) throw ScriptError("no full path name for " + name);
    wchar_t wide[MAX_PATH];
    const int characters =
        MultiByteToWideChar(CP_ACP, 0, full, static_cast<int>(length), wide, MAX_PATH);
    if (characters == 0) throw ScriptError("no wide path name for " + name);
    return std::wstring(wide, static_cast<size_t>(characters));
}

// Goes on while the left button is held and drops at its release; cancels at Escape, or once the
// drag has outlasted its time, so that input the system lost can never hold the script.
class TimedDropSource final : public platform::win32::ComObject<IDropSource> {
public:
    explicit TimedDropSource(ULONGLONG deadline) : deadline_(deadline) {}

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) override
    {
        if (escapePressed || GetTickCount64() >= deadline_) return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) != 0 ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    ULONGLONG deadline_;
};

// A small window of the page that the drag starts from, where a file manager's list would be:
// in the page's client corner farthest from the target, above the objects, for one drag.
class DragSourceWindow {
public:
    explicit DragSourceWindow(POINT screenTarget)
    {
        POINT target = screenTarget;
        ScreenToClient(PageWindow(), &target);
        RECT page{};
        GetClientRect(PageWindow(), &page);
        const int left =
            target.x * 2 < page.right ? page.right - kSourceInset - kSourceSize : kSourceInset;
        const int top =
            target.y * 2 < page.bottom ? page.bottom - kSourceInset - kSourceSize : kSourceInset;
        window_ = CreateDragSourceWindow(left, top, kSourceSize);
        if (window_ == nullptr) throw ScriptError("the drag source window cannot be made");
    }
    ~DragSourceWindow() { DestroyWindow(window_); }
    DragSourceWindow(const DragSourceWindow&) = delete;
    DragSourceWindow& operator=(const DragSourceWindow&) = delete;

    // The middle of the window, in screen pixels.
    POINT Middle() const
    {
        POINT middle{kSourceSize / 2, kSourceSize / 2};
        ClientToScreen(window_, &middle);
        return middle;
    }

private:
    HWND window_ = nullptr;
};

// The user's part of a drag that has begun with the button held at from: one input per tick of a
// thread timer, which the system's drag loop dispatches. The pointer goes to the target in three
// steps and rests there for two ticks, so the target sees the drag enter and move over it; then
// the button is released. The button is released at the end of the gesture's scope in any case.
class DragGesture {
public:
    DragGesture(POINT from, POINT to)
        : path_{Between(from, to, 1, 3), Between(from, to, 2, 3), to, to, to}
    {
        running_ = this;
        timer_ = SetTimer(nullptr, 0, kGestureTickMs, OnTick);
        if (timer_ == 0) {
            running_ = nullptr;
            Release();
            throw ScriptError("no timer for the drag's input");
        }
    }
    ~DragGesture()
    {
        KillTimer(nullptr, timer_);
        running_ = nullptr;
        Release();
    }
    DragGesture(const DragGesture&) = delete;
    DragGesture& operator=(const DragGesture&) = delete;

private:
    static POINT Between(POINT from, POINT to, int part, int parts)
    {
        return {from.x + (to.x - from.x) * part / parts, from.y + (to.y - from.y) * part / parts};
    }
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (running_ != nullptr) running_->Step();
    }
    void Step()
    {
        if (next_ < path_.size())
            MovePointerToScreen(path_[next_++]);
        else
            Release();
    }
    void Release()
    {
        if (released_) return;
        released_ = true;
        SendMouse(MOUSEEVENTF_LEFTUP);
    }

    static inline DragGesture* running_ = nullptr;
    std::vector<POINT> path_;
    size_t next_ = 0;
    bool released_ = false;
    UINT_PTR timer_ = 0;
};

// The drag of the file list while the gesture plays; DoDragDrop's result, the effect in effect.
HRESULT DragFileList(std::vector<std::wstring> paths, POINT from, POINT to, DWORD& effect)
{
    const ComOwner<FileListDataObject> data(new FileListDataObject(std::move(paths)));
    const ComOwner<TimedDropSource> source(
        new TimedDropSource(GetTickCount64() + kDragTimeLimitMs));
    const DragGesture gesture(from, to);
    return DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                      &effect);
}

std::string EffectName(DWORD effect)
{
    switch (effect) {
    case DROPEFFECT_NONE:
        return "none";
    case DROPEFFECT_COPY:
        return "copy";
    case DROPEFFECT_MOVE:
        return "move";
    case DROPEFFECT_LINK:
        return "link";
    default:
        return "effect " + std::to_string(effect);
    }
}

std::string Outcome(HRESULT result, DWORD effect)
{
    if (result == DRAGDROP_S_DROP) return EffectName(effect);
    if (result == DRAGDROP_S_CANCEL) return "cancelled";
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw ScriptError(std::string("the drag failed with ") + code);
}

} // namespace

void DropFilesStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 4, std::numeric_limits<size_t>::max(), "DropFiles OBJECT X Y FILE...");
    HWND editor = EditorWindow(args[0]);
    POINT target{ParseInt(args[1], "X"), ParseInt(args[2], "Y")};
    ClientToScreen(editor, &target);
    std::vector<std::wstring> paths;
    for (size_t i = 3; i < args.size(); ++i) paths.push_back(FullPathName(args[i]));
    EnsureOleStarted();
    SetForegroundWindow(PageWindow());
    DWORD effect = DROPEFFECT_NONE;
    HRESULT result = S_OK;
    {
        const DragSourceWindow sourceWindow(target);
        PumpUntilIdle();
        // The drag loop takes over while the button is held: the press must have arrived first.
        const POINT from = sourceWindow.Middle();
        MovePointerToScreen(from);
        PressLeftButton();
        PumpUntilIdle();
        if (GetKeyState(VK_LBUTTON) >= 0) {
            SendMouse(MOUSEEVENTF_LEFTUP);
            throw ScriptError("the press on the drag source did not arrive");
        }
        result = DragFileList(std::move(paths), from, target, effect);
    }
    PumpUntilIdle();
    std::printf("DropFiles %s -> %s\n", args[0].c_str(), Outcome(result, effect).c_str());
}

} // namespace host
