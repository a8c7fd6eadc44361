// The extended editor's clipboard on the headless backend: copy and cut onto the recording
// clipboard, paste of data objects that tests describe, the format-selection dialog answered by
// scripts, the clipboard keys, and the release when an editor goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/QzHFormatSelDialog.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"
#include "platform/headless/HeadlessForms.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/FileListBlocks.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::ClipboardFormat;
using platform::RunningForm;
using platform::headless::HeadlessDataContents;
using platform::headless::HeadlessOffer;
namespace dialog = format_sel_dialog;

// An extended editor with a window, ready for keys.
struct Editor {
    // Exercises TQzHexEditorEx's copy, cut and paste against the headless clipboard, whose offered
    // object and owner the tests inspect through ClipboardBlock and Clipboard(). Outside data is
    // put on the clipboard with OfferFromOutside, built from Offer and Text blocks, so the editor
    // reads it as another program's. Where several text formats compete, the editor shows the
    // format-selection dialog, and AnswerNextForm scripts play the user; TearDown fails any test
    // that leaves a script unused. Each test starts from the five bytes 41 00 42 43 44 in insert
    // mode, with the remembered format choice cleared.
    Editor()
    {
        editor = std::make_unique<TQzHexEditorEx>();
        OpenRecordingWindow(*editor);
    }
    TQzHexEditorEx& operator*() { return *editor; }
    TQzHexEditorEx* operator->() { return editor.get(); }
    std::unique_ptr<TQzHexEditorEx> editor;
};

HeadlessOffer Offer(ClipboardFormat format, Bytes block)
{
    HeadlessOffer offer;
    offer.format = platform::OfferedFormat{format};
    offer.block = std::move(block);
    return offer;
}

// Appends the terminating zero that the text formats carry, so Text("ab") is 'a','b',0 and
// Text("") is a single 0.
Bytes Text(const std::string& text)
{
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Another program puts these offers on the clipboard.
void OfferFromOutside(std::vector<HeadlessOffer> offers)
{
    HeadlessDataContents contents;
    contents.offers = std::move(offers);
    // The offers go in a fresh data object that replaces the clipboard by the outside path, so the
    // editor does not own it, as after another program's copy.
    platform::DataObject* data = platform::headless::NewDataObject(std::move(contents));
    platform::headless::ReplaceClipboardFromOutside(data);
}

// The block the clipboard's object offers in format; empty when it offers none.
Bytes ClipboardBlock(ClipboardFormat format)
{
    HeadlessDataContents* contents =
        platform::headless::ContentsOf(platform::headless::Clipboard().offered);
    // A null contents pointer and a format that is not offered both give an empty block, which the
    // tests compare against.
    if (contents == nullptr) return {};
    for (const HeadlessOffer& offer : contents->offers)
        if (offer.format.format == format) return platform::headless::OfferedBlock(offer);
    return {};
}

class EditorClipboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::headless::ResetClipboard();
        platform::headless::ResetForms();
        // -1 clears the remembered dialog choice, so no test inherits a preselected format from an
        // earlier one.
        editor::SetRememberedFormatChoice(-1);
        LoadBytes(*editor, {0x41, 0x00, 0x42, 0x43, 0x44});
        editor->SetInsertMode(true);
    }
    void TearDown() override
    {
        // Every AnswerNextForm script must have been used: a script still waiting means the dialog
        // the test expected never opened.
        EXPECT_EQ(platform::headless::WaitingFormScripts(), 0u);
        platform::headless::ResetClipboard();
        platform::headless::ResetDataObjects();
    }

    void Select(int32_t first, int32_t last) { editor->SelectRange(first, last); }
    // The editor's caret at offset, no selection.
    void PlaceCaret(int32_t offset)
    {
        // The selection is cancelled first because one left over from Select would let copy and
        // cut succeed where the test wants neither.
        editor->CancelSelection(false);
        const platform::GridCoord cell = editor->CellAtOffset(offset, false);
        editor->MoveCurrentCell(cell.col, cell.row);
    }
    // The drop marker on offset's cell, where a drop goes in.
    void PointDropAt(int32_t offset)
    {
        const platform::GridCoord cell = editor->CellAtOffset(offset, false);
        const platform::Rect rect = editor->CellRect(cell.col, cell.row);
        // One pixel inside the cell's top-left corner lands in that cell, so the drop position
        // becomes offset.
        editor->UpdateDropPosition(rect.left + 1, rect.top + 1);
    }

    Editor editor;
};

