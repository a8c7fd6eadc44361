// Drag and drop on real editor windows with real OLE and real input: a second thread moves the
// pointer and presses buttons and keys with SendInput while the system's modal drag loop runs on
// this thread (inside the editor's pointer-moved handler for a drag of its selection, or inside
// DoDragDrop called here for data from an independent source). Every script is a bounded series
// of steps that ends by releasing the button, so no drag can outlast it.
#include <gtest/gtest.h>

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/dragdrop/DropHandler.h"
#include "editor/dragdrop/win32/QzHDropSource.h"
#include "editor/dragdrop/win32/QzHDropTarget.h"
#include "platform/win32/ComObject.h"
#include "platform/win32/OleHandles.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextDataObject.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::win32::ComOwner;
using std::chrono::milliseconds;

// ---- Input, sent from the driving thread.

void SendMouse(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

void Pause(int ms)
{
    std::this_thread::sleep_for(milliseconds(ms));
}

// Moves the pointer to a screen point in steps of at most 12 pixels, a pause after each.
void GlideTo(POINT from, POINT to)
{
    const int distance = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const int count = std::max(1, (distance + 11) / 12);
    for (int i = 1; i <= count; ++i) {
        ::SetCursorPos(from.x + (to.x - from.x) * i / count, from.y + (to.y - from.y) * i / count);
        SendMouse(MOUSEEVENTF_MOVE);
        Pause(15);
    }
}

POINT OnScreen(HWND window, POINT client)
{
    ::ClientToScreen(window, &client);
    return client;
}

// What a drag does between the press and the release.
struct DragPlan {
    POINT from;       // screen
    POINT to;         // screen
    WORD key = 0;     // held from before the release to after it (VK_CONTROL, VK_SHIFT)
    int holdMs = 250; // at to, before the key and the release
    // Runs on the driving thread while the pointer rests at to, the button still down.
    std::function<void()> whileHeld;
};

// The driving thread's part of a drag: press at from, move to to, hold, release. pressed is set
// once the button is down.
void PlayDrag(const DragPlan& plan, std::atomic<bool>& pressed)
{
    ::SetCursorPos(plan.from.x, plan.from.y);
    SendMouse(MOUSEEVENTF_MOVE);
    Pause(60);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Pause(80);
    pressed = true;
    GlideTo(plan.from, {plan.from.x + 10, plan.from.y});
    Pause(120);
    GlideTo({plan.from.x + 10, plan.from.y}, plan.to);
    Pause(plan.holdMs);
    if (plan.whileHeld) plan.whileHeld();
    if (plan.key != 0) {
        SendKey(plan.key, false);
        Pause(200);
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
    Pause(100);
    if (plan.key != 0) SendKey(plan.key, true);
    Pause(60);
}

// Runs plan on a driving thread while this thread pumps messages; uiPart, when given, runs here
// once the button is down (a DoDragDrop of its own). Bounded by the plan's own steps.
void Drive(const DragPlan& plan, const std::function<void()>& uiPart = {})
{
    std::atomic<bool> pressed{false};
    std::atomic<bool> done{false};
    std::thread driver([&] {
        PlayDrag(plan, pressed);
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pressed && std::chrono::steady_clock::now() < deadline)
        win32test::PumpMessagesFor(milliseconds(10));
    if (uiPart) uiPart();
    while (!done && std::chrono::steady_clock::now() < deadline)
        win32test::PumpMessagesFor(milliseconds(10));
    driver.join();
    win32test::PumpMessagesFor(milliseconds(80));
}

// ---- An independent drag source: a file list, and a source that follows the button.

class FileListDataObject final : public platform::win32::ComObject<IDataObject> {
public:
    explicit FileListDataObject(std::vector<std::string> names) : names_(std::move(names)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (format == nullptr || medium == nullptr) return E_INVALIDARG;
        *medium = STGMEDIUM{};
        const HRESULT offered = QueryGetData(format);
        if (offered != S_OK) return offered;
        std::string list;
        for (const std::string& name : names_) list += name + '\0';
        list += '\0';
        const HGLOBAL block =
            ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size());
        if (block == nullptr) return E_OUTOFMEMORY;
        auto* files = static_cast<DROPFILES*>(::GlobalLock(block));
        files->pFiles = sizeof(DROPFILES);
        std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(), list.size());
        ::GlobalUnlock(block);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = block;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override
    {
        return DATA_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        if (format == nullptr) return E_INVALIDARG;
        if ((format->tymed & TYMED_HGLOBAL) == 0) return DV_E_TYMED;
        return format->cfFormat == CF_HDROP ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        if (out != nullptr) out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override
    {
        if (formats == nullptr) return E_INVALIDARG;
        *formats = nullptr;
        if (direction != DATADIR_GET) return E_NOTIMPL;
        FORMATETC files{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return ::SHCreateStdEnumFmtEtc(1, &files, formats);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override
    {
        if (advises != nullptr) *advises = nullptr;
        return OLE_E_ADVISENOTSUPPORTED;
    }

private:
    std::vector<std::string> names_;
};

class ButtonDropSource final : public platform::win32::ComObject<IDropSource> {
public:
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        if (escape) return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) != 0 ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// A drop target that takes copies of text and reports nothing else: what a plain program does.
class ProbeTarget final : public platform::win32::ComObject<IDropTarget> {
public:
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
};

// True when window takes drops: the system refuses a second registration.
bool IsDropTargetRegistered(HWND window)
{
    ComOwner<ProbeTarget> probe{new ProbeTarget()};
    const HRESULT result = ::RegisterDragDrop(window, probe.get());
    if (SUCCEEDED(result)) ::RevokeDragDrop(window);
    return result == DRAGDROP_E_ALREADYREGISTERED;
}

// ---- Two editors side by side in a topmost window; OleDragDrop on in both.

class EditorDragDropOle : public testing::Test {
protected:
    static constexpr int kEditorWidth = 400;
    static constexpr int kEditorHeight = 260;

    EditorDragDropOle()
    {
        parent = win32test::CreateParentWindow("drag and drop test", 2 * kEditorWidth + 20,
                                               kEditorHeight + 60);
        ::SetWindowPos(parent, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        left = MakeEditor(0);
        right = MakeEditor(kEditorWidth + 20);
        ::SetForegroundWindow(parent);
        win32test::PumpMessagesFor(milliseconds(50));
    }
    ~EditorDragDropOle() override
    {
        left.reset();
        right.reset();
        ::DestroyWindow(parent);
    }

    std::unique_ptr<TQzHexEditorEx> MakeEditor(int x)
    {
        auto editor = std::make_unique<TQzHexEditorEx>();
        editor->SetBounds({x, 0, x + kEditorWidth, kEditorHeight});
        editor->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
        editor->SetBytesPerRow(8);
        LoadBytes(*editor, CountingBytes(40));
        editor->SetInsertMode(true);
        editor->SetOleDragDrop(true);
        return editor;
    }

    static HWND Window(const TQzHexEditorEx& editor)
    {
        return reinterpret_cast<HWND>(editor.Handle());
    }

    // The screen point in the middle of offset's first digit cell.
    static POINT ScreenPointOn(const TQzHexEditorEx& editor, int32_t offset)
    {
        const platform::GridCoord cell = editor.CellAtOffset(offset, false);
        const platform::Rect rect = editor.CellRect(cell.col, cell.row);
        EXPECT_FALSE(rect.IsEmpty()) << "offset " << offset << " in view";
        return OnScreen(Window(editor),
                        {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }

    // Drags the selection of from (pressed on its first byte) to offset to of onto.
    void DragSelection(TQzHexEditorEx& from, TQzHexEditorEx& onto, int32_t to, WORD key = 0)
    {
        DragPlan plan;
        plan.from = ScreenPointOn(from, from.Selection().Start());
        plan.to = ScreenPointOn(onto, to);
        plan.key = key;
        Drive(plan);
    }

    // Drags data from this thread's own DoDragDrop, from a point below the editors onto
    // screen point to; returns what DoDragDrop reported.
    DWORD DragForeign(IDataObject* data, POINT to, WORD key = 0,
                      std::function<void()> whileHeld = {})
    {
        DragPlan plan;
        plan.from = OnScreen(parent, {kEditorWidth, kEditorHeight + 30});
        plan.to = to;
        plan.key = key;
        plan.whileHeld = std::move(whileHeld);
        DWORD effect = DROPEFFECT_NONE;
        ComOwner<ButtonDropSource> source{new ButtonDropSource()};
        Drive(plan, [&] {
            ::DoDragDrop(data, source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                         &effect);
        });
        return effect;
    }

    HWND parent = nullptr;
    std::unique_ptr<TQzHexEditorEx> left;
    std::unique_ptr<TQzHexEditorEx> right;
};

Bytes Moved(Bytes bytes, size_t first, size_t count, size_t at)
{
    const Bytes part(bytes.begin() + static_cast<long>(first),
                     bytes.begin() + static_cast<long>(first + count));
    bytes.erase(bytes.begin() + static_cast<long>(first),
                bytes.begin() + static_cast<long>(first + count));
    bytes.insert(bytes.begin() + static_cast<long>(at), part.begin(), part.end());
    return bytes;
}

TEST_F(EditorDragDropOle, AMoveForwardThenBackwardAndOneUndoEachRestores)
{
    left->SelectRange(10, 13);
    DragSelection(*left, *left, 20);
    const Bytes forward = Moved(CountingBytes(40), 10, 4, 16);
    EXPECT_EQ(EditorBytes(*left), forward);
    EXPECT_EQ(left->UndoDescription(), "Data Moved");
    EXPECT_FALSE(left->Dragging());
    EXPECT_FALSE(left->DropMarkerShown());

    left->SelectRange(24, 27);
    DragSelection(*left, *left, 3);
    EXPECT_EQ(EditorBytes(*left), Moved(forward, 24, 4, 3));
    EXPECT_EQ(left->UndoDescription(), "Data Moved");
    left->Undo();
    EXPECT_EQ(EditorBytes(*left), forward);
    left->Undo();
    EXPECT_EQ(EditorBytes(*left), CountingBytes(40));
    EXPECT_EQ(EditorBytes(*right), CountingBytes(40)) << "the other editor saw nothing";
}

TEST_F(EditorDragDropOle, CtrlAtTheDropCopies)
{
    left->SelectRange(10, 13);
    DragSelection(*left, *left, 20, VK_CONTROL);
    Bytes expected = CountingBytes(40);
    const Bytes copied{10, 11, 12, 13};
    expected.insert(expected.begin() + 20, copied.begin(), copied.end());
    EXPECT_EQ(EditorBytes(*left), expected);
    EXPECT_EQ(left->UndoDescription(), "Data Dropped");
}

TEST_F(EditorDragDropOle, ADragToTheOtherEditorCopies)
{
    left->SelectRange(4, 6);
    DragSelection(*left, *right, 30);
    Bytes expected = CountingBytes(40);
    const Bytes copied{4, 5, 6};
    expected.insert(expected.begin() + 30, copied.begin(), copied.end());
    EXPECT_EQ(EditorBytes(*right), expected);
    EXPECT_EQ(EditorBytes(*left), CountingBytes(40)) << "a copy: the source keeps its bytes";
}

TEST_F(EditorDragDropOle, ADropOutsideEveryEditorChangesNothing)
{
    left->SelectRange(4, 6);
    DragPlan plan;
    plan.from = ScreenPointOn(*left, 4);
    plan.to = OnScreen(parent, {kEditorWidth + 10, kEditorHeight + 30});
    Drive(plan);
    EXPECT_EQ(EditorBytes(*left), CountingBytes(40));
    EXPECT_EQ(EditorBytes(*right), CountingBytes(40));
    EXPECT_EQ(left->Selection().Start(), 4);
    EXPECT_FALSE(left->CanUndo());
}

// A program that moves the data itself reports what it performed through the data object, and
// may then answer the drag loop with another effect (as a file manager's optimised move answers
// none). What it reported is what the editor acts on.
class ReportingTarget final : public platform::win32::ComObject<IDropTarget> {
public:
    ReportingTarget(DWORD reported, DWORD answered) : reported_(reported), answered_(answered) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        *effect &= DROPEFFECT_MOVE | DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect &= DROPEFFECT_MOVE | DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        FORMATETC format{
            static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("Performed DropEffect")), nullptr,
            DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        medium.tymed = TYMED_HGLOBAL;
        medium.hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
        *static_cast<DWORD*>(::GlobalLock(medium.hGlobal)) = reported_;
        ::GlobalUnlock(medium.hGlobal);
        reportAccepted_ = data->SetData(&format, &medium, TRUE) == S_OK;
        *effect = answered_;
        return S_OK;
    }
    bool ReportAccepted() const { return reportAccepted_; }

private:
    DWORD reported_;
    DWORD answered_;
    bool reportAccepted_ = false;
};

TEST_F(EditorDragDropOle, TheEffectAProgramReportsDecidesWhetherTheSelectionGoes)
{
    struct Case {
        const char* what;
        DWORD reported;
        DWORD answered;
        Bytes expected;
    };
    Bytes withoutSelection = CountingBytes(40);
    withoutSelection.erase(withoutSelection.begin() + 4, withoutSelection.begin() + 7);
    const Case cases[] = {
        {"reported a move, answered none", DROPEFFECT_MOVE, DROPEFFECT_NONE, withoutSelection},
        {"reported a copy, answered a move", DROPEFFECT_COPY, DROPEFFECT_MOVE, CountingBytes(40)},
    };
    for (const Case& c : cases) {
        LoadBytes(*left, CountingBytes(40));
        left->SelectRange(4, 6);
        ComOwner<ReportingTarget> target{new ReportingTarget(c.reported, c.answered)};
        ASSERT_EQ(::RegisterDragDrop(parent, target.get()), S_OK);
        DragPlan plan;
        plan.from = ScreenPointOn(*left, 4);
        plan.to = OnScreen(parent, {kEditorWidth + 10, kEditorHeight + 30});
        Drive(plan);
        ::RevokeDragDrop(parent);
        EXPECT_TRUE(target->ReportAccepted()) << c.what;
        EXPECT_EQ(EditorBytes(*left), c.expected) << c.what;
    }
}

TEST_F(EditorDragDropOle, AFileListInsertsTheFirstFileOrWithShiftTheNames)
{
    TempDir dir;
    WriteWholeFile(dir.Path("one.bin"), {0xA1, 0xA2, 0xA3});
    WriteWholeFile(dir.Path("two.bin"), {0xB1});
    const std::vector<std::string> names{dir.Path("one.bin"), dir.Path("two.bin")};
    ComOwner<FileListDataObject> files{new FileListDataObject(names)};

    EXPECT_EQ(DragForeign(files.get(), ScreenPointOn(*right, 8)),
              static_cast<DWORD>(DROPEFFECT_COPY));
    Bytes expected = CountingBytes(40);
    expected.insert(expected.begin() + 8, {0xA1, 0xA2, 0xA3});
    EXPECT_EQ(EditorBytes(*right), expected);

    EXPECT_EQ(DragForeign(files.get(), ScreenPointOn(*left, 0), VK_SHIFT),
              static_cast<DWORD>(DROPEFFECT_LINK));
    const std::string list = names[0] + '\0' + names[1] + '\0';
    const Bytes bytes = EditorBytes(*left);
    ASSERT_GE(bytes.size(), list.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(list.size())), list);
}

TEST_F(EditorDragDropOle, ADropOnTheSelectionInsertsBeforeIt)
{
    right->SelectRange(12, 15);
    ComOwner<win32test::TextDataObject> text{new win32test::TextDataObject("xy")};
    DragForeign(text.get(), ScreenPointOn(*right, 14));
    Bytes expected = CountingBytes(40);
    expected.insert(expected.begin() + 12, {'x', 'y'});
    EXPECT_EQ(EditorBytes(*right), expected);
}

TEST_F(EditorDragDropOle, TheSwitchAndARecreatedWindowDecideTheRegistration)
{
    EXPECT_TRUE(IsDropTargetRegistered(Window(*left)));
    left->SetOleDragDrop(false);
    EXPECT_FALSE(IsDropTargetRegistered(Window(*left)));
    ComOwner<win32test::TextDataObject> text{new win32test::TextDataObject("xy")};
    DragForeign(text.get(), ScreenPointOn(*left, 2));
    EXPECT_EQ(EditorBytes(*left), CountingBytes(40)) << "no drop while switched off";

    left->SetOleDragDrop(true);
    left->DestroyHandle();
    left->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
    win32test::PumpMessagesFor(milliseconds(30));
    EXPECT_TRUE(IsDropTargetRegistered(Window(*left)));
    DragForeign(text.get(), ScreenPointOn(*left, 2));
    Bytes expected = CountingBytes(40);
    expected.insert(expected.begin() + 2, {'x', 'y'});
    EXPECT_EQ(EditorBytes(*left), expected) << "the new window takes drops";
}

TEST_F(EditorDragDropOle, HoldingTheDragOnTheTopRowScrollsUp)
{
    LoadBytes(*left, CountingBytes(8 * 200));
    left->SetTopRowClamped(40);
    const int32_t offsetOnTopRow = (40 - 2) * 8 + 3;
    ComOwner<win32test::TextDataObject> text{new win32test::TextDataObject("z")};
    DragForeign(text.get(), ScreenPointOn(*left, offsetOnTopRow), 0, [] { Pause(400); });
    // The drop went in where the marker was, on the top row: in view, so no caret move scrolled.
    EXPECT_LT(left->TopRow(), 40) << "scrolled while the pointer rested on the top row";
    EXPECT_GT(left->TopRow(), 2);
    const Bytes before = CountingBytes(8 * 200);
    const Bytes after = EditorBytes(*left);
    ASSERT_EQ(after.size(), before.size() + 1);
    const auto inserted = static_cast<int32_t>(
        std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin());
    // At the pointer's column, on the row under it: the top row, or the one below it when the
    // last step scrolled after the marker was placed.
    EXPECT_EQ(inserted % 8, 3);
    const int32_t row = inserted / 8 + 2;
    EXPECT_GE(row, left->TopRow());
    EXPECT_LE(row, left->TopRow() + 1);
}

TEST_F(EditorDragDropOle, TheDropMarkerShowsWhileTheDragIsHeld)
{
    right->SelectRange(30, 31);
    const platform::GridCoord cell = right->CellAtOffset(20, false);
    const platform::Rect rect = right->CellRect(cell.col, cell.row);
    const HWND window = Window(*right);
    const platform::Rect client = right->ClientRect();
    win32test::DibSurface before(client.Width(), client.Height());
    ::SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(before.Dc()), PRF_CLIENT);
    win32test::DibSurface held(client.Width(), client.Height());
    ComOwner<win32test::TextDataObject> text{new win32test::TextDataObject("m")};
    DragForeign(text.get(), ScreenPointOn(*right, 20), 0, [&] {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(held.Dc()),
                              PRF_CLIENT, SMTO_BLOCK, 2000, &ignored);
    });
    // The marker: a 2-pixel line down the cell's left edge in one colour, over what was there (a
    // pen 2 pixels wide along x = left + 1 covers left and left + 1).
    const platform::TColor line = held.Pixel(rect.left + 1, rect.top + 2);
    int32_t changed = 0;
    for (int32_t y = rect.top + 2; y < rect.bottom - 2; ++y) {
        for (int32_t x = rect.left; x <= rect.left + 1; ++x) {
            EXPECT_EQ(held.Pixel(x, y), line) << "(" << x << ", " << y << ")";
            changed += held.Pixel(x, y) != before.Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(held.Pixel(rect.right - 1, rect.top + 2), before.Pixel(rect.right - 1, rect.top + 2))
        << "the rest of the cell as before";
    if (const char* pictures = std::getenv("BITRA_DOC_PICTURES")) {
        EXPECT_TRUE(held.SaveBmp(std::string(pictures) + "/drop.bmp"));
    }
}

TEST_F(EditorDragDropOle, AFileThatCannotBeReadIsShownInTheErrorBox)
{
    TempDir dir;
    ComOwner<FileListDataObject> files{new FileListDataObject({dir.Path("missing.bin")})};
    // The box opens on this thread inside Drop, after the release; the watch closes it.
    win32test::MessageBoxWatch watch(std::chrono::seconds(7));
    const DWORD effect = DragForeign(files.get(), ScreenPointOn(*left, 4));
    const std::string boxText = watch.Text();
    EXPECT_EQ(boxText.rfind("Error: ", 0), 0u) << boxText;
    EXPECT_NE(boxText.find("missing.bin"), std::string::npos) << boxText;
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(EditorBytes(*left), CountingBytes(40));
    EXPECT_FALSE(left->DropMarkerShown());
}

// ---- The COM objects themselves.

TQzHDropTarget* TargetOf(const TQzHexEditorEx& editor)
{
    return static_cast<TQzHDropTarget*>(platform::win32::ToCom(editor.DropHandler()->Target()));
}

TEST(EditorDropTargetCom, AWindowDestroyedWithItsParentIsRevoked)
{
    const HWND parent = win32test::CreateParentWindow("revoked with its parent", 300, 200);
    auto editor = std::make_unique<TQzHexEditorEx>();
    editor->SetBounds({0, 0, 300, 200});
    editor->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
    TQzHDropTarget* target = TargetOf(*editor);
    const LONG unregistered = target->References();
    editor->SetOleDragDrop(true);
    EXPECT_GT(target->References(), unregistered) << "registered and locked";
    ::DestroyWindow(parent);
    EXPECT_FALSE(editor->HandleAllocated());
    EXPECT_FALSE(editor->DropHandler()->Registered());
    EXPECT_EQ(target->References(), unregistered) << "revoked and unlocked";
}

// The system may hold the target after its editor has gone (a revocation that failed): the
// target then lives on, refusing every drop, until the system lets go of it.
TEST(EditorDropTargetCom, ATargetHeldAfterItsEditorWentRefusesDrops)
{
    const HWND parent = win32test::CreateParentWindow("target outlives the editor", 300, 200);
    auto editor = std::make_unique<TQzHexEditorEx>();
    editor->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
    TQzHDropTarget* target = TargetOf(*editor);
    target->AddRef();
    editor.reset();
    ComOwner<win32test::TextDataObject> text{new win32test::TextDataObject("t")};
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->DragEnter(text.get(), 0, POINTL{1, 1}, &effect), S_FALSE);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->DragOver(0, POINTL{1, 1}, &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(target->DragLeave(), S_OK);
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->Drop(text.get(), 0, POINTL{1, 1}, &effect), S_FALSE);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(target->Release(), 0u);
    ::DestroyWindow(parent);
}

TEST(EditorDropSourceCom, AnswersTheDragLoop)
{
    ComOwner<TQzHDropSource> source{new TQzHDropSource()};
    EXPECT_EQ(source->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON | MK_SHIFT), S_OK);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_CONTROL), DRAGDROP_S_DROP);
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_LINK), E_INVALIDARG);
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY | DROPEFFECT_MOVE), E_INVALIDARG);
    IUnknown* unknown = nullptr;
    EXPECT_EQ(source->QueryInterface(IID_IDropSource, reinterpret_cast<void**>(&unknown)), S_OK);
    unknown->Release();
}

} // namespace
