// The test driver of forms on Win32: a thread timer that, inside whatever modal loop runs, looks
// for the next awaited form among the thread's dialog windows and runs its script on it.
#include <deque>
#include <string>
#include <utility>

#include "platform/ModalForm.h"
#include "platform/win32/CallbackGuard.h"
#include "platform/win32/FormDriver.h"
#include "platform/win32/Win32RunningForm.h"

namespace platform {

namespace {

struct AwaitedForm {
    std::string caption;
    FormScript script;
};

constexpr UINT kPollMs = 20;

std::deque<AwaitedForm> awaited;
UINT_PTR pollTimer = 0;
std::exception_ptr scriptFailure;

struct FormSearch {
    const std::string* caption;
    HWND found;
};

// A failure (memory for a window's text) ends the search with nothing found; the next poll
// searches again.
BOOL CALLBACK MatchForm(HWND window, LPARAM param)
{
    return win32::AnswerOr(FALSE, [&] {
        auto* search = reinterpret_cast<FormSearch*>(param);
        char className[16] = {};
        ::GetClassNameA(window, className, sizeof className);
        if (::IsWindowVisible(window) && std::string(className) == "#32770" &&
            win32::WindowText(window) == *search->caption) {
            search->found = window;
            return FALSE;
        }
        return TRUE;
    });
}

HWND FindForm(const std::string& caption)
{
    FormSearch search{&caption, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchForm, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void StopPolling()
{
    if (pollTimer != 0) {
        ::KillTimer(nullptr, pollTimer);
        pollTimer = 0;
    }
}

void AnswerFoundForm()
{
    const HWND form = FindForm(awaited.front().caption);
    if (form == nullptr) {
        return;
    }
    const FormScript script = std::move(awaited.front().script);
    awaited.pop_front();
    // Stopped before the script runs: forms that it opens in turn poll anew when awaited.
    if (awaited.empty()) {
        StopPolling();
    }
    win32::Win32RunningForm running(form);
    try {
        script(running);
    } catch (...) {
        scriptFailure = std::current_exception();
        running.Close(ModalResult::Cancel);
    }
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD)
{
    // Nothing may leave a timer callback.
    try {
        if (awaited.empty()) {
            StopPolling();
            return;
        }
        AnswerFoundForm();
    } catch (...) {
        scriptFailure = std::current_exception();
    }
}

} // namespace

void AnswerNextForm(const std::string& caption, FormScript script)
{
    awaited.push_back(AwaitedForm{caption, std::move(script)});
    if (pollTimer == 0) {
        pollTimer = ::SetTimer(nullptr, 0, kPollMs, Poll);
    }
}

namespace win32 {

std::exception_ptr TakeFormScriptFailure()
{
    return std::exchange(scriptFailure, nullptr);
}

} // namespace win32

} // namespace platform