TEST_F(EditorClipboardTest, CopyPutsTheSelectionOnTheClipboardInFourFormats)
{
    // SelectRange is inclusive: 0..2 selects the three bytes 41 00 42.
    Select(0, 2);
    ASSERT_TRUE(editor->CopyToClipboard());
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    EXPECT_NE(platform::headless::Clipboard().owner, nullptr);
    // The text format stops at the first zero byte: of 41 00 42 only 41 goes out, followed by the
    // terminator.
    EXPECT_EQ(ClipboardBlock(platform::kClipboardText), Bytes({0x41, 0}));
    // The own format starts with a four-character tag; the four bytes 3,0,0,0 just before the data
    // are a little-endian count that matches the three bytes that follow.
    EXPECT_EQ(ClipboardBlock(formats.own),
              Bytes({'Q', 'Z', 'T', 'H', 1, 0, 1, 0, 3, 0, 0, 0, 0x41, 0x00, 0x42}));
    EXPECT_EQ(ClipboardBlock(formats.fileContents), Bytes({0x41, 0x00, 0x42}));
    EXPECT_EQ(ClipboardBlock(formats.fileGroupDescriptor).size(), 336u);
    // Copying leaves the editor's bytes as they were.
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44}));
}

TEST_F(EditorClipboardTest, CopyAndCutNeedASelectionAndCutAnEditableSize)
{
    PlaceCaret(1);
    // With only a caret and no selection there is nothing to copy, and the clipboard stays empty.
    EXPECT_FALSE(editor->CanCopy());
    EXPECT_FALSE(editor->CopyToClipboard());
    EXPECT_FALSE(editor->CutToClipboard());
    EXPECT_EQ(platform::headless::Clipboard().offered, nullptr);

    Select(1, 2);
    editor->SetReadOnlyView(true);
    EXPECT_TRUE(editor->CanCopy());
    // A read-only view can still copy its selection but never cut it, and the refused cut leaves
    // no undo step.
    EXPECT_FALSE(editor->CanCut());
    EXPECT_FALSE(editor->CutToClipboard());
    EXPECT_EQ(platform::headless::Clipboard().offered, nullptr) << "nothing copied";
    EXPECT_FALSE(editor->CanUndo());
    editor->SetReadOnlyView(false);
    editor->SetNoSizeChange(true);
    // With size changes forbidden, a cut (which deletes) is refused even though the view is
    // editable.
    EXPECT_FALSE(editor->CanCut());
}

TEST_F(EditorClipboardTest, CutCopiesDeletesAndUndoes)
{
    Select(1, 2);
    ASSERT_TRUE(editor->CutToClipboard());
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x43, 0x44}));
    // Select(1,2) removes 00 42, which is also what the file-contents format carries.
    EXPECT_EQ(ClipboardBlock(editor::QzHClipboardFormats().fileContents), Bytes({0x00, 0x42}));
    EXPECT_EQ(editor->UndoDescription(), "Cut to Clipboard");
    editor->Undo();
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44}));
}

TEST_F(EditorClipboardTest, OwnFormatPastesExactlyWithoutADialogBetweenEditors)
{
    Select(0, 2);
    ASSERT_TRUE(editor->CopyToClipboard());
    Editor other;
    LoadBytes(*other, {0xAA, 0xBB});
    other->SetInsertMode(true);
    // Selecting byte 1 (BB) makes the paste replace it, so the three pasted bytes follow AA.
    other->SelectRange(1, 1);
    ASSERT_TRUE(other->CanPaste());
    ASSERT_TRUE(other->PasteFromClipboard());
    EXPECT_EQ(EditorBytes(*other), Bytes({0xAA, 0x41, 0x00, 0x42}));
    EXPECT_EQ(other->UndoDescription(), "Paste from Clipboard");
    // The editor's own format is taken directly, so no form is shown.
    EXPECT_TRUE(platform::headless::ShownForms().empty());
}

