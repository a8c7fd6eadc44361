// The clipboard seam on the real OLE clipboard: text put on it reads back through OleGetClipboard
// and through plain GetClipboardData; flushing keeps the text but lets go of the object; clearing
// empties it; formats registered by name.
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/win32/OleHandles.h"
#include "tests/support/TextDataObject.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using platform::win32::ComOwner;
using platform::win32::ToCom;
using platform::win32::ToHandle;
using win32test::TextDataObject;

// The one text each fixture object carries; every readback in this file is compared with this same
// literal.
constexpr const char* kText = "BitraEdit clipboard 41 00 42";

// Each test gets a fresh data object, owned through ComOwner, and its platform handle; tests hand
// only the handle to the platform calls.
class OleClipboardTest : public testing::Test {
protected:
    // Clearing after every test releases any reference the clipboard still holds and leaves no
    // text behind for the next test's checks.
    void TearDown() override { platform::ClearClipboard(); }

    ComOwner<TextDataObject> text{new TextDataObject(kText)};
    // Declared after text, so it is initialised from the already-built object.
    platform::DataObject* const handle = ToHandle(text.get());
};

TEST_F(OleClipboardTest, PutTextReadsBackThroughOleAndThePlainClipboard)
{
    platform::PutOnClipboard(handle);
    EXPECT_TRUE(platform::IsOnClipboard(handle));
    // One reference belongs to the test's ComOwner, so a count above 1 means the clipboard added
    // its own.
    EXPECT_GT(text->References(), 1) << "the clipboard keeps its own reference";
    {
        // Held only in this inner scope, so the reference it carries is released before the plain
        // clipboard read below.
        const platform::DataObjectRef contents = platform::ClipboardContents();
        ASSERT_NE(contents.Get(), nullptr);
        EXPECT_EQ(win32test::TextOf(ToCom(contents.Get())), kText);
    }
    EXPECT_EQ(win32test::PlainClipboardText(), kText);
}

TEST_F(OleClipboardTest, FlushKeepsTheTextAndLetsGoOfTheObject)
{
    platform::PutOnClipboard(handle);
    platform::FlushClipboard();
    EXPECT_FALSE(platform::IsOnClipboard(handle));
    // Only the ComOwner's reference is left once the flush has released the clipboard's.
    EXPECT_EQ(text->References(), 1);
    EXPECT_EQ(win32test::PlainClipboardText(), kText);
    // After the flush the contents come back as some other object that still yields the same text.
    const platform::DataObjectRef contents = platform::ClipboardContents();
    EXPECT_EQ(win32test::TextOf(ToCom(contents.Get())), kText);
}

TEST_F(OleClipboardTest, ClearEmptiesTheClipboardAndLetsGoOfTheObject)
{
    platform::PutOnClipboard(handle);
    platform::ClearClipboard();
    EXPECT_FALSE(platform::IsOnClipboard(handle));
    EXPECT_EQ(text->References(), 1);
    // With the clipboard emptied, no CF_TEXT data is offered at all.
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(OleClipboardTest, AnotherObjectReplacesOurs)
{
    platform::PutOnClipboard(handle);
    ComOwner<TextDataObject> other{new TextDataObject("other")};
    platform::PutOnClipboard(ToHandle(other.get()));
    EXPECT_FALSE(platform::IsOnClipboard(handle));
    EXPECT_TRUE(platform::IsOnClipboard(ToHandle(other.get())));
    EXPECT_EQ(win32test::PlainClipboardText(), "other");
    // Releases the clipboard's reference to other while its owner is still in scope.
    platform::ClearClipboard();
}

TEST_F(OleClipboardTest, PuttingNoObjectIsRefused)
{
    try {
        platform::PutOnClipboard(nullptr);
        // Reached only if PutOnClipboard returned without throwing.
        FAIL() << "no OleError";
    } catch (const platform::OleError& error) {
        EXPECT_EQ(error.Code(), platform::kOleInvalidArgument);
        EXPECT_STRNE(error.what(), "");
    }
}

TEST(OleClipboardFormats, OneNumberPerNameInAnyCase)
{
    const platform::ClipboardFormat format =
        platform::RegisteredClipboardFormat("BitraEdit Test Format");
    // Windows hands out registered formats from 0xC000 upward, below which lie the predefined
    // ones.
    EXPECT_GE(format, 0xC000u);
    // Name lookup ignores case, so differently cased names map to one number.
    EXPECT_EQ(platform::RegisteredClipboardFormat("BITRAEDIT test format"), format);
    EXPECT_NE(platform::RegisteredClipboardFormat("BitraEdit Other Format"), format);
    EXPECT_EQ(platform::ClipboardFormatName(format), "BitraEdit Test Format");
    // A predefined format has no registered name and reads back as an empty string.
    EXPECT_EQ(platform::ClipboardFormatName(platform::kClipboardText), "");
    EXPECT_THROW(platform::RegisteredClipboardFormat(""), platform::OleError);
}

} // namespace
