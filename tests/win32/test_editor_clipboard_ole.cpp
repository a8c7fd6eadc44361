// The editor's clipboard on real OLE: TQzHDataObject and TQzHEnumFormatETC as COM objects,
// copy and paste between editors through the system clipboard, data that other programs put there
// (text with its synthesized formats, a bitmap, a palette), the format-selection dialog on a real
// form, and the release when an editor goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/ClipboardData.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/QzHFormatSelDialog.h"
#include "editor/clipboard/win32/QzHDataObject.h"
#include "editor/clipboard/win32/QzHEnumFormatETC.h"
#include "platform/Clipboard.h"
#include "platform/win32/ComObject.h"
#include "platform/win32/OleHandles.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/FileListBlocks.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextDataObject.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::RunningForm;
using platform::win32::ComOwner;
namespace dialog = format_sel_dialog;

// Builds the FORMATETC a caller would pass, with fields in cfFormat, ptd, dwAspect, lindex, tymed
// order; lindex -1 asks for all of the data, and no target device is given.
FORMATETC Request(CLIPFORMAT format, DWORD media = TYMED_HGLOBAL, LONG index = -1,
                  DWORD aspect = DVASPECT_CONTENT)
{
    return FORMATETC{format, nullptr, aspect, index, media};
}

// The block data renders for format; the HRESULT's text when it renders none.
Bytes Rendered(IDataObject* data, CLIPFORMAT format)
{
    // Asks the object through IDataObject::GetData and copies the whole global block; any failed
    // HRESULT gives an empty vector.
    FORMATETC request = Request(format);
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&request, &medium))) return {};
    // ReleaseStgMedium frees the block, or drops it through pUnkForRelease when the object set
    // one, so the copy is taken first while the block is locked.
    const auto* bytes = static_cast<const uint8_t*>(::GlobalLock(medium.hGlobal));
    Bytes copy(bytes, bytes + ::GlobalSize(medium.hGlobal));
    ::GlobalUnlock(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return copy;
}

// The system's UTC time as a FILETIME, in 100 ns steps.
uint64_t SystemFileTime()
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // Joins the two 32-bit halves into one count, so times compare with plain arithmetic.
    return uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
}

// Three bytes with a zero in the middle, so text formats that stop at a zero differ from binary
// ones, and a file name with two dots for the descriptor's name.
ComOwner<TQzHDataObject> SampleObject()
{
    const Bytes bytes = {0x41, 0x00, 0x42};
    return ComOwner<TQzHDataObject>(new TQzHDataObject(std::make_shared<editor::ClipboardData>(
        bytes.data(), 3, false, false, "C:\\data\\report.final.dat")));
}