TEST_F(EditorClipboardTest, SeveralTextFormatsOpenTheDialogInPreferenceOrder)
{
    // The four offers arrive in the order OEM, Unicode, plain text, locale; the dialog lists the
    // text formats in its own preference order instead, as the check after the paste shows.
    OfferFromOutside({Offer(kCfOemText, Text("oem")), Offer(kCfUnicodeText, {'u', 0, 0, 0}),
                      Offer(platform::kClipboardText, Text("ansi")),
                      Offer(kCfLocale, {9, 4, 0, 0})});
    PlaceCaret(5);
    // The script runs while the dialog is open. Plain text starts selected, and the hex-text box
    // is enabled only for the plain and OEM text entries. Double-clicking item 1 picks Unicode
    // Text and closes the dialog.
    platform::AnswerNextForm(dialog::kCaption, [](RunningForm& form) {
        EXPECT_EQ(form.Text(dialog::kFormatList), "Text");
        EXPECT_TRUE(form.Enabled(dialog::kHexTextBox));
        EXPECT_TRUE(form.Enabled(dialog::kOkButton));
        form.ClickItem(dialog::kFormatList, 1);
        EXPECT_EQ(form.Text(dialog::kFormatList), "Unicode Text");
        EXPECT_FALSE(form.Enabled(dialog::kHexTextBox));
        form.ClickItem(dialog::kFormatList, 2);
        EXPECT_TRUE(form.Enabled(dialog::kHexTextBox)) << "OEM Text";
        form.ClickItem(dialog::kFormatList, 3);
        EXPECT_FALSE(form.Enabled(dialog::kHexTextBox)) << "Text Locale";
        form.DoubleClickItem(dialog::kFormatList, 1);
    });
    ASSERT_TRUE(editor->PasteFromClipboard());
    ASSERT_EQ(platform::headless::ShownForms().size(), 1u);
    const platform::FormDescription& shown = platform::headless::ShownForms()[0];
    EXPECT_EQ(shown.controls[0].items,
              std::vector<std::string>({"Text", "Unicode Text", "OEM Text", "Text Locale"}));
    // The caret sat after the last byte, so the pasted Unicode text is appended: the two bytes of
    // 'u' go in without the two-byte terminating zero.
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44, 'u', 0}));
    // The chosen format is remembered, so the next dialog opens on it.
    EXPECT_EQ(editor::RememberedFormatChoice(), static_cast<int32_t>(kCfUnicodeText));

    platform::AnswerNextForm(dialog::kCaption, [](RunningForm& form) {
        EXPECT_EQ(form.Text(dialog::kFormatList), "Unicode Text") << "the remembered choice";
        EXPECT_FALSE(form.Enabled(dialog::kHexTextBox));
        form.Press(dialog::kCancelButton);
    });
    // Cancelling returns false and inserts nothing, so the byte count stays at seven.
    EXPECT_FALSE(editor->PasteFromClipboard());
    EXPECT_EQ(EditorBytes(*editor).size(), 7u) << "a cancelled dialog inserts nothing";
}

TEST_F(EditorClipboardTest, TheCheckBoxTurnsHexTextOnForPasteAndLaterCopies)
{
    // With hex text on, only the hex digits of "0x41 42,4" count, in the order 0,4,1,4,2,4. They
    // pair into 04 14 24; the x, the space and the comma are skipped.
    OfferFromOutside({Offer(platform::kClipboardText, Text("0x41 42,4")),
                      Offer(kCfUnicodeText, {'0', 0, 0, 0})});
    PlaceCaret(0);
    platform::AnswerNextForm(dialog::kCaption, [](RunningForm& form) {
        EXPECT_FALSE(form.Checked(dialog::kHexTextBox));
        form.SetChecked(dialog::kHexTextBox, true);
        form.Press(dialog::kOkButton);
    });
    ASSERT_TRUE(editor->PasteFromClipboard());
    // Ticking the box changes the editor's option, not just this one paste.
    EXPECT_TRUE(editor->ClipboardAsHexText());
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x04, 0x14, 0x24, 0x41, 0x00, 0x42, 0x43, 0x44}));

    Select(0, 1);
    ASSERT_TRUE(editor->CopyToClipboard());
    // With the option still on, copying 04 14 writes their hex digits out as text.
    EXPECT_EQ(ClipboardBlock(platform::kClipboardText), Text("0414"));
}

