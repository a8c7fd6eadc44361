// Files of kPagedFileSize bytes and more, which the editor reads through pieces from the file held
// open: where the storage changes, saving over the held file, searching across the windows and
// pages it is read in, and copying a selection larger than a copy may be. The files are sparse:
// only the bytes a test writes take room on the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "editor/QzHExceptions.h"
#include "editor/QzHexEditorEx.h"
#include "editor/SearchOperations.h"
#include "editor/clipboard/ClipboardController.h"
#include "editor/search/PatternText.h"
#include "platform/FileSystem.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// From this size on a file is read from the disk instead of loaded into memory, as the first test
// checks at one byte less and at exactly this size.
constexpr int32_t kPaged = TCustomQzHexEditor::kPagedFileSize;

// A file of size zero bytes, but for the bytes written at their offsets.
void WriteSparseFile(const std::string& name, int64_t size,
                     const std::vector<std::pair<int64_t, Bytes>>& writes = {})
{
    platform::File file = platform::File::CreateExclusive(name);
    ASSERT_TRUE(file.IsOpen());
    // Setting the size writes nothing, so all but the bytes written below read as zero.
    ASSERT_TRUE(file.SetSize(size));
    for (const auto& [offset, bytes] : writes) {
        ASSERT_TRUE(file.Seek(offset));
        ASSERT_EQ(file.Write(bytes.data(), static_cast<int32_t>(bytes.size())),
                  static_cast<int32_t>(bytes.size()));
    }
    ASSERT_TRUE(file.Close());
}

Bytes ReadAt(const std::string& name, int64_t offset, int32_t count)
{
    platform::File file = platform::File::OpenForRead(name);
    Bytes bytes(static_cast<size_t>(count));
    // A failed seek or a short read gives an empty vector, which none of the expected values here
    // equals.
    if (!file.Seek(offset) || file.Read(bytes.data(), count) != count) return {};
    return bytes;
}

Bytes EditorBytesAt(const TCustomQzHexEditor& editor, int32_t offset, int32_t count)
{
    Bytes bytes(static_cast<size_t>(count));
    editor.ReadBytes(bytes.data(), offset, count);
    return bytes;
}

// Compares sorted names, so directory order doesn't matter, and any leftover backup or temporary
// file makes it false.
bool HoldsOnlyTheseFiles(const TempDir& dir, std::vector<std::string> names)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path("")))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    return found == names;
}

class LargeFile : public testing::Test {
protected:
    LargeFile() { OpenRecordingWindow(editor_); }

    TempDir dir_;
    // Initialised from dir_, which must therefore be declared before it.
    std::string file_ = dir_.Path("large.bin");
    TQzHexEditorEx editor_;
};

TEST_F(LargeFile, AFileOfThePagedSizeIsReadFromTheFileAndASmallerOneIntoMemory)
{
    // The second mark covers kPaged - 3 and kPaged - 2, inside both sizes tried.
    const std::vector<std::pair<int64_t, Bytes>> marks = {{0, {1, 2}}, {kPaged - 3, {3, 4}}};
    for (const int32_t size : {kPaged - 1, kPaged}) {
        SCOPED_TRACE(size);
        std::filesystem::remove(file_);
        WriteSparseFile(file_, size, marks);
        editor_.LoadFromFile(file_);
        EXPECT_EQ(editor_.ReadsFromFile(), size == kPaged);
        EXPECT_EQ(editor_.DataSize(), size);
        EXPECT_EQ(EditorBytesAt(editor_, 0, 3), Bytes({1, 2, 0}));
        // The three bytes from kPaged - 4 span the zero before the mark and both of its bytes.
        EXPECT_EQ(EditorBytesAt(editor_, kPaged - 4, 3), Bytes({0, 3, 4}));
        EXPECT_FALSE(editor_.FileReadOnly());
        // Ends the document before the next round replaces its file.
        editor_.NewDocument("");
    }
}

TEST_F(LargeFile, ReloadingTheHeldFileKeepsItWritable)
{
    WriteSparseFile(file_, kPaged, {{9, {0x09}}});
    editor_.LoadFromFile(file_);
    editor_.ChangeByte(0x09, 0x90, 9, 0);
    ASSERT_FALSE(editor_.FileReadOnly());

    // Reloading drops the unsaved change, so byte 9 reads 0x09 again.
    editor_.LoadFromFile(file_);

    EXPECT_FALSE(editor_.FileReadOnly()) << "its own hold counted as another program's";
    EXPECT_TRUE(editor_.ReadsFromFile());
    EXPECT_FALSE(editor_.Modified());
    EXPECT_EQ(EditorBytesAt(editor_, 9, 1), Bytes({0x09}));
}