TEST(QzHDataObject, RendersAndAnswersAsAnOleDataObject)
{
    const ComOwner<TQzHDataObject> data = SampleObject();
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    const auto own = static_cast<CLIPFORMAT>(formats.own);
    const auto contents = static_cast<CLIPFORMAT>(formats.fileContents);
    // CF_TEXT stops at the first zero byte and keeps it as the terminator: 41 00 42 renders as 41
    // 00, while the file contents keep all three bytes.
    EXPECT_EQ(Rendered(data.get(), CF_TEXT), Bytes({0x41, 0x00}));
    // The own format's block is compared byte for byte, header included, so any change to its
    // layout shows here.
    EXPECT_EQ(Rendered(data.get(), own),
              Bytes({'Q', 'Z', 'T', 'H', 1, 0, 1, 0, 3, 0, 0, 0, 0x41, 0x00, 0x42}));
    EXPECT_EQ(Rendered(data.get(), contents), Bytes({0x41, 0x00, 0x42}));
    // The clock is read on both sides of the render so that the descriptor's write time can be
    // bounded.
    const uint64_t before = SystemFileTime();
    const Bytes descriptor =
        Rendered(data.get(), static_cast<CLIPFORMAT>(formats.fileGroupDescriptor));
    const uint64_t after = SystemFileTime();
    ASSERT_EQ(descriptor.size(), sizeof(FILEGROUPDESCRIPTORA));
    const auto* group = reinterpret_cast<const FILEGROUPDESCRIPTORA*>(descriptor.data());
    EXPECT_EQ(group->cItems, 1u);
    EXPECT_EQ(group->fgd[0].dwFlags, static_cast<DWORD>(FD_WRITESTIME | FD_FILESIZE));
    EXPECT_EQ(group->fgd[0].nFileSizeLow, 3u);
    // Only the part after the last backslash is used; its last extension .dat becomes .bin and the
    // prefix is added, while the earlier dot stays.
    EXPECT_STREQ(group->fgd[0].cFileName, "Dump of report.final.bin");
    // The last-write time is the system's UTC time when the block was rendered, within the
    // clocks' resolutions (20 ms here, in 100 ns steps): a wrong epoch or unit is far outside.
    const FILETIME written = group->fgd[0].ftLastWriteTime;
    const uint64_t writtenAt = uint64_t{written.dwHighDateTime} << 32 | written.dwLowDateTime;
    constexpr uint64_t kClockResolution = 200000;
    EXPECT_GE(writtenAt + kClockResolution, before);
    EXPECT_LE(writtenAt, after + kClockResolution);

    struct Case {
        FORMATETC request;
        HRESULT result;
    };
    // Each request differs from a valid one in one field, so each code tests one check: lindex 5
    // is accepted only for the file contents, and a stream medium, an icon aspect and an unoffered
    // format are each refused.
    const Case cases[] = {
        {Request(contents, TYMED_HGLOBAL, 5), S_OK},
        {Request(CF_TEXT, TYMED_HGLOBAL, 5), DV_E_LINDEX},
        {Request(CF_TEXT, TYMED_ISTREAM), DV_E_TYMED},
        {Request(CF_TEXT, TYMED_HGLOBAL, -1, DVASPECT_ICON), DV_E_DVASPECT},
        {Request(CF_UNICODETEXT), DV_E_FORMATETC},
    };
    // Each case is copied because QueryGetData takes a non-const pointer.
    for (Case c : cases) EXPECT_EQ(data->QueryGetData(&c.request), c.result) << c.request.cfFormat;
    FORMATETC unicode = Request(CF_UNICODETEXT);
    STGMEDIUM medium{};
    EXPECT_EQ(data->GetData(&unicode, &medium), DV_E_FORMATETC);
    // A refused GetData must leave the medium zeroed, so a caller's ReleaseStgMedium on it frees
    // nothing.
    EXPECT_EQ(medium.hGlobal, nullptr);
    EXPECT_EQ(data->GetDataHere(&unicode, &medium), DV_E_FORMATETC);
    FORMATETC canonical{};
    // DATA_S_SAMEFORMATETC, with the request copied out, tells the caller that the format needs no
    // change.
    EXPECT_EQ(data->GetCanonicalFormatEtc(&unicode, &canonical), DATA_S_SAMEFORMATETC);
    EXPECT_EQ(canonical.cfFormat, CF_UNICODETEXT);
    // The pointer starts non-null so that the test can see EnumDAdvise clear it on refusal.
    IEnumSTATDATA* advises = reinterpret_cast<IEnumSTATDATA*>(1);
    EXPECT_EQ(data->EnumDAdvise(&advises), OLE_E_ADVISENOTSUPPORTED);
    EXPECT_EQ(advises, nullptr);
    IEnumFORMATETC* setFormats = nullptr;
    // Only formats for reading are enumerated; DATADIR_SET is not.
    EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &setFormats), E_NOTIMPL);
}