TEST_F(EditorClipboardTest, HexTextWithSwappedNibbles)
{
    editor->SetClipboardAsHexText(true);
    editor->SetSwapNibbles(true);
    OfferFromOutside({Offer(platform::kClipboardText, Text("0x41 42,4"))});
    PlaceCaret(0);
    ASSERT_TRUE(editor->PasteFromClipboard());
    const Bytes bytes = EditorBytes(*editor);
    // Swapped nibbles turn each digit pair around, so 04 14 24 become 40 41 42.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), Bytes({0x40, 0x41, 0x42}));
}

TEST_F(EditorClipboardTest, WhatPastesNothing)
{
    struct Case {
        const char* what;
        std::vector<HeadlessOffer> offers;
        bool hexText;
    };
    // readFails makes reading this offer fail, for the "GetData fails" case.
    HeadlessOffer failing = Offer(kCfTiff, {1, 2});
    failing.readFails = true;
    // The own-format case differs from a block the editor writes only in the four bytes after the
    // tag, which its label reads as a version the editor refuses.
    const Case cases[] = {
        {"empty text", {Offer(platform::kClipboardText, Text(""))}, false},
        {"hex text without digits", {Offer(platform::kClipboardText, Text("xyz"))}, true},
        {"own format of version 0x00010002",
         {Offer(editor::QzHClipboardFormats().own,
                {'Q', 'Z', 'T', 'H', 2, 0, 1, 0, 1, 0, 0, 0, 7})},
         false},
        {"GetData fails", {failing}, false},
        {"nothing accepted", {Offer(4, {1})}, false},
    };
    // Each case must leave the five bytes as they were with no undo step, so the cases share one
    // editor without reloading; the hex-text option is set per case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor->SetClipboardAsHexText(c.hexText);
        OfferFromOutside(c.offers);
        PlaceCaret(0);
        EXPECT_FALSE(editor->PasteFromClipboard());
        EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44}));
        EXPECT_FALSE(editor->CanUndo());
    }
}

TEST_F(EditorClipboardTest, OtherFormatsOffLeavesOnlyTheOwnFormatAndFileLists)
{
    OfferFromOutside({Offer(platform::kClipboardText, Text("text"))});
    EXPECT_TRUE(editor->CanPaste());
    editor->SetSupportsOtherClipFormats(false);
    // Switching other formats off leaves only the own format and file lists, so plain text no
    // longer counts as pasteable.
    EXPECT_FALSE(editor->CanPaste());
    EXPECT_FALSE(editor->PasteFromClipboard());
}

TEST_F(EditorClipboardTest, ReadOnlyOrFixedSizeNeverPastes)
{
    OfferFromOutside({Offer(platform::kClipboardText, Text("t"))});
    editor->SetReadOnlyView(true);
    EXPECT_FALSE(editor->CanPaste());
    editor->SetReadOnlyView(false);
    editor->SetNoSizeChange(true);
    EXPECT_FALSE(editor->CanPaste());
    // Once the clipboard is emptied, paste stays impossible even after size changes are allowed
    // again.
    platform::headless::ResetClipboard();
    editor->SetNoSizeChange(false);
    EXPECT_FALSE(editor->CanPaste()) << "an empty clipboard";
}

TEST_F(EditorClipboardTest, FileListPastesTheFirstFileAndALinkDropInsertsTheNames)
{
    TempDir dir;
    WriteWholeFile(dir.Path("one.bin"), {0x11, 0x22});
    WriteWholeFile(dir.Path("two.bin"), {0x33});
    const HeadlessOffer files =
        Offer(kCfHDrop, test::AnsiFileListBlock({dir.Path("one.bin"), dir.Path("two.bin")}));
    HeadlessDataContents contents;
    contents.offers = {files, Offer(platform::kClipboardText, Text("t"))};
    // The same object goes on the clipboard and is used for the drop below, so both routes read
    // one file list.
    platform::DataObject* data = platform::headless::NewDataObject(contents);
    platform::headless::ReplaceClipboardFromOutside(data);

    PlaceCaret(5);
    ASSERT_TRUE(editor->PasteFromClipboard());
    // Pasting a file list inserts the first file's contents, 11 22, at the caret after the last
    // byte; neither the second file nor the text offer is used.
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44, 0x11, 0x22}));

    platform::DropEffect effect = platform::kDropEffectMove;
    // Asked for a move, the drop route answers a file list with a link.
    ASSERT_TRUE(editor->FindAcceptedFormat(data, editor::DataRoute::Drop, effect));
    EXPECT_EQ(effect, platform::kDropEffectLink);
    PointDropAt(0);
    ASSERT_TRUE(editor->InsertFromDataObject(data, editor::DataRoute::Drop, effect, {}));
    // A link drop inserts each path followed by a zero. Only that prefix is compared, since the
    // old bytes follow it.
    std::string names = dir.Path("one.bin") + '\0' + dir.Path("two.bin") + '\0';
    const Bytes bytes = EditorBytes(*editor);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(names.size())), names);
    EXPECT_EQ(editor->UndoDescription(), "Data Dropped");
}