TEST_F(LargeFile, SavingOverTheHeldFileReplacesItKeepsABackupAndReadsTheNewFile)
{
    WriteSparseFile(file_, kPaged, {{kPaged - 1, {0x5A}}});
    editor_.LoadFromFile(file_);
    editor_.SetInsertMode(true);
    editor_.SetSelectionStart(kPaged - 1);
    const uint8_t typed[] = {0xC1, 0xC2};
    // In insert mode the two bytes go in before the last byte, so it moves up to kPaged + 1.
    editor_.InsertBuffer(typed, 2, kPaged - 1);

    editor_.SaveToFile(file_, true);

    EXPECT_EQ(std::filesystem::file_size(file_), static_cast<uintmax_t>(kPaged + 2));
    EXPECT_EQ(ReadAt(file_, kPaged - 2, 4), Bytes({0, 0xC1, 0xC2, 0x5A}));
    // The backup keeps the old size of kPaged bytes.
    EXPECT_EQ(std::filesystem::file_size(file_ + ".bak"), static_cast<uintmax_t>(kPaged));
    EXPECT_TRUE(HoldsOnlyTheseFiles(dir_, {"large.bin", "large.bin.bak"}));
    EXPECT_TRUE(editor_.ReadsFromFile());
    EXPECT_FALSE(editor_.Modified());
    EXPECT_FALSE(editor_.CanUndo()) << "the steps named the pieces of the replaced file";
    // The document goes on from the new file.
    EXPECT_EQ(EditorBytesAt(editor_, kPaged - 1, 3), Bytes({0xC1, 0xC2, 0x5A}));
    editor_.SetInsertMode(false);
    editor_.SetSelectionStart(kPaged + 1);
    // After the insert, the old last byte 0x5A sits at kPaged + 1; changing it shows the document
    // now follows the new file's layout.
    editor_.ChangeByte(0x5A, 0x77, kPaged + 1, (kPaged + 1) / editor_.BytesPerRow());
    EXPECT_EQ(EditorBytesAt(editor_, kPaged, 2), Bytes({0xC2, 0x77}));
}

TEST_F(LargeFile, SavingUnderAnotherNameReadsFromTheNewFileAndLetsTheOldOneGo)
{
    WriteSparseFile(file_, kPaged, {{5, {0x05}}});
    editor_.LoadFromFile(file_);
    editor_.ChangeByte(0x05, 0x50, 5, 0);
    const std::string other = dir_.Path("other.bin");

    editor_.SaveToFile(other, true);

    EXPECT_EQ(editor_.FileName(), other);
    EXPECT_TRUE(editor_.ReadsFromFile());
    EXPECT_EQ(ReadAt(other, 4, 2), Bytes({0, 0x50}));
    // The change at offset 5 reached only the new file.
    EXPECT_EQ(ReadAt(file_, 4, 2), Bytes({0, 0x05}));
#ifdef _WIN32
    // Only Windows holds a file against writers.
    EXPECT_TRUE(platform::File::OpenForReadWriteExclusive(file_).IsOpen())
        << "the old file is let go";
    EXPECT_FALSE(platform::File::OpenForReadWriteExclusive(other).IsOpen())
        << "the new one is held";
#endif
    // Saving over the new own file goes through its hold.
    editor_.ChangeByte(0x50, 0x51, 5, 0);
    // Saving over other again leaves the previous save, with 0x50, in other.bak.
    editor_.SaveToFile(other, true);
    EXPECT_EQ(ReadAt(other, 4, 2), Bytes({0, 0x51}));
    EXPECT_EQ(ReadAt(other + ".bak", 4, 2), Bytes({0, 0x50}));
}

TEST_F(LargeFile, ASaveOverTheHeldFileThatFailsLeavesTheFileAndTheDocumentAsTheyWere)
{
    WriteSparseFile(file_, kPaged, {{1000, {0x42}}});
    editor_.LoadFromFile(file_);
    editor_.ChangeByte(0x42, 0x99, 1000, 1000 / editor_.BytesPerRow());
    // Cancelled once half is written.
    editor_.OnLoadSaveProgress = [](TCustomQzHexEditor&, TQzHProgressKind, const std::string&,
                                    uint8_t percent, bool& cancel) { cancel = percent >= 50; };

    // The cancellation makes SaveToFile throw.
    EXPECT_THROW(editor_.SaveToFile(file_, true), EQzHException);

    EXPECT_EQ(ReadAt(file_, 1000, 1), Bytes({0x42}));
    EXPECT_TRUE(HoldsOnlyTheseFiles(dir_, {"large.bin"})) << "no backup, no partial file";
    EXPECT_TRUE(editor_.Modified());
    // The change at 1000 is still in the document, with zeros around it.
    EXPECT_EQ(EditorBytesAt(editor_, 999, 3), Bytes({0, 0x99, 0}));
    // The undo step survives the failed save.
    editor_.Undo();
    EXPECT_EQ(EditorBytesAt(editor_, 1000, 1), Bytes({0x42}));
}