TEST(QzHDataObject, SetDataTakesThePerformedDropEffect)
{
    const ComOwner<TQzHDataObject> data = SampleObject();
    // Builds a moveable block holding one DROPEFFECT value, the form in which a drop target
    // reports the performed effect.
    const auto effectBlock = [](DWORD effect) {
        STGMEDIUM medium{};
        medium.tymed = TYMED_HGLOBAL;
        medium.hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, sizeof effect);
        *static_cast<DWORD*>(::GlobalLock(medium.hGlobal)) = effect;
        ::GlobalUnlock(medium.hGlobal);
        return medium;
    };
    FORMATETC performed =
        Request(static_cast<CLIPFORMAT>(editor::QzHClipboardFormats().performedDropEffect));
    // Two zeroed bytes are fewer than the four-byte DWORD the effect needs.
    STGMEDIUM tooSmall{};
    tooSmall.tymed = TYMED_HGLOBAL;
    tooSmall.hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 2);
    EXPECT_EQ(data->SetData(&performed, &tooSmall, TRUE), E_INVALIDARG)
        << "a block shorter than the effect is not read past its end";
    EXPECT_FALSE(data->Data().EffectReported());
    FORMATETC text = Request(CF_TEXT);
    STGMEDIUM other = effectBlock(DROPEFFECT_COPY);
    // Only the performed-drop-effect format is settable; other formats are refused and leave no
    // effect recorded.
    EXPECT_EQ(data->SetData(&text, &other, TRUE), E_NOTIMPL);
    EXPECT_FALSE(data->Data().EffectReported());
    STGMEDIUM move = effectBlock(DROPEFFECT_MOVE);
    EXPECT_EQ(data->SetData(&performed, &move, TRUE), S_OK);
    EXPECT_TRUE(data->Data().EffectReported());
    // After a valid block the reported flag is set and the value is kept as given.
    EXPECT_EQ(data->Data().ReportedEffect(), static_cast<uint32_t>(DROPEFFECT_MOVE));
}

TEST(QzHEnumFormatETC, FourEntriesSkipAndClone)
{
    const ComOwner<TQzHDataObject> data = SampleObject();
    IEnumFORMATETC* raw = nullptr;
    ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &raw), S_OK);
    const ComOwner<IEnumFORMATETC> formats(raw);
    FORMATETC entries[5] = {};
    ULONG fetched = 0;
    // Asking for five entries when four exist returns S_FALSE and the real count in fetched.
    EXPECT_EQ(formats->Next(5, entries, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 4u);
    const editor::ClipboardFormats& registered = editor::QzHClipboardFormats();
    // The enumeration order is the own format first, then text, then the file descriptor and its
    // contents.
    const UINT order[] = {registered.own, CF_TEXT, registered.fileGroupDescriptor,
                          registered.fileContents};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i].cfFormat, order[i]);
        EXPECT_EQ(entries[i].tymed, static_cast<DWORD>(TYMED_HGLOBAL));
        EXPECT_EQ(entries[i].lindex, -1);
        EXPECT_EQ(entries[i].ptd, nullptr);
    }
    EXPECT_EQ(formats->Reset(), S_OK);
    // Skip(5) over four entries returns S_FALSE; the Next(1) after it takes the first entry and
    // moves to the second, where the clone below starts.
    EXPECT_EQ(formats->Skip(5), S_FALSE);
    EXPECT_EQ(formats->Next(1, entries, &fetched), S_OK) << "Skip (5) left the position at 0";
    IEnumFORMATETC* rawClone = nullptr;
    ASSERT_EQ(formats->Clone(&rawClone), S_OK);
    const ComOwner<IEnumFORMATETC> clone(rawClone);
    // The clone copies the current position, so its first entry is CF_TEXT; fetched may be null
    // when one entry is asked for.
    EXPECT_EQ(clone->Next(1, entries, nullptr), S_OK);
    EXPECT_EQ(entries[0].cfFormat, CF_TEXT) << "the clone starts at the second entry";
    EXPECT_EQ(formats->Reset(), S_OK);
    // Skipping exactly four reaches the end without overshoot, so it succeeds, and the next Next
    // finds nothing.
    EXPECT_EQ(formats->Skip(4), S_OK);
    EXPECT_EQ(formats->Next(1, entries, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
}

// An extended editor in a real window.
class EditorWindow {
public:
    // The editor is put in insert mode, and pastes in the tests below grow the data, as their
    // expected bytes show.
    EditorWindow()
    {
        parent_ = win32test::CreateParentWindow("clipboard test", 600, 300);
        editor_ = std::make_unique<TQzHexEditorEx>();
        editor_->SetBounds({0, 0, 600, 300});
        editor_->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent_));
        editor_->SetInsertMode(true);
    }
    ~EditorWindow()
    {
        // The editor is released while its parent window still exists; after Destroy this reset
        // does nothing and only the parent goes.
        editor_.reset();
        ::DestroyWindow(parent_);
    }
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    TQzHexEditorEx* operator->() { return editor_.get(); }
    TQzHexEditorEx& operator*() { return *editor_; }
    // Ends the editor early so a test can check what stays on the clipboard once it is gone.
    void Destroy() { editor_.reset(); }