TEST_F(EditorClipboardTest, APastedFileThatCannotBeReadRaisesItsError)
{
    TempDir dir;
    const HeadlessOffer files = Offer(kCfHDrop, test::AnsiFileListBlock({dir.Path("missing.bin")}));
    OfferFromOutside({files});
    // A file that cannot be read makes the paste throw, and the editor keeps its bytes.
    EXPECT_ANY_THROW(editor->PasteFromClipboard());
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44}));
}

TEST_F(EditorClipboardTest, DroppedTextIsNeverReadAsHexText)
{
    editor->SetClipboardAsHexText(true);
    HeadlessDataContents contents;
    contents.offers = {Offer(platform::kClipboardText, Text("41"))};
    platform::DataObject* data = platform::headless::NewDataObject(contents);
    platform::DropEffect effect = platform::kDropEffectCopy;
    ASSERT_TRUE(editor->FindAcceptedFormat(data, editor::DataRoute::Drop, effect));
    // FindAcceptedFormat records the format in the drop route's slot only; the paste slot stays 0.
    EXPECT_EQ(editor->ClipboardController().FormatSlot(editor::DataRoute::Drop),
              platform::kClipboardText);
    EXPECT_EQ(editor->ClipboardController().FormatSlot(editor::DataRoute::Paste), 0u)
        << "each route has its own slot";
    PointDropAt(2);
    ASSERT_TRUE(editor->InsertFromDataObject(data, editor::DataRoute::Drop, effect, {}));
    // The drop ignores the hex-text option: '4' and '1' go in as characters before byte 2, without
    // the terminator.
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, '4', '1', 0x42, 0x43, 0x44}));
    EXPECT_EQ(effect, platform::kDropEffectCopy);
}

TEST_F(EditorClipboardTest, AFailedInsertionSetsTheEffectToNone)
{
    HeadlessDataContents contents;
    contents.offers = {Offer(platform::kClipboardText, Text(""))};
    platform::DataObject* data = platform::headless::NewDataObject(contents);
    platform::DropEffect effect = platform::kDropEffectCopy;
    ASSERT_TRUE(editor->FindAcceptedFormat(data, editor::DataRoute::Drop, effect));
    // Empty text inserts nothing, so the insertion fails and the effect it reports back becomes
    // none.
    EXPECT_FALSE(editor->InsertFromDataObject(data, editor::DataRoute::Drop, effect, {}));
    EXPECT_EQ(effect, platform::kDropEffectNone);
}

