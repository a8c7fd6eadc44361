// Failures inside functions that Windows or OLE calls back: the process lives on and the system
// gets the answer of a call that failed. On i686 an exception that reached a system frame would
// end in terminate, so each test here ends the program when the catch it relies on is missing.
// Elsewhere: a failing key handler and a failing paint (test_grid_window.cpp), a failing button
// handler in the dialog procedure and a failing form script in the driver's timer procedure
// (test_modal_form.cpp), a file that cannot be read on a drop (test_editor_drag_drop_ole.cpp).
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/ClipboardData.h"
#include "editor/clipboard/win32/QzHDataObject.h"
#include "platform/Control.h"
#include "platform/ModalForm.h"
#include "platform/win32/CallbackGuard.h"
#include "platform/win32/ComObject.h"
#include "platform/win32/OleHandles.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/SampleForm.h"
#include "tests/support/ScriptedDropSource.h"
#include "tests/support/Win32TestSupport.h"

namespace {

// What the allocation failures below need, set by FailingAllocations.
std::atomic<DWORD> failingThread{0};
std::atomic<size_t> failingFromBytes{0};
std::atomic<ULONGLONG> failingUntilTick{0};
std::atomic<int> failedAllocations{0};

} // namespace

// Memory running out, on demand: while FailingAllocations says so, an allocation of its size or
// more made on its thread raises std::bad_alloc.
void* operator new(std::size_t size)
{
    if (failingThread.load() == ::GetCurrentThreadId() && size >= failingFromBytes.load() &&
        ::GetTickCount64() < failingUntilTick.load()) {
        ++failedAllocations;
        throw std::bad_alloc();
    }
    if (void* block = ::HeapAlloc(::GetProcessHeap(), 0, size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    if (block != nullptr) ::HeapFree(::GetProcessHeap(), 0, block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace {

using Bytes = std::vector<uint8_t>;
using platform::win32::ComOwner;
using std::chrono::milliseconds;

// Makes this thread's allocations of at least fromBytes fail from Start until Stop (or the end of
// during, or of the object); Failed counts those that failed.
class FailingAllocations {
public:
    FailingAllocations() { failedAllocations = 0; }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations() { Stop(); }

    void Start(size_t fromBytes, milliseconds during = std::chrono::hours(1))
    {
        failedAllocations = 0;
        failingFromBytes = fromBytes;
        failingUntilTick = ::GetTickCount64() + static_cast<ULONGLONG>(during.count());
        failingThread = ::GetCurrentThreadId();
    }
    void Stop() { failingThread = 0; }
    int Failed() const { return failedAllocations; }
};

// ---- Window procedure: the control's handlers fail.

constexpr UINT kCustomMessage = WM_USER + 5;
constexpr intptr_t kHandledAnswer = 42;

// A control whose key, timer and custom-message handlers run failure first, when it is set.
class FailingControl final : public platform::Control {
public:
    void KeyDown(platform::KeyCode& key, platform::ShiftState shift) override
    {
        if (failure) failure();
        ++handled;
        Control::KeyDown(key, shift);
    }
    void Timer(uint32_t) override
    {
        if (failure) failure();
        ++handled;
    }
    bool CustomMessage(uint32_t, uintptr_t, intptr_t, intptr_t& result) override
    {
        if (failure) failure();
        ++handled;
        result = kHandledAnswer;
        return true;
    }

    std::function<void()> failure;
    int handled = 0;
};

struct WindowProcedureCase {
    const char* what;
    UINT message;
    // The handler's failure; it may make the allocations fail.
    std::function<void(FailingAllocations&)> failure;
    // Some allocation failed on the way (the report of the failure).
    bool allocationFails;
    // The failure the control keeps: its handler and text; none when memory ran out for it.
    std::optional<platform::HandlerFailure> recorded;
};

TEST(CallbackFailures, AFailingWindowProcedureAnswersAsTheDefaultHandlingAndTheWindowLivesOn)
{
    const std::string longText(200, 'x');
    const WindowProcedureCase cases[] = {
        {"a custom message handler throwing no std::exception", kCustomMessage,
         [](FailingAllocations&) { throw 7; }, false,
         platform::HandlerFailure{"CustomMessage", "an unknown failure"}},
        {"a key handler throwing no std::exception", WM_KEYDOWN,
         [](FailingAllocations&) { throw 7; }, false,
         platform::HandlerFailure{"KeyDown", "an unknown failure"}},
        {"a timer handler", WM_TIMER,
         [](FailingAllocations&) { throw std::runtime_error("a failing timer"); }, false,
         platform::HandlerFailure{"Timer", "a failing timer"}},
        // The error box would show the text: memory for it runs out too.
        {"a key handler failing while memory runs out", WM_KEYDOWN,
         [&](FailingAllocations& failing) {
             const std::runtime_error error(longText);
             failing.Start(longText.size());
             throw error;
         },
         true, std::nullopt},
    };
    for (const WindowProcedureCase& test : cases) {
        SCOPED_TRACE(test.what);
        const HWND parent = win32test::CreateParentWindow("window procedure failures", 300, 200);
        ASSERT_NE(parent, nullptr);
        FailingControl control;
        control.SetBounds({0, 0, 300, 200});
        control.CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
        const auto hwnd = reinterpret_cast<HWND>(control.Handle());
        FailingAllocations failing;
        control.failure = [&] { test.failure(failing); };
        const WPARAM key = 'K';
        LRESULT answer = 0;
        std::string boxText;
        {
            win32test::MessageBoxWatch watch(milliseconds(500));
            answer = ::SendMessageA(hwnd, test.message, key, 0);
            failing.Stop();
            boxText = watch.Text();
        }
        EXPECT_EQ(answer, ::DefWindowProcA(hwnd, test.message, key, 0));
        EXPECT_EQ(boxText, "") << "nothing to show, or no memory to show it";
        EXPECT_EQ(control.handled, 0);
        EXPECT_EQ(failing.Failed() > 0, test.allocationFails);
        ASSERT_EQ(control.LastFailure().has_value(), test.recorded.has_value());
        if (test.recorded) {
            EXPECT_EQ(control.LastFailure()->handler, test.recorded->handler);
            EXPECT_EQ(control.LastFailure()->message, test.recorded->message);
        }
        control.failure = nullptr;
        const LRESULT handledAnswer = ::SendMessageA(hwnd, test.message, key, 0);
        EXPECT_EQ(control.handled, 1) << "the window handles the next message";
        if (test.message == kCustomMessage) {
            EXPECT_EQ(handledAnswer, kHandledAnswer);
        }
        control.DestroyHandle();
        ::DestroyWindow(parent);
    }
}

// ---- Subclass procedure. The product's own (FormControlsWin32.cpp) make system calls only, so
// nothing of theirs can be made to fail; this one has their guard in their place of the chain.

constexpr UINT kFailingSubclassMessage = WM_APP + 7;
constexpr LRESULT kFailedSubclassAnswer = -1;

LRESULT CALLBACK FailingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR)
{
    return platform::win32::AnswerOr(kFailedSubclassAnswer, [&] {
        if (message == kFailingSubclassMessage) throw std::runtime_error("a failing subclass");
        return ::DefSubclassProc(window, message, wParam, lParam);
    });
}

TEST(CallbackFailures, AFailingSubclassProcedureAnswersItsFailureAndTheControlWorksOn)
{
    const HWND parent = win32test::CreateParentWindow("subclass failures", 300, 100);
    const HWND edit = ::CreateWindowExA(0, "EDIT", "before", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24,
                                        parent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(::SetWindowSubclass(edit, FailingSubclass, 1, 0));
    EXPECT_EQ(::SendMessageA(edit, kFailingSubclassMessage, 0, 0), kFailedSubclassAnswer);
    ::SetWindowTextA(edit, "after");
    char text[16] = {};
    ::GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "after") << "messages pass the subclass on to the edit";
    ::RemoveWindowSubclass(edit, FailingSubclass, 1);
    ::DestroyWindow(parent);
}

// ---- Enumeration callback: the form driver's search among the thread's windows.

TEST(CallbackFailures, TheFormDriversSearchSurvivesMemoryRunningOutAndFindsTheFormLater)
{
    platform::FormDescription form = sample_form::Description();
    form.caption = "Bitra form with a long caption " + std::string(300, '.');
    bool answeredDuringFailures = true;
    platform::AnswerNextForm(form.caption, [&](platform::RunningForm& running) {
        answeredDuringFailures = ::GetTickCount64() < failingUntilTick.load();
        running.Press(sample_form::kOkButton);
    });
    FailingAllocations failing;
    // Reading a caption takes a block as long as the caption: the search cannot read this one
    // while the failures last.
    failing.Start(form.caption.size(), milliseconds(400));
    const platform::FormOutcome outcome = platform::ShowModalForm(0, form);
    failing.Stop();
    EXPECT_GT(failing.Failed(), 0);
    EXPECT_FALSE(answeredDuringFailures);
    EXPECT_EQ(outcome.result, platform::ModalResult::Ok) << "found once memory was back";
}

// ---- COM method called by OLE: the clipboard asks the editor's data object for its text.

TEST(CallbackFailures, TheClipboardGetsNoTextWhileTheDataObjectFailsAndTheTextAfterwards)
{
    const Bytes bytes = {'h', 'i'};
    ComOwner<TQzHDataObject> data(new TQzHDataObject(
        std::make_shared<editor::ClipboardData>(bytes.data(), 2, false, false, "C:\\hi.bin")));
    ASSERT_EQ(::OleSetClipboard(data.get()), S_OK);
    FailingAllocations failing;
    HANDLE failedText = nullptr;
    {
        const win32test::OpenedClipboard open;
        ASSERT_TRUE(open.IsOpen());
        // The system asks the owner to render the text (WM_RENDERFORMAT), and OLE asks the
        // data object; every allocation of the rendering fails.
        failing.Start(0);
        failedText = ::GetClipboardData(CF_TEXT);
        failing.Stop();
    }
    EXPECT_GT(failing.Failed(), 0);
    EXPECT_EQ(failedText, nullptr);
    EXPECT_EQ(win32test::PlainClipboardText(), "hi");
    EXPECT_EQ(::OleSetClipboard(nullptr), S_OK);
}

// ---- Inside DoDragDrop: the system's drag loop calls the editor's drop target.

TEST(CallbackFailures, ADropTargetFailingInsideTheDragLoopRefusesAndTakesTheNextDrop)
{
    const HWND parent = win32test::CreateParentWindow("drag loop failures", 420, 280);
    ::SetWindowPos(parent, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    auto editor = std::make_unique<TQzHexEditorEx>();
    editor->SetBounds({0, 0, 400, 260});
    editor->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
    editor->SetBytesPerRow(8);
    const Bytes before = {1, 2, 3, 4, 5, 6, 7, 8};
    LoadBytes(*editor, before);
    editor->SetInsertMode(true);
    editor->SetOleDragDrop(true);
    const platform::GridCoord cell = editor->CellAtOffset(4, false);
    const platform::Rect rect = editor->CellRect(cell.col, cell.row);
    POINT over{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(reinterpret_cast<HWND>(editor->Handle()), &over);
    ::SetCursorPos(over.x, over.y);
    win32test::PumpMessagesFor(milliseconds(50));

    const Bytes dragged = {0xAA, 0xBB};
    const auto drag = [&](FailingAllocations* failing) {
        ComOwner<TQzHDataObject> data(new TQzHDataObject(std::make_shared<editor::ClipboardData>(
            dragged.data(), 2, false, false, "C:\\dragged.bin")));
        ComOwner<win32test::ScriptedDropSource> source(
            new win32test::ScriptedDropSource(DRAGDROP_S_DROP));
        DWORD effect = DROPEFFECT_NONE;
        // Every allocation on this thread fails inside the loop: the target's first look at the
        // data (DragEnter) fails.
        if (failing != nullptr) failing->Start(0);
        ::DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
        if (failing != nullptr) failing->Stop();
        return effect;
    };
    FailingAllocations failing;
    EXPECT_EQ(drag(&failing), static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_GT(failing.Failed(), 0);
    EXPECT_EQ(EditorBytes(*editor), before);
    EXPECT_FALSE(editor->DropMarkerShown());

    EXPECT_NE(drag(nullptr), static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(EditorBytes(*editor), (Bytes{1, 2, 3, 4, 0xAA, 0xBB, 5, 6, 7, 8}));
    editor.reset();
    ::DestroyWindow(parent);
}

} // namespace