private:
    HWND parent_ = nullptr;
    std::unique_ptr<TQzHexEditorEx> editor_;
};

void PlaceCaretAtEnd(TQzHexEditorEx& editor)
{
    // The selection is dropped and the caret put on the cell for offset DataSize, one past the
    // last byte, so a paste lands at the end: 01 followed by a paste of h i 00 FF gives 01 h i 00
    // FF.
    editor.CancelSelection(false);
    const platform::GridCoord cell = editor.CellAtOffset(editor.DataSize(), false);
    editor.MoveCurrentCell(cell.col, cell.row);
}

bool Offered(UINT format)
{
    return ::IsClipboardFormatAvailable(format) != FALSE;
}

// Plain SetClipboardData, as another program would.
void PutFromOutside(UINT format, HANDLE data)
{
    // The clipboard is emptied first, so this thread becomes its owner and the editor's offer is
    // dropped; after a successful SetClipboardData the system owns data, so no caller frees it.
    const win32test::OpenedClipboard open;
    ASSERT_TRUE(open.IsOpen());
    ::EmptyClipboard();
    ASSERT_NE(::SetClipboardData(format, data), nullptr);
}

HGLOBAL GlobalBlock(const Bytes& bytes)
{
    // A moveable block must be locked to get its address; for empty bytes nothing is copied and
    // the block is only allocated.
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!bytes.empty()) std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
    ::GlobalUnlock(block);
    return block;
}

HGLOBAL TextBlock(const std::string& text)
{
    // The terminating zero is copied too, so "outside" takes eight bytes, as CF_TEXT expects.
    return GlobalBlock(Bytes(text.c_str(), text.c_str() + text.size() + 1));
}

class EditorOleClipboardTest : public testing::Test {
protected:
    // Each test starts with the remembered format choice reset, so a dialog answered in one test
    // cannot decide the next; TearDown empties the clipboard for the same reason.
    void SetUp() override { editor::SetRememberedFormatChoice(-1); }
    void TearDown() override { platform::ClearClipboard(); }
};

TEST_F(EditorOleClipboardTest, CopyReachesThePlainClipboardAndPastesExactlyIntoAnotherEditor)
{
    EditorWindow source;
    LoadBytes(*source, {'h', 'i', 0x00, 0xFF});
    source->SelectAll();
    // Copying four bytes with a zero at index 2 shows the plain text ending there, while the file
    // descriptor format is still offered.
    ASSERT_TRUE(source->CopyToClipboard());
    EXPECT_EQ(win32test::PlainClipboardText(), "hi");
    EXPECT_TRUE(Offered(editor::QzHClipboardFormats().fileGroupDescriptor));

    EditorWindow target;
    LoadBytes(*target, {0x01});
    PlaceCaretAtEnd(*target);
    // The paste goes through the system clipboard into a second editor and must keep 00 and FF
    // exactly.
    ASSERT_TRUE(target->PasteFromClipboard());
    EXPECT_EQ(EditorBytes(*target), Bytes({0x01, 'h', 'i', 0x00, 0xFF}));
}