TEST_F(EditorClipboardTest, ClipboardKeys)
{
    using namespace platform;
    // consumed means the editor cleared the key to 0; onClipboard means the editor owns the
    // clipboard afterwards.
    struct Case {
        const char* what;
        ShiftState shift;
        KeyCode key;
        bool consumed;
        Bytes after;
        bool onClipboard;
    };
    // Bytes 1..2 selected, the clipboard holding "Z" from outside.
    const Case cases[] = {
        {"Ctrl+C copies", kShiftCtrl, 'C', true, {0x41, 0x00, 0x42, 0x43, 0x44}, true},
        {"Ctrl+X cuts", kShiftCtrl, 'X', true, {0x41, 0x43, 0x44}, true},
        {"Ctrl+V pastes", kShiftCtrl, 'V', true, {0x41, 'Z', 0x43, 0x44}, false},
        {"Ctrl+Shift+C is no copy",
         kShiftCtrl | kShiftShift,
         'C',
         false,
         {0x41, 0x00, 0x42, 0x43, 0x44},
         false},
        {"Ctrl+Insert toggles insert mode",
         kShiftCtrl,
         kKeyInsert,
         true,
         {0x41, 0x00, 0x42, 0x43, 0x44},
         false},
        {"Shift+Insert toggles insert mode",
         kShiftShift,
         kKeyInsert,
         true,
         {0x41, 0x00, 0x42, 0x43, 0x44},
         false},
        {"Shift+Delete deletes, copying nothing",
         kShiftShift,
         kKeyDelete,
         true,
         {0x41, 0x43, 0x44},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same bytes, insert mode, clipboard text "Z" and selection
        // 1..2, since the previous case may have edited or toggled them.
        LoadBytes(*editor, {0x41, 0x00, 0x42, 0x43, 0x44});
        editor->SetInsertMode(true);
        OfferFromOutside({Offer(platform::kClipboardText, Text("Z"))});
        Select(1, 2);
        KeyCode key = c.key;
        editor->KeyDown(key, c.shift);
        // KeyDown clears a key it handles to 0; a key it leaves alone stays set, for other
        // handlers.
        EXPECT_EQ(key == 0, c.consumed);
        // Only the Insert cases toggle insert mode, which starts on.
        EXPECT_EQ(editor->InsertMode(), c.key != kKeyInsert);
        EXPECT_EQ(EditorBytes(*editor), c.after);
        // Only copy and cut leave the editor as the clipboard's owner; the paste, the refused copy
        // and the other keys do not.
        EXPECT_EQ(platform::headless::Clipboard().owner != nullptr, c.onClipboard);
        // Resetting gives the next case's owner check a clean start.
        platform::headless::ResetClipboard();
    }
}

TEST_F(EditorClipboardTest, CtrlVReadsTheClipboardOnce)
{
    LoadBytes(*editor, {0x41, 0x42});
    editor->SetInsertMode(true);
    OfferFromOutside({Offer(platform::kClipboardText, Text("Z"))});
    platform::KeyCode key = 'V';
    editor->KeyDown(key, platform::kShiftCtrl);
    // LoadBytes leaves no selection, so Z goes in before the first byte.
    EXPECT_EQ(EditorBytes(*editor), (Bytes{'Z', 0x41, 0x42}));
    // Handling Ctrl+V reads the clipboard's contents once, not once to check and again to paste.
    EXPECT_EQ(platform::headless::Clipboard().contentsReads, 1);
}

TEST_F(EditorClipboardTest, ClipboardKeysThatCannotRunPassOn)
{
    using namespace platform;
    PlaceCaret(1);
    editor->SetReadOnlyView(true);
    OfferFromOutside({Offer(kClipboardText, Text("Z"))});
    // In a read-only view with no selection, none of Ctrl+C, X, V or Z can run, so each key must
    // come back unchanged for other handlers.
    for (const KeyCode letter : {KeyCode{'C'}, KeyCode{'X'}, KeyCode{'V'}, KeyCode{'Z'}}) {
        KeyCode key = letter;
        editor->KeyDown(key, kShiftCtrl);
        EXPECT_EQ(key, letter) << static_cast<char>(letter);
    }
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x41, 0x00, 0x42, 0x43, 0x44}));
}

TEST(EditorClipboardRelease, AtDestruction)
{
    struct Case {
        const char* what;
        bool flush;
        bool replacedFromOutside;
        bool stillOffered;
        int32_t flushes;
    };
    // By default the editor empties a clipboard it still owns when it goes. When flushing is asked
    // for, its data stays after one flush. Once another program has replaced the contents, the
    // editor leaves them alone.
    const Case cases[] = {
        {"emptied by default", false, false, false, 0},
        {"flushed when asked", true, false, true, 1},
        {"left alone once another program replaced it", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::headless::ResetClipboard();
        {
            // The inner block destroys the editor before the checks below.
            Editor editor;
            LoadBytes(*editor, {1, 2, 3});
            editor->SelectAll();
            editor->SetFlushClipboardAtShutDown(c.flush);
            ASSERT_TRUE(editor->CopyToClipboard());
            if (c.replacedFromOutside)
                OfferFromOutside({Offer(platform::kClipboardText, Text("x"))});
        }
        EXPECT_EQ(platform::headless::Clipboard().offered != nullptr, c.stillOffered);
        EXPECT_EQ(platform::headless::Clipboard().flushes, c.flushes);
    }
    // As a plain TEST, this test has no fixture TearDown, so it clears the shared clipboard and
    // data objects itself.
    platform::headless::ResetClipboard();
    platform::headless::ResetDataObjects();
}

} // namespace