TEST_F(LargeFile, SearchFindsMatchesAcrossTheWindowsAndPagesItReads)
{
    // "CAFE" across the first 4 MiB window's end and a page's end, and at the file's very end.
    const int64_t acrossWindow = 4 * 1024 * 1024 - 2;
    // CA falls on the byte before offset 5 * 0x10000 and FE on that offset.
    const int64_t acrossPage = 5 * 0x10000 - 1;
    const int64_t atEnd = kPaged - 2;
    const Bytes cafe = {0xCA, 0xFE};
    const Bytes cafeCafe = {0xCA, 0xFE, 0xCA, 0xFE};
    WriteSparseFile(file_, kPaged, {{acrossPage, cafe}, {acrossWindow, cafeCafe}, {atEnd, cafe}});
    editor_.LoadFromFile(file_);
    const editor::ByteSearch cafeSearch(editor::HexPattern("CAFE"));

    EXPECT_EQ(editor::FindAndSelect(editor_, cafeSearch, editor::FindFrom::First), acrossPage);
    EXPECT_EQ(editor::FindAndSelect(editor_, cafeSearch, editor::FindFrom::Next), acrossWindow);
    EXPECT_EQ(editor::FindAndSelect(editor_, cafeSearch, editor::FindFrom::Last), atEnd);
    // Searching back from the end finds the pair's second CAFE, at acrossWindow + 2, which is
    // exactly 4 MiB.
    EXPECT_EQ(editor::FindAndSelect(editor_, cafeSearch, editor::FindFrom::Previous),
              acrossWindow + 2);
    // A pattern that fills the window's overlap exactly.
    const editor::ByteSearch twice(editor::HexPattern("CAFECAFE"));
    EXPECT_EQ(editor::FindAndSelect(editor_, twice, editor::FindFrom::First), acrossWindow);
    // One across the page boundary, two in the pair and one at the end.
    EXPECT_EQ(editor::CountMatchesIn(editor_, cafeSearch), 4);

    const uint8_t replacement[] = {0x01};
    EXPECT_EQ(editor::ReplaceAllMatches(editor_, cafeSearch, replacement), 4);
    // Each two-byte match became one byte, so the size dropped by 4.
    EXPECT_EQ(editor_.DataSize(), kPaged - 4);
    // The match before it took one byte away.
    EXPECT_EQ(EditorBytesAt(editor_, static_cast<int32_t>(acrossWindow) - 2, 4),
              Bytes({0, 0x01, 0x01, 0}));
    EXPECT_EQ(editor::CountMatchesIn(editor_, cafeSearch), 0);
    editor_.Undo();
    // One Undo brings back all four matches, so the whole replacement is a single step.
    EXPECT_EQ(editor::CountMatchesIn(editor_, cafeSearch), 4);
}

TEST_F(LargeFile, ASelectionLargerThanACopyMayBeFailsToCopyOrCutAndLosesNothing)
{
    // Ten bytes over the copy limit; the two counts in the message below differ by those 10.
    const int64_t size = int64_t{editor::ClipboardController::kMaxCopySize} + 10;
    WriteSparseFile(file_, size, {{size - 1, {0x3C}}});
    editor_.LoadFromFile(file_);
    editor_.SelectAll();
    for (const bool cut : {false, true}) {
        try {
            cut ? editor_.CutToClipboard() : editor_.CopyToClipboard();
            ADD_FAILURE() << "copied more than a copy may be";
        } catch (const EQzHException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The selection of 268435466 bytes is too large to copy: the limit is "
                      "268435456 bytes.");
        }
    }
    // Neither attempt removed anything: the size and the last byte are unchanged, and no undo step
    // was made.
    EXPECT_EQ(editor_.DataSize(), size);
    EXPECT_EQ(EditorBytesAt(editor_, static_cast<int32_t>(size) - 1, 1), Bytes({0x3C}));
    EXPECT_FALSE(editor_.CanUndo());
}

} // namespace