TEST_F(EditorOleClipboardTest, ReleaseAtDestruction)
{
    struct Case {
        const char* what;
        bool flush;
        bool replaced;
        bool ownFormatAfter;
        std::string textAfter;
    };
    // Without flush, the editor's data leaves the clipboard with it; with flush its formats stay
    // readable after the editor goes; another program's later data stays in either case.
    const Case cases[] = {
        {"emptied", false, false, false, "<no text>"},
        {"flushed: the four formats stay", true, false, true, "ab"},
        {"another program's data stays", false, true, false, "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorWindow editor;
        LoadBytes(*editor, {'a', 'b'});
        editor->SelectAll();
        editor->SetFlushClipboardAtShutDown(c.flush);
        ASSERT_TRUE(editor->CopyToClipboard());
        // Replacing the clipboard from outside means the editor no longer owns it when it is
        // destroyed.
        if (c.replaced) PutFromOutside(CF_TEXT, TextBlock("outside"));
        editor.Destroy();
        EXPECT_EQ(Offered(editor::QzHClipboardFormats().own), c.ownFormatAfter);
        EXPECT_EQ(Offered(editor::QzHClipboardFormats().fileContents), c.ownFormatAfter);
        EXPECT_EQ(win32test::PlainClipboardText(), c.textAfter);
    }
}

TEST_F(EditorOleClipboardTest, HexTextCopyAndPasteWithSwappedNibbles)
{
    EditorWindow editor;
    LoadBytes(*editor, {0x41, 0x00, 0x42});
    // With hex text and swapped nibbles, each byte's two digits are reversed: 41 00 42 copies as
    // 14 00 24, joined as 140024.
    editor->SetClipboardAsHexText(true);
    editor->SetSwapNibbles(true);
    editor->SelectAll();
    ASSERT_TRUE(editor->CopyToClipboard());
    EXPECT_EQ(win32test::PlainClipboardText(), "140024");
    editor->SetSupportsOtherClipFormats(false);
    // With other formats off, the own format still pastes; once outside text replaces it, nothing
    // is accepted.
    EXPECT_TRUE(editor->CanPaste()) << "the own format is always accepted";
    PutFromOutside(CF_TEXT, TextBlock("0x41 42,4"));
    EXPECT_FALSE(editor->CanPaste()) << "text only, other formats off";
}

TEST_F(EditorOleClipboardTest, TextFromOutsideOpensTheDialogOnARealForm)
{
    PutFromOutside(CF_TEXT, TextBlock("0x41 42,4"));
    EditorWindow editor;
    LoadBytes(*editor, {0xEE});
    PlaceCaretAtEnd(*editor);
    std::vector<std::string> items;
    // The answer runs when the dialog with this caption appears during PasteFromClipboard: it
    // reads every list entry, checks that the hex box follows the chosen format, then ticks the
    // box and presses OK.
    platform::AnswerNextForm(dialog::kCaption, [&](RunningForm& form) {
        // Setting an index past the last entry does not take, which ends the loop without knowing
        // the count in advance.
        for (int32_t i = 0;; ++i) {
            form.SetItemIndex(dialog::kFormatList, i);
            if (form.ItemIndex(dialog::kFormatList) != i) break;
            items.push_back(form.Text(dialog::kFormatList));
        }
        form.ClickItem(dialog::kFormatList, 1);
        // The second entry, Unicode Text, disables the hex box; the first, Text, enables it again.
        EXPECT_FALSE(form.Enabled(dialog::kHexTextBox)) << form.Text(dialog::kFormatList);
        form.ClickItem(dialog::kFormatList, 0);
        EXPECT_TRUE(form.Enabled(dialog::kHexTextBox));
        form.SetChecked(dialog::kHexTextBox, true);
        form.Press(dialog::kOkButton);
    });
    ASSERT_TRUE(editor->PasteFromClipboard());
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.front(), "Text");
    EXPECT_EQ(items[1], "Unicode Text") << "the synthesized formats in the order of preference";
    EXPECT_TRUE(editor->ClipboardAsHexText());
    // The three bytes after EE come from reading the text as hex, and the hex-text choice stays on
    // the editor afterwards.
    EXPECT_EQ(EditorBytes(*editor), Bytes({0xEE, 0x04, 0x14, 0x24}));
}

