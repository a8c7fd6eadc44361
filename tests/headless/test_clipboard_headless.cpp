// The headless clipboard: ownership, flush, clear, another application taking over, references
// handed out, and formats registered by name.
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/headless/HeadlessClipboard.h"
#include "tests/support/OleIdentity.h"

namespace {

using ole_identity::Numbered;
using platform::DataObject;
using platform::headless::Clipboard;

// Each test starts from a reset headless clipboard with its counters at zero; ours and theirs are
// two distinct objects, Numbered 0 and 1.
class HeadlessClipboardTest : public testing::Test {
protected:
    void SetUp() override { platform::headless::ResetClipboard(); }

    DataObject* const ours = Numbered<DataObject>(0);
    DataObject* const theirs = Numbered<DataObject>(1);
};

TEST_F(HeadlessClipboardTest, PutObjectIsCurrentAndOffered)
{
    platform::PutOnClipboard(ours);
    EXPECT_TRUE(platform::IsOnClipboard(ours));
    EXPECT_FALSE(platform::IsOnClipboard(theirs));
    EXPECT_FALSE(platform::IsOnClipboard(nullptr));
    {
        // The reference that ClipboardContents hands out is counted in referencesOut until it
        // leaves this scope.
        const platform::DataObjectRef contents = platform::ClipboardContents();
        EXPECT_EQ(contents.Get(), ours);
        EXPECT_EQ(Clipboard().referencesOut, 1);
    }
    EXPECT_EQ(Clipboard().referencesOut, 0);
}

TEST_F(HeadlessClipboardTest, FlushKeepsTheDataButLetsGoOfTheObject)
{
    platform::PutOnClipboard(ours);
    // After a flush, ours is no longer current, yet offered still records it as the data's source.
    platform::FlushClipboard();
    EXPECT_FALSE(platform::IsOnClipboard(ours));
    EXPECT_EQ(Clipboard().offered, ours);
    EXPECT_EQ(Clipboard().flushes, 1);
    // Nothing of ours is left to render.
    platform::FlushClipboard();
    EXPECT_EQ(Clipboard().flushes, 1);
}

TEST_F(HeadlessClipboardTest, ClearEmptiesTheClipboard)
{
    platform::PutOnClipboard(ours);
    platform::ClearClipboard();
    EXPECT_FALSE(platform::IsOnClipboard(ours));
    // After a clear there is nothing to hand out and no reference outstanding.
    EXPECT_EQ(platform::ClipboardContents().Get(), nullptr);
    EXPECT_EQ(Clipboard().referencesOut, 0);
}

TEST_F(HeadlessClipboardTest, AnotherApplicationTakesTheClipboardOver)
{
    platform::PutOnClipboard(ours);
    // Once another application owns the clipboard, a flush renders nothing: flushes stays 0 and
    // offered is theirs.
    platform::headless::ReplaceClipboardFromOutside(theirs);
    EXPECT_FALSE(platform::IsOnClipboard(ours));
    EXPECT_EQ(platform::ClipboardContents().Get(), theirs);
    platform::FlushClipboard();
    EXPECT_EQ(Clipboard().flushes, 0);
    EXPECT_EQ(Clipboard().offered, theirs);
}

TEST_F(HeadlessClipboardTest, PuttingNoObjectIsRefused)
{
    platform::PutOnClipboard(ours);
    try {
        // A null object raises OleError with the invalid-argument code, and the object already on
        // the clipboard stays.
        platform::PutOnClipboard(nullptr);
        FAIL() << "no OleError";
    } catch (const platform::OleError& error) {
        EXPECT_EQ(error.Code(), platform::kOleInvalidArgument);
        EXPECT_STREQ(error.what(), "OLE error 80070057");
    }
    EXPECT_TRUE(platform::IsOnClipboard(ours));
}

TEST(HeadlessClipboardFormats, OneNumberPerNameInAnyCase)
{
    const platform::ClipboardFormat own =
        platform::RegisteredClipboardFormat("TQzHexeditor Clipboard Format");
    const platform::ClipboardFormat contents = platform::RegisteredClipboardFormat("FileContents");
    // Registered formats are numbered from 0xC000 up. A name in another case gets the same number,
    // and ClipboardFormatName returns the spelling first registered.
    EXPECT_GE(own, 0xC000u);
    EXPECT_GE(contents, 0xC000u);
    EXPECT_NE(own, contents);
    EXPECT_EQ(platform::RegisteredClipboardFormat("TQZHEXEDITOR clipboard format"), own);
    EXPECT_EQ(platform::ClipboardFormatName(own), "TQzHexeditor Clipboard Format");
    EXPECT_EQ(platform::ClipboardFormatName(contents), "FileContents");
    // A predefined format has no registered name, and an empty name cannot be registered.
    EXPECT_EQ(platform::ClipboardFormatName(platform::kClipboardText), "");
    EXPECT_THROW(platform::RegisteredClipboardFormat(""), platform::OleError);
}

} // namespace
