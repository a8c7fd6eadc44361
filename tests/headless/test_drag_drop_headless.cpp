// Headless drag and drop: one drop target per window with the system's error codes, and drags
// recorded and answered from the test's script.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/DragDrop.h"
#include "platform/headless/HeadlessDragDrop.h"
#include "tests/support/OleIdentity.h"

namespace {

using ole_identity::Numbered;
using platform::DragOutcome;
using platform::DragResult;
using platform::DropTarget;
using platform::headless::DragDrop;

// Checks the headless drag-and-drop backend that the editor tests drive: it registers and revokes
// one drop target per window, raising the system's error codes as OleError, and RunDrag records
// each call and answers it from a queue the test fills. DragDrop() is shared state, so the fixture
// resets it before every test. The tests read its targets map and drags list directly to see what
// the platform calls left behind.
constexpr platform::NativeWindow kWindow = 0x1234;

// Runs call and returns the code of the OleError it raises, or 0 when it returns normally; any
// other exception passes through to the test.
uint32_t OleErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::OleError& error) {
        return error.Code();
    }
    return 0;
}

class HeadlessDragDropTest : public testing::Test {
protected:
    void SetUp() override { platform::headless::ResetDragDrop(); }

    // The tests need two distinct target pointers, one to register and one the backend must
    // refuse; only their identity is compared.
    DropTarget* const target = Numbered<DropTarget>(0);
    DropTarget* const other = Numbered<DropTarget>(1);
};

TEST_F(HeadlessDragDropTest, OneTargetPerWindowUntilRevoked)
{
    platform::RegisterDropTarget(kWindow, target);
    EXPECT_EQ(DragDrop().targets.at(kWindow), target);
    // A second registration on the same window fails, and it must not replace the first target, as
    // the next check confirms.
    EXPECT_EQ(OleErrorOf([&] { platform::RegisterDropTarget(kWindow, other); }),
              platform::kDragDropAlreadyRegistered);
    EXPECT_EQ(DragDrop().targets.at(kWindow), target);

    platform::RevokeDropTarget(kWindow, target);
    EXPECT_TRUE(DragDrop().targets.empty());
    // After the revoke the window has no entry, so revoking again reports not registered.
    EXPECT_EQ(OleErrorOf([&] { platform::RevokeDropTarget(kWindow, target); }),
              platform::kDragDropNotRegistered);
    platform::RegisterDropTarget(kWindow, other);
    EXPECT_EQ(DragDrop().targets.at(kWindow), other);
}

TEST_F(HeadlessDragDropTest, RefusesWhatTheSystemWouldGetWrong)
{
    EXPECT_EQ(OleErrorOf([&] { platform::RegisterDropTarget(0, target); }),
              platform::kDragDropInvalidWindow);
    EXPECT_EQ(OleErrorOf([&] { platform::RegisterDropTarget(kWindow, nullptr); }),
              platform::kOleInvalidArgument);
    // Revoking with another target would unlock the wrong object.
    platform::RegisterDropTarget(kWindow, target);
    // Revoke checks the target against the registered one: a mismatch raises invalid argument and
    // keeps the registration.
    EXPECT_EQ(OleErrorOf([&] { platform::RevokeDropTarget(kWindow, other); }),
              platform::kOleInvalidArgument);
    EXPECT_EQ(DragDrop().targets.at(kWindow), target);
}

TEST_F(HeadlessDragDropTest, DragsAreRecordedAndAnsweredInOrder)
{
    DragDrop().answers = {DragResult{DragOutcome::Dropped, platform::kDropEffectMove},
                          DragResult{DragOutcome::Cancelled, platform::kDropEffectNone}};
    auto* data = Numbered<platform::DataObject>(2);
    auto* source = Numbered<platform::DropSource>(3);
    const platform::DropEffect allowed = platform::kDropEffectCopy | platform::kDropEffectMove;

    EXPECT_EQ(platform::RunDrag(data, source, allowed),
              (DragResult{DragOutcome::Dropped, platform::kDropEffectMove}));
    EXPECT_EQ(platform::RunDrag(data, source, platform::kDropEffectCopy).outcome,
              DragOutcome::Cancelled);
    // The answer queue holds two results, so the third drag throws; the check below still counts
    // three drags, so each call is recorded before its answer is looked up.
    EXPECT_THROW(platform::RunDrag(data, source, allowed), std::logic_error);

    ASSERT_EQ(DragDrop().drags.size(), 3u);
    EXPECT_EQ(DragDrop().drags[0].data, data);
    EXPECT_EQ(DragDrop().drags[0].source, source);
    EXPECT_EQ(DragDrop().drags[0].allowed, allowed);
    EXPECT_EQ(DragDrop().drags[1].allowed, platform::kDropEffectCopy);
}

} // namespace