// File lists that another program put on the clipboard: a damaged one is refused without reading
// past its block; a wide one pastes its first file.
TEST_F(EditorOleClipboardTest, FileListsFromOutside)
{
    struct Case {
        const char* what;
        Bytes block;
    };
    // Each damaged block must fail to paste and leave the two bytes untouched; the helper builds
    // each block from the given names offset, width and name bytes.
    const Case damaged[] = {
        {"names offset 0x40000000 in 24 bytes",
         test::RawFileListBlock(0x40000000, false, {'a', 0, 0, 0})},
        {"wide names offset 0xFFFFFF00", test::RawFileListBlock(0xFFFFFF00, true, {'a', 0, 0, 0})},
        {"6 bytes", Bytes{20, 0, 0, 0, 0, 0}},
        {"no empty name at the end", test::RawFileListBlock(20, false, {'a', 0})},
    };
    EditorWindow editor;
    LoadBytes(*editor, {0x01, 0x02});
    PlaceCaretAtEnd(*editor);
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        PutFromOutside(CF_HDROP, GlobalBlock(c.block));
        EXPECT_FALSE(editor->PasteFromClipboard());
        EXPECT_EQ(EditorBytes(*editor), Bytes({0x01, 0x02}));
    }

    TempDir dir;
    WriteWholeFile(dir.Path("pasted.bin"), {0xAA, 0xBB});
    const std::string name = dir.Path("pasted.bin");
    // Each char of the path is widened to one UTF-16 unit; of the two names, only the first file
    // is read and its bytes appended.
    PutFromOutside(CF_HDROP, GlobalBlock(test::WideFileListBlock(
                                 {std::u16string(name.begin(), name.end()), u"C:\\second"})));
    ASSERT_TRUE(editor->PasteFromClipboard());
    EXPECT_EQ(EditorBytes(*editor), Bytes({0x01, 0x02, 0xAA, 0xBB}));
}

