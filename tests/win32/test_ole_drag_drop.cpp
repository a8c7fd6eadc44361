// The drag-and-drop seam on real OLE: a drop target registered on a window (once only), revoked,
// and a drag that the system's drag loop carries onto it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/DragDrop.h"
#include "platform/win32/ComObject.h"
#include "platform/win32/OleHandles.h"
#include "tests/support/ScriptedDropSource.h"
#include "tests/support/TextDataObject.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using platform::win32::ComOwner;
using platform::win32::ToHandle;
using win32test::TextDataObject;

// A drop target that accepts a copy of anything and keeps the text of what is dropped.
class CopyingDropTarget final : public platform::win32::ComObject<IDropTarget> {
public:
    // Counts DragEnter calls.
    int Entered() const { return entered_; }
    const std::string& DroppedText() const { return droppedText_; }

    // Masking the offered effects to copy only: copy|move offered becomes copy, while move alone
    // becomes DROPEFFECT_NONE, which refuses the drop.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        ++entered_;
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
    // The same mask on every move keeps the answer stable while the pointer rests on the window.
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    // No exception may leave a COM method, so a failure to read the text becomes E_UNEXPECTED with
    // no effect.
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        try {
            droppedText_ = win32test::TextOf(data);
            *effect &= DROPEFFECT_COPY;
            return S_OK;
        } catch (...) {
            *effect = DROPEFFECT_NONE;
            return E_UNEXPECTED;
        }
    }

private:
    int entered_ = 0;
    std::string droppedText_;
};

// Returns the code of an OleError thrown by call, or 0 when call returns normally; any other
// exception propagates.
uint32_t OleErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::OleError& error) {
        return error.Code();
    }
    return 0;
}

class OleDragDropTest : public testing::Test {
protected:
    // The window lives exactly as long as the fixture and is destroyed in the destructor.
    OleDragDropTest() : window(win32test::CreateParentWindow("Bitra drop target", 200, 200)) {}
    ~OleDragDropTest() override { ::DestroyWindow(window); }

    platform::NativeWindow Window() const
    {
        // The platform layer takes the HWND reinterpreted as its NativeWindow.
        return reinterpret_cast<platform::NativeWindow>(window);
    }

    HWND window;
    ComOwner<CopyingDropTarget> target{new CopyingDropTarget()};
};

TEST_F(OleDragDropTest, TargetRegistersOnceAndRevokes)
{
    ASSERT_NE(window, nullptr);
    // Baseline count, so the check below sees the references that registration itself takes.
    const LONG unregisteredReferences = target->References();
    platform::RegisterDropTarget(Window(), ToHandle(target.get()));
    EXPECT_GT(target->References(), unregisteredReferences) << "registered and locked";
    // A second registration on the same window is refused with DRAGDROP_E_ALREADYREGISTERED, cast
    // to the uint32_t that OleErrorOf returns.
    EXPECT_EQ(OleErrorOf([&] { platform::RegisterDropTarget(Window(), ToHandle(target.get())); }),
              static_cast<uint32_t>(DRAGDROP_E_ALREADYREGISTERED));

    platform::RevokeDropTarget(Window(), ToHandle(target.get()));
    // Revoking gives back every reference that registration took.
    EXPECT_EQ(target->References(), unregisteredReferences);
    // With nothing left registered, a second revoke fails with DRAGDROP_E_NOTREGISTERED.
    EXPECT_EQ(OleErrorOf([&] { platform::RevokeDropTarget(Window(), ToHandle(target.get())); }),
              static_cast<uint32_t>(DRAGDROP_E_NOTREGISTERED));
}

// The drag loop drops on the window under the pointer: the pointer rests on the target's window.
class OleDragTest : public OleDragDropTest {
protected:
    // The window is made topmost and the cursor put at (100, 100), inside the 200 by 200 window;
    // the message pump lets the window settle before the target is registered.
    void SetUp() override
    {
        ASSERT_NE(window, nullptr);
        ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetCursorPos(100, 100);
        win32test::PumpMessagesFor(std::chrono::milliseconds(50));
        platform::RegisterDropTarget(Window(), ToHandle(target.get()));
    }
    // Revoked before the fixture's destructor destroys the window.
    void TearDown() override { platform::RevokeDropTarget(Window(), ToHandle(target.get())); }

    ComOwner<TextDataObject> text{new TextDataObject("dragged bytes")};
};

TEST_F(OleDragTest, DropReportsThePerformedEffect)
{
    // The source is built with DRAGDROP_S_DROP, the answer it is scripted to give.
    ComOwner<win32test::ScriptedDropSource> source{
        new win32test::ScriptedDropSource(DRAGDROP_S_DROP)};
    const platform::DragResult result =
        platform::RunDrag(ToHandle(text.get()), ToHandle(source.get()),
                          platform::kDropEffectCopy | platform::kDropEffectMove);
    // Copy and move were offered and the target masks them to copy, so copy is the effect
    // reported.
    EXPECT_EQ(result,
              (platform::DragResult{platform::DragOutcome::Dropped, platform::kDropEffectCopy}));
    // The drag entered the target exactly once before dropping.
    EXPECT_EQ(target->Entered(), 1);
    EXPECT_EQ(target->DroppedText(), "dragged bytes");
}

TEST_F(OleDragTest, CancelReportsNoEffect)
{
    ComOwner<win32test::ScriptedDropSource> source{
        new win32test::ScriptedDropSource(DRAGDROP_S_CANCEL)};
    const platform::DragResult result =
        platform::RunDrag(ToHandle(text.get()), ToHandle(source.get()), platform::kDropEffectCopy);
    // A cancelled drag never reaches Drop, so no effect is reported and the target's text stays
    // empty.
    EXPECT_EQ(result,
              (platform::DragResult{platform::DragOutcome::Cancelled, platform::kDropEffectNone}));
    EXPECT_EQ(target->DroppedText(), "");
}

} // namespace