// A 2x2 bitmap of 24 bits.
HBITMAP SmallBitmap()
{
    // Each pixel is one 32-bit value; CreateBitmap takes 32 bits per pixel, one plane and two
    // pixels per row, top row first.
    const uint32_t pixels[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
    return ::CreateBitmap(2, 2, 1, 32, pixels);
}

TEST_F(EditorOleClipboardTest, ABitmapBecomesABitmapFile)
{
    EditorWindow editor;
    PutFromOutside(CF_BITMAP, SmallBitmap());
    platform::AnswerNextForm(dialog::kCaption, [](RunningForm& form) {
        // Setting the list's text to the entry's name picks the bitmap format without knowing its
        // index.
        form.SetText(dialog::kFormatList, "Bitmap Picture");
        form.Press(dialog::kOkButton);
    });
    ASSERT_TRUE(editor->PasteFromClipboard());
    const Bytes bmp = EditorBytes(*editor);
    // The 14-byte file header and the 40-byte info header must both be present before any field is
    // read.
    ASSERT_GT(bmp.size(), 14u + 40u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // Bytes 2 to 4 of the size field, low byte first, must match the whole length; 70 bytes here
    // fits in the first.
    EXPECT_EQ(bmp[2] | bmp[3] << 8 | bmp[4] << 16, static_cast<int>(bmp.size()));
    EXPECT_EQ(bmp[14], 40) << "an info header follows the file header";
    // 32 bits a pixel, so no colour table: the pixels follow the info header, bottom row first,
    // each blue, green, red and a fourth byte.
    EXPECT_EQ(bmp[10] | bmp[11] << 8, 14 + 40);
    // 14 for the file header, 40 for the info header and 4 pixels of 4 bytes make 70 bytes, with
    // nothing in between.
    ASSERT_EQ(bmp.size(), 14u + 40u + 4u * 4u);
    auto rgb = [&](size_t pixel) {
        const size_t at = 14 + 40 + 4 * pixel;
        // Returns the pixel's low three bytes as one number, so a stored blue, green, red reads
        // like the source value without its top byte.
        return uint32_t{bmp[at]} | uint32_t{bmp[at + 1]} << 8 | uint32_t{bmp[at + 2]} << 16;
    };
    // Bottom row first: pixel 0 is pixels[2], 0x000000FF, and pixel 2 is pixels[0], 0x00FF0000.
    EXPECT_EQ(rgb(0), 0x0000FFu);
    EXPECT_EQ(rgb(1), 0xFFFFFFu);
    EXPECT_EQ(rgb(2), 0xFF0000u);
    EXPECT_EQ(rgb(3), 0x00FF00u);
}

// A data object offering one system object in one medium, as a program that puts a palette or a
// metafile on the clipboard does (Wine's own clipboard object offers a palette in no medium it
// can give). It frees the object with free when it goes.
class GdiDataObject final : public platform::win32::ComObject<IDataObject> {
public:
    // object is handed out unchanged on every GetData; free runs in the destructor.
    GdiDataObject(CLIPFORMAT format, DWORD medium, HANDLE object, std::function<void()> free)
        : format_(format), medium_(medium), object_(object), free_(std::move(free))
    {
    }
    ~GdiDataObject() override { free_(); }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        // A request that QueryGetData refuses gets DV_E_FORMATETC and leaves medium untouched.
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        *medium = STGMEDIUM{};
        medium->tymed = medium_;
        // hGlobal shares STGMEDIUM's handle union with hBitmap, hMetaFilePict and hEnhMetaFile, so
        // this one store serves every medium.
        medium->hGlobal = object_;
        // The reader's release drops this reference instead of deleting the object.
        medium->pUnkForRelease = this;
        // The reference added here pairs with the one the reader's ReleaseStgMedium drops, which
        // PastedBytes checks.
        AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        // tymed is a bit mask, so a request naming this medium among others also matches.
        return format != nullptr && format->cfFormat == format_ && (format->tymed & medium_)
                   ? S_OK
                   : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** formats) override
    {
        FORMATETC offered{format_, nullptr, DVASPECT_CONTENT, -1, medium_};
        // Both directions get the same one-entry list.
        return ::SHCreateStdEnumFmtEtc(1, &offered, formats);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }

private:
    CLIPFORMAT format_;
    DWORD medium_;
    HANDLE object_;
    std::function<void()> free_;
};

// The bytes a paste of data's only offer inserts into an empty editor.
Bytes PastedBytes(GdiDataObject& data)
{
    EditorWindow editor;
    // The object is wrapped in the platform handle that the editor's data routes take.
    platform::DataObject* handle = platform::win32::ToHandle(&data);
    platform::DropEffect effect = platform::kDropEffectCopy;
    // The format must be found before the insert, using the paste route and a copy effect.
    EXPECT_TRUE(editor->FindAcceptedFormat(handle, editor::DataRoute::Paste, effect));
    EXPECT_TRUE(editor->InsertFromDataObject(handle, editor::DataRoute::Paste, effect, {}));
    // One reference left, the ComOwner's, shows that the AddRef in GetData was undone by the
    // editor's release of the medium.
    EXPECT_EQ(data.References(), 1) << "the medium was released";
    return EditorBytes(*editor);
}

TEST_F(EditorOleClipboardTest, APaletteOfTwoEntriesGivesTwelveBytes)
{
    // LOGPALETTE already holds one entry, so one more PALETTEENTRY makes room for two.
    LOGPALETTE* logPalette =
        static_cast<LOGPALETTE*>(std::calloc(1, sizeof(LOGPALETTE) + sizeof(PALETTEENTRY)));
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = 2;
    logPalette->palPalEntry[0] = PALETTEENTRY{1, 2, 3, 0};
    logPalette->palPalEntry[1] = PALETTEENTRY{4, 5, 6, 0};
    const HPALETTE palette = ::CreatePalette(logPalette);
    std::free(logPalette);
    const ComOwner<GdiDataObject> data(
        new GdiDataObject(CF_PALETTE, TYMED_GDI, palette, [=] { ::DeleteObject(palette); }));
    // Version 0x300 and count 2 as little-endian words, then each entry's four bytes: 2 + 2 + 2 ×
    // 4 = 12.
    EXPECT_EQ(PastedBytes(*data), Bytes({0x00, 0x03, 2, 0, 1, 2, 3, 0, 4, 5, 6, 0}));
}

// A metafile that draws one rectangle, and the bits the system stores for it.
HMETAFILE RectangleMetafile()
{
    const HDC dc = ::CreateMetaFileA(nullptr);
    ::Rectangle(dc, 1, 2, 30, 40);
    return ::CloseMetaFile(dc);
}

Bytes MetafileBits(HMETAFILE metafile)
{
    // The first call, with no buffer, returns the size needed; the second fills the vector.
    Bytes bits(::GetMetaFileBitsEx(metafile, 0, nullptr));
    ::GetMetaFileBitsEx(metafile, static_cast<UINT>(bits.size()), bits.data());
    return bits;
}

TEST_F(EditorOleClipboardTest, AMetafilePictureGivesItsMetafilesBits)
{
    const HMETAFILE metafile = RectangleMetafile();
    const Bytes bits = MetafileBits(metafile);
    ASSERT_GT(bits.size(), 18u) << "a header and the rectangle's record";
    // The picture block holds only the header, with mode, extents 300 by 400 and the metafile
    // handle; the paste must give the metafile's bits and not this header.
    const HGLOBAL picture = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    auto* header = static_cast<METAFILEPICT*>(::GlobalLock(picture));
    *header = METAFILEPICT{MM_ANISOTROPIC, 300, 400, metafile};
    ::GlobalUnlock(picture);
    // The object owns both the metafile and the header block and frees both in its destructor.
    const ComOwner<GdiDataObject> data(
        new GdiDataObject(CF_METAFILEPICT, TYMED_MFPICT, picture, [=] {
            ::DeleteMetaFile(metafile);
            ::GlobalFree(picture);
        }));
    EXPECT_EQ(PastedBytes(*data), bits);
}

TEST_F(EditorOleClipboardTest, AnEnhancedMetafileGivesItsEmfFile)
{
    const HDC dc = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ::Rectangle(dc, 1, 2, 30, 40);
    const HENHMETAFILE metafile = ::CloseEnhMetaFile(dc);
    // The same two-call pattern as MetafileBits: the size first, then the bytes.
    Bytes file(::GetEnhMetaFileBits(metafile, 0, nullptr));
    ::GetEnhMetaFileBits(metafile, static_cast<UINT>(file.size()), file.data());
    ASSERT_GT(file.size(), 88u) << "a header record and more";
    ASSERT_EQ(file[40], ' ');
    ASSERT_EQ(file[41], 'E') << "the header's EMF signature";
    const ComOwner<GdiDataObject> data(new GdiDataObject(CF_ENHMETAFILE, TYMED_ENHMF, metafile,
                                                         [=] { ::DeleteEnhMetaFile(metafile); }));
    // The paste must equal the whole EMF file as GetEnhMetaFileBits gives it.
    EXPECT_EQ(PastedBytes(*data), file);
}

} // namespace
