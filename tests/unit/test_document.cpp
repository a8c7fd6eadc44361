/*
 * Tests the hex editor's document life cycle: new, load and save through files and streams,
 * together with the name, read-only, modified and per-byte change-mark state each step leaves
 * behind. Transfers run in kChunk-sized pieces and fire OnLoadSaveProgress with rounded
 * percentages. A handler can cancel by setting its flag, which keeps the bytes already copied.
 * Recorder attaches to the editor's events for its own lifetime, counting changes and logging each
 * progress event with the cursor shown at that moment. ReferenceProgress recomputes the expected
 * reports independently. Every DocumentTest gets a fresh editor and a temporary directory.
 */
#include "editor/FileAccess.h"
#include "editor/FileStream.h"
#include "editor/QzHExceptions.h"
#include "editor/QzHMemoryStream.h"
#include "editor/QzHexEditor.h"
#include "platform/Cursor.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EditorBytes.h"
#include "tests/support/TempDir.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using Bytes = std::vector<uint8_t>;

// The transfer step the tests assume: 61440 bytes, which is 60 KiB. Progress reports, cancellation
// points and partial data are all counted in whole chunks of this size.
constexpr int32_t kChunk = 61440;

#ifdef _WIN32
// The system error codes that CannotOpenMessage turns into text, one set per platform.
constexpr uint32_t kFileNotFound = 2; // ERROR_FILE_NOT_FOUND
// On Windows, opening a directory as a file fails with access denied, while POSIX reports EISDIR.
constexpr uint32_t kIsADirectory = 5; // ERROR_ACCESS_DENIED
#else
constexpr uint32_t kFileNotFound = ENOENT;
constexpr uint32_t kIsADirectory = EISDIR;
#endif

// One progress report as the handler saw it.
struct ProgressEvent {
    TQzHProgressKind kind;
    std::string name;
    int percent;
    // This is -1 when the Recorder was given no destination stream.
    int64_t destPosition; // where the copy's destination stood when the event fired
};

// Counts OnChange and records OnLoadSaveProgress; a progress handler cancels at the event
// numbered cancelAt (1-based) when that is set.
class Recorder {
public:
    // Installs both handlers on the editor. The destination stream is optional and is used only to
    // log where it stood at each report.
    explicit Recorder(TCustomQzHexEditor& editor, TQzHStream* dest = nullptr)
        : editor_(editor), dest_(dest)
    {
        editor.OnChange = [this](TCustomQzHexEditor&) { ++changes; };
        editor.OnLoadSaveProgress = [this](TCustomQzHexEditor&, TQzHProgressKind kind,
                                           const std::string& name, uint8_t percent, bool& cancel) {
            events.push_back({kind, name, percent, dest_ == nullptr ? -1 : dest_->Position()});
            cursorsDuringEvents.push_back(platform::CurrentCursor());
            // Counts events over the Recorder's whole life, so a test that reuses one must clear
            // events before setting cancelAt again. A cancelAt of 0 never cancels.
            cancel = cancelAt > 0 && events.size() == static_cast<size_t>(cancelAt);
        };
    }

    // The handlers capture this, so they must be removed before the Recorder goes, because the
    // editor can outlive it.
    ~Recorder()
    {
        editor_.OnChange = nullptr;
        editor_.OnLoadSaveProgress = nullptr;
    }
    // A copy would still have the editor's handlers pointing at the original, so copying is
    // forbidden.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<int> Percents() const
    {
        std::vector<int> percents;
        for (const auto& event : events) {
            percents.push_back(event.percent);
        }
        return percents;
    }

    int changes = 0;
    int cancelAt = 0;
    std::vector<ProgressEvent> events;
    std::vector<platform::CursorId> cursorsDuringEvents;

private:
    TCustomQzHexEditor& editor_;
    TQzHStream* dest_;
};

// Memory() can be null for a stream that holds nothing, so that case becomes an empty vector
// instead of a range built from a null pointer.
Bytes StreamBytes(TQzHMemoryStream& stream)
{
    const uint8_t* first = stream.Memory();
    return first == nullptr ? Bytes{} : Bytes(first, first + stream.Size());
}

// Truncating and rewinding first makes the stream hold exactly these bytes, whatever it held
// before.
void Fill(TQzHMemoryStream& stream, const Bytes& bytes)
{
    stream.SetSize(0);
    stream.SetPosition(0);
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The exact Cannot-open text the editor is expected to raise, with the system's own wording for
// the code inside the parentheses.
std::string CannotOpenMessage(const std::string& name, uint32_t code)
{
    return "Cannot open " + name + ".\r\n(" + platform::SystemErrorText(code) + ".)";
}

// The percentages that one transfer of total bytes reports, computed in floating point with
// round-half-to-even, together with the bytes already copied at each report.
std::vector<std::pair<int, int64_t>> ReferenceProgress(int64_t total)
{
    // Walks the chunk starts. Each percentage comes from the bytes done before that chunk, and it
    // is reported when it differs from the previous report. The final chunk always reports 100.
    // For total = 4 * kChunk, the reports are (0, 0), (25, kChunk), (50, 2 * kChunk) and (100, 3 *
    // kChunk). A total of 0 gives no reports at all. Doing the arithmetic in double means nothing
    // overflows.
    std::vector<std::pair<int, int64_t>> reports;
    int last = -1;
    for (int64_t done = 0; done < total; done += kChunk) {
        const bool lastChunk = total - done <= kChunk;
        const int percent = static_cast<int>(std::nearbyint(100.0 * done / total));
        if (percent != last || lastChunk) {
            last = lastChunk ? 100 : percent;
            reports.emplace_back(last, done);
        }
    }
    return reports;
}

// Each test gets its own empty editor and a temporary directory that lives as long as the test.
class DocumentTest : public testing::Test {
protected:
    TempDir dir;
    TCustomQzHexEditor editor;
};

// An editor that has never loaded or started a document is named "---" and counts as read-only. It
// has nothing unsaved.
TEST_F(DocumentTest, ConstructionGivesAnEmptyUnstartedDocument)
{
    EXPECT_EQ(editor.DataSize(), 0);
    EXPECT_EQ(editor.FileName(), "---");
    EXPECT_FALSE(editor.Modified());
    EXPECT_TRUE(editor.FileReadOnly());
    EXPECT_FALSE(editor.SwapNibbles());
    EXPECT_EQ(editor.AsHex(), "");
    EXPECT_FALSE(editor.HasUnsavedChanges());
    EXPECT_FALSE(editor.IsByteModified(0));
}

// The loop first loads a writable file with marks set, so the reset is visible. An empty title
// falls back to "Untitled". The reset fires one OnChange but no progress events.
TEST_F(DocumentTest, NewDocumentEmptiesTheDataAndStartsAReadOnlyDocument)
{
    const std::string file = dir.Path("a.bin");
    WriteWholeFile(file, {1, 2, 3});
    for (const std::string& title : {std::string("Report"), std::string()}) {
        editor.LoadFromFile(file);
        editor.SetModified(true);
        editor.SetByteModified(1, true);
        ASSERT_FALSE(editor.FileReadOnly());
        Recorder recorder(editor);

        editor.NewDocument(title);

        EXPECT_EQ(editor.DataSize(), 0);
        EXPECT_EQ(editor.FileName(), title.empty() ? "Untitled" : title);
        EXPECT_FALSE(editor.Modified());
        EXPECT_TRUE(editor.FileReadOnly());
        EXPECT_FALSE(editor.IsByteModified(1));
        EXPECT_EQ(recorder.changes, 1);
        EXPECT_TRUE(recorder.events.empty());
    }
}

// A size of 3 * kChunk + 17 spans four chunks, so there are several progress events. Every one of
// them must name the file and be of the load kind.
TEST_F(DocumentTest, LoadFromFileMakesTheFileTheDocument)
{
    const std::string file = dir.Path("load.bin");
    const Bytes bytes = PatternBytes(3 * kChunk + 17, 1);
    WriteWholeFile(file, bytes);
    LoadBytes(editor, {9, 9, 9, 9});
    editor.SetModified(true);
    editor.SetByteModified(2, true);
    Recorder recorder(editor);

    editor.LoadFromFile(file);

    EXPECT_EQ(EditorBytes(editor), bytes);
    EXPECT_EQ(editor.DataSize(), 3 * kChunk + 17);
    EXPECT_EQ(editor.FileName(), file);
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.FileReadOnly());
    EXPECT_FALSE(editor.IsByteModified(2));
    EXPECT_EQ(recorder.changes, 1);
    ASSERT_FALSE(recorder.events.empty());
    for (const auto& event : recorder.events) {
        EXPECT_EQ(event.kind, pkLoad);
        EXPECT_EQ(event.name, file);
    }
}

// The second name contains printf-style sequences, which checks that the name goes into the
// message literally. After a failed open, the data, name and Modified flag stay as they were and
// no OnChange fires, but the document turns read-only.
TEST_F(DocumentTest, LoadFromFileOfAMissingFileOrADirectoryRaisesCannotOpenAndKeepsTheData)
{
    const std::string good = dir.Path("good.bin");
    WriteWholeFile(good, {5, 6, 7});
    const std::string directory = dir.Path("folder");
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    const struct {
        std::string name;
        uint32_t code;
    } cases[] = {
        {dir.Path("missing.bin"), kFileNotFound},
        {dir.Path("100%s %d missing.bin"), kFileNotFound},
        {directory, kIsADirectory},
    };

    for (const auto& c : cases) {
        editor.LoadFromFile(good);
        editor.SetModified(true);
        ASSERT_FALSE(editor.FileReadOnly());
        Recorder recorder(editor);
        try {
            editor.LoadFromFile(c.name);
            ADD_FAILURE() << "no exception for " << c.name;
        } catch (const EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), CannotOpenMessage(c.name, c.code));
        }
        EXPECT_EQ(EditorBytes(editor), (Bytes{5, 6, 7}));
        EXPECT_EQ(editor.FileName(), good);
        EXPECT_TRUE(editor.Modified());
        EXPECT_TRUE(editor.FileReadOnly());
        EXPECT_EQ(recorder.changes, 0);
    }
}

// A sparse file of 2^31 bytes, which is one past the largest int32_t, is enough to trigger the
// refusal without writing real data. The test is skipped where the file system cannot hold such a
// file. The error is the editor's FileTooLargeMessage, and the data, the "---" name and the change
// count all stay as they were.
TEST_F(DocumentTest, LoadFromFileRefusesAFileOfTwoGibibytesBeforeTouchingTheData)
{
    const std::string huge = dir.Path("huge.bin");
    {
        platform::File file = platform::File::CreateExclusive(huge);
        ASSERT_TRUE(file.IsOpen());
        if (!file.SetSize(int64_t{1} << 31)) {
            GTEST_SKIP() << "this file system cannot hold a sparse 2 GiB file";
        }
    }
    LoadBytes(editor, {1, 2});
    Recorder recorder(editor);
    try {
        editor.LoadFromFile(huge);
        FAIL() << "no exception";
    } catch (const EQzHException& error) {
        EXPECT_EQ(std::string(error.what()), editor::FileTooLargeMessage(huge));
    }
    EXPECT_EQ(EditorBytes(editor), (Bytes{1, 2}));
    EXPECT_EQ(editor.FileName(), "---");
    EXPECT_EQ(recorder.changes, 0);
}

// The file is writable, so the access check clears FileReadOnly before the size is known; the
// refused load must leave the document read-only, as every other failed load does.
TEST_F(DocumentTest, AFileTooLargeToLoadLeavesTheDocumentReadOnly)
{
    const std::string huge = dir.Path("huge.bin");
    {
        platform::File file = platform::File::CreateExclusive(huge);
        ASSERT_TRUE(file.IsOpen());
        if (!file.SetSize(int64_t{1} << 31)) {
            GTEST_SKIP() << "this file system cannot hold a sparse 2 GiB file";
        }
    }
    // A titled new document is read-only. If the refused load had left it writable, the save below
    // could overwrite a file under the title.
    const std::string title = dir.Path("T");
    editor.NewDocument(title);
    EXPECT_THROW(editor.LoadFromFile(huge), EQzHException);
    EXPECT_TRUE(editor.FileReadOnly());
    EXPECT_EQ(editor.FileName(), title);
    try {
        editor.SaveToFile(title, true);
        FAIL() << "saved over its own name";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot save readonly file " + title + ".");
    }
    // The refused save must not create the file either.
    EXPECT_FALSE(platform::FileExists(title));
}

TEST_F(DocumentTest, LoadFromStreamReplacesTheDataButNotTheNameOrReadOnlyState)
{
    const std::string file = dir.Path("named.bin");
    WriteWholeFile(file, {1});
    // Runs once on an unstarted document and once on a loaded file, because the name and read-only
    // state must carry over in both situations.
    for (const bool fromFile : {false, true}) {
        if (fromFile) {
            editor.LoadFromFile(file);
        }
        const std::string nameBefore = editor.FileName();
        const bool readOnlyBefore = editor.FileReadOnly();
        editor.SetModified(true);
        editor.SetByteModified(0, true);
        Recorder recorder(editor);

        LoadBytes(editor, {0xDE, 0xAD, 0xBE, 0xEF, 0x00});

        EXPECT_EQ(EditorBytes(editor), (Bytes{0xDE, 0xAD, 0xBE, 0xEF, 0x00}));
        EXPECT_EQ(editor.FileName(), nameBefore);
        EXPECT_EQ(editor.FileReadOnly(), readOnlyBefore);
        EXPECT_FALSE(editor.Modified());
        EXPECT_FALSE(editor.IsByteModified(0));
        EXPECT_EQ(recorder.changes, 1);
    }
}

// The source is positioned at 3 on purpose. The load must still begin at byte 0.
TEST_F(DocumentTest, LoadFromStreamReadsTheWholeStreamWhateverItsPosition)
{
    TQzHMemoryStream source;
    Fill(source, {1, 2, 3, 4});
    source.SetPosition(3);
    editor.LoadFromStream(source);
    EXPECT_EQ(EditorBytes(editor), (Bytes{1, 2, 3, 4}));
}

TEST_F(DocumentTest, DataSizeFollowsEverySizeChange)
{
    LoadBytes(editor, Bytes(10, 1));
    EXPECT_EQ(editor.DataSize(), 10);
    LoadBytes(editor, Bytes(3, 1));
    EXPECT_EQ(editor.DataSize(), 3);
    editor.SetAsHex("0102030405");
    EXPECT_EQ(editor.DataSize(), 5);
    editor.NewDocument("");
    EXPECT_EQ(editor.DataSize(), 0);
}

// Saving as the current document takes the new name, becomes writable, clears Modified and every
// change mark, and fires no OnChange. It reports progress of the save kind under the new name.
TEST_F(DocumentTest, SaveToFileAsCurrentMakesTheFileAWritableUnchangedDocument)
{
    const std::string file = dir.Path("saved.bin");
    const Bytes bytes = PatternBytes(2 * kChunk + 5, 2);
    editor.NewDocument("");
    LoadBytes(editor, bytes);
    editor.SetModified(true);
    editor.SetByteModified(4, true);
    Recorder recorder(editor);

    editor.SaveToFile(file, true);

    EXPECT_EQ(ReadWholeFile(file), bytes);
    EXPECT_EQ(editor.FileName(), file);
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.FileReadOnly());
    EXPECT_FALSE(editor.IsByteModified(4));
    EXPECT_EQ(EditorBytes(editor), bytes);
    EXPECT_EQ(recorder.changes, 0);
    ASSERT_FALSE(recorder.events.empty());
    for (const auto& event : recorder.events) {
        EXPECT_EQ(event.kind, pkSave);
        EXPECT_EQ(event.name, file);
    }
}

// Saving a copy (false) writes only the target. The name, Modified flag, marks and read-only state
// of the document all stay untouched.
TEST_F(DocumentTest, SaveToFileAsACopyLeavesTheDocumentAsItWas)
{
    const std::string original = dir.Path("original.bin");
    const std::string copy = dir.Path("copy.bin");
    WriteWholeFile(original, {1, 2, 3});
    editor.LoadFromFile(original);
    editor.SetAsHex("AABB");
    editor.SetByteModified(1, true);
    Recorder recorder(editor);

    editor.SaveToFile(copy, false);

    EXPECT_EQ(ReadWholeFile(copy), (Bytes{0xAA, 0xBB}));
    EXPECT_EQ(ReadWholeFile(original), (Bytes{1, 2, 3}));
    EXPECT_EQ(editor.FileName(), original);
    EXPECT_TRUE(editor.Modified());
    EXPECT_FALSE(editor.FileReadOnly());
    EXPECT_TRUE(editor.IsByteModified(1));
    EXPECT_EQ(recorder.changes, 0);
}

// An existing three-byte file must be truncated to nothing, not merely written over from the
// start.
TEST_F(DocumentTest, SaveToFileOverAnEmptyDocumentWritesAnEmptyFile)
{
    const std::string file = dir.Path("empty.bin");
    WriteWholeFile(file, {1, 2, 3});
    editor.NewDocument("");
    editor.SaveToFile(file, true);
    EXPECT_TRUE(ReadWholeFile(file).empty());
}

// A titled new document is read-only, so saving under its own title is refused before the file is
// opened. The file's existence is compared before and after so that nothing gets created. The
// second pass uses the default "Untitled" name.
TEST_F(DocumentTest, SavingANewDocumentUnderItsOwnTitleRaisesReadOnlyBeforeTouchingTheFile)
{
    const std::string file = dir.Path("title.bin");
    for (const std::string& title : {file, std::string("Untitled")}) {
        editor.NewDocument(title == "Untitled" ? "" : title);
        LoadBytes(editor, {1});
        const bool existedBefore = platform::FileExists(title);
        try {
            editor.SaveToFile(title, true);
            ADD_FAILURE() << "no exception for " << title;
        } catch (const EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot save readonly file " + title + ".");
        }
        EXPECT_EQ(platform::FileExists(title), existedBefore) << title;
        EXPECT_TRUE(editor.FileReadOnly());
        EXPECT_EQ(editor.FileName(), title);
    }
}

// Records calls of PrepareOverwrite, then runs the base check.
class OverwriteSpy : public TCustomQzHexEditor {
public:
    // Counts each call, then runs the base class's own check, so saves behave as they would
    // without the spy.
    void PrepareOverwrite() override
    {
        ++prepareCalls;
        TCustomQzHexEditor::PrepareOverwrite();
    }
    int prepareCalls = 0;
};

// Only a name equal to the loaded name as a plain string triggers PrepareOverwrite. A name
// differing only in case does not, even on file systems where both names reach the same file. In
// every case the bytes must still be written.
TEST_F(DocumentTest, OnlyAnExactlyEqualNameCallsPrepareOverwrite)
{
    const std::string lower = dir.Path("doc.bin");
    const std::string upper = dir.Path("DOC.bin");
    const std::string other = dir.Path("other.bin");
    WriteWholeFile(lower, {1, 2});
    const struct {
        std::string saveAs;
        int expectedCalls;
    } cases[] = {{lower, 1}, {upper, 0}, {other, 0}};

    for (const auto& c : cases) {
        OverwriteSpy spy;
        spy.LoadFromFile(lower);
        spy.SaveToFile(c.saveAs, true);
        EXPECT_EQ(spy.prepareCalls, c.expectedCalls) << c.saveAs;
        EXPECT_EQ(ReadWholeFile(c.saveAs), (Bytes{1, 2})) << c.saveAs;
    }
}

// Because the names differ in case, the save is not treated as the document's own name, so the
// read-only check does not refuse it. The document then takes the new name and becomes writable.
TEST_F(DocumentTest, ANameDifferingOnlyInCaseSavesAReadOnlyDocumentAndMakesItWritable)
{
    const std::string lower = dir.Path("case.bin");
    const std::string upper = dir.Path("CASE.bin");
    editor.NewDocument(lower);
    LoadBytes(editor, {4, 5});
    ASSERT_TRUE(editor.FileReadOnly());
    editor.SaveToFile(upper, true);
    EXPECT_EQ(ReadWholeFile(upper), (Bytes{4, 5}));
    EXPECT_FALSE(editor.FileReadOnly());
    EXPECT_EQ(editor.FileName(), upper);
}

#ifdef _WIN32
// A file that another handle holds without write sharing can be read but not overwritten.
TEST_F(DocumentTest, AFileHeldWithoutWriteSharingLoadsReadOnly)
{
    // The holder opens the file with read sharing only, so this process can open it for reading
    // but no one can open it for writing.
    const std::string file = dir.Path("held.bin");
    const std::string other = dir.Path("elsewhere.bin");
    WriteWholeFile(file, {7, 8, 9});
    const HANDLE holder = ::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    editor.LoadFromFile(file);
    EXPECT_EQ(EditorBytes(editor), (Bytes{7, 8, 9}));
    // The file reads fine, but the write-access check fails, so the document loads read-only.
    EXPECT_TRUE(editor.FileReadOnly());
    try {
        editor.SaveToFile(file, true);
        ADD_FAILURE() << "no exception";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot save readonly file " + file + ".");
    }
    // Saving under another name works and makes the document writable.
    editor.SaveToFile(other, true);
    EXPECT_EQ(ReadWholeFile(other), (Bytes{7, 8, 9}));
    EXPECT_FALSE(editor.FileReadOnly());
    ::CloseHandle(holder);
    // Once the holder is closed, the held file still has its original bytes, because the refused
    // save never touched it.
    EXPECT_EQ(ReadWholeFile(file), (Bytes{7, 8, 9}));
}
#else
// A running program cannot be opened for writing (ETXTBSY), not even by root, for whom file modes
// do not stop the writability test: its own executable is a readable file that is not writable.
TEST_F(DocumentTest, AReadableFileThatCannotBeOpenedForWritingIsReadOnly)
{
    // This symlink names the running test executable, which is readable but cannot be opened for
    // writing while it runs.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    bool readOnly = false;
    EXPECT_TRUE(editor::CheckFileAccess(program, readOnly));
    EXPECT_TRUE(readOnly);

    const std::string writable = dir.Path("writable.bin");
    WriteWholeFile(writable, {1});
    EXPECT_TRUE(editor::CheckFileAccess(writable, readOnly));
    EXPECT_FALSE(readOnly);
    // Reset first so the test can see that a failed check writes readOnly as true.
    readOnly = false;
    EXPECT_FALSE(editor::CheckFileAccess(dir.Path("missing.bin"), readOnly));
    EXPECT_TRUE(readOnly);
}
#endif

// While insert mode is on, IsByteModified answers false for every byte and SetByteModified
// first clears the whole map; the marks show again when insert mode goes off. On empty data
// switching the mode leaves the map alone, which lets the test see what the map holds.
TEST_F(DocumentTest, InsertModeHidesTheChangeMarksAndSettingOneClearsTheOthers)
{
    // The data is empty here, so switching insert mode on and off leaves the map alone, and what
    // stays in it comes from the two setters only.
    editor.SetInsertMode(true);
    ASSERT_TRUE(editor.InsertMode());
    editor.SetByteModified(2, true);
    editor.SetByteModified(5, true);
    EXPECT_FALSE(editor.IsByteModified(5));
    EXPECT_FALSE(editor.IsByteModified(2));
    editor.SetInsertMode(false);
    EXPECT_TRUE(editor.IsByteModified(5)) << "the mark was stored";
    EXPECT_FALSE(editor.IsByteModified(2)) << "setting the mark of 5 cleared the others";

    // In overwrite mode setting a mark keeps the others.
    editor.SetByteModified(7, true);
    EXPECT_TRUE(editor.IsByteModified(5));
    EXPECT_TRUE(editor.IsByteModified(7));
}

// Unsaved changes need Modified together with either some data or a file that exists under the
// document's name. Modified alone, with no data and no such file, does not count.
TEST_F(DocumentTest, HasUnsavedChangesNeedsModifiedAndDataOrAnExistingFile)
{
    const std::string existing = dir.Path("exists.bin");
    WriteWholeFile(existing, {1});
    const struct {
        std::string title;
        Bytes data;
        bool modified;
        bool expected;
    } cases[] = {
        {dir.Path("nothing.bin"), {}, false, false},
        {dir.Path("nothing.bin"), {1}, false, false},
        {existing, {}, false, false},
        {dir.Path("nothing.bin"), {}, true, false},
        {dir.Path("nothing.bin"), {1}, true, true},
        {existing, {}, true, true},
    };
    for (const auto& c : cases) {
        editor.NewDocument(c.title);
        LoadBytes(editor, c.data);
        editor.SetModified(c.modified);
        EXPECT_EQ(editor.HasUnsavedChanges(), c.expected)
            << c.title << " size " << c.data.size() << " modified " << c.modified;
    }
}

// One transfer size with the percentages its progress events must carry, in order.
struct ProgressCase {
    int32_t size;
    std::vector<int> percents;
};

// With kChunk + 1 bytes there are two chunks. The first reports 0 and the final one is forced to
// 100. Across eight chunks, the last one starts at 87.5 %, but it reports 100 instead.
const ProgressCase kProgressCases[] = {
    {0, {}},
    {1, {100}},
    {kChunk, {100}},
    {kChunk + 1, {0, 100}},
    {4 * kChunk, {0, 25, 50, 100}},
    // Halves round to even: 12.5 to 12, 37.5 to 38, 62.5 to 62.
    {8 * kChunk, {0, 12, 25, 38, 50, 62, 75, 100}},
};

// A fresh Recorder per case keeps both the event list and the change count per load.
TEST_F(DocumentTest, LoadingReportsEachNewPercentageAndAlways100BeforeTheLastChunk)
{
    for (const auto& c : kProgressCases) {
        const Bytes bytes = PatternBytes(static_cast<size_t>(c.size), 3);
        Recorder recorder(editor);
        LoadBytes(editor, bytes);
        EXPECT_EQ(recorder.Percents(), c.percents) << c.size;
        EXPECT_EQ(EditorBytes(editor), bytes) << c.size;
        EXPECT_EQ(recorder.changes, 1) << c.size;
    }
}

// The destination starts with 3 * kChunk bytes of 0xCC, which is more than most cases write.
// Matching the bytes exactly means the save also cut the stream down to the data size. The events
// name "---" because this editor never took a name.
TEST_F(DocumentTest, SavingReportsTheSamePercentagesAndSizesTheStreamToTheData)
{
    for (const auto& c : kProgressCases) {
        const Bytes bytes = PatternBytes(static_cast<size_t>(c.size), 4);
        LoadBytes(editor, bytes);
        TQzHMemoryStream dest;
        Fill(dest, Bytes(3 * kChunk, 0xCC));
        Recorder recorder(editor);
        editor.SaveToStream(dest);
        EXPECT_EQ(recorder.Percents(), c.percents) << c.size;
        EXPECT_EQ(StreamBytes(dest), bytes) << c.size;
        for (const auto& event : recorder.events) {
            EXPECT_EQ(event.kind, pkSave);
            EXPECT_EQ(event.name, "---");
        }
    }
}

// 700 * kChunk + 123 is 43,008,123 bytes. Multiplied by 100 that is 4,300,812,300, which is past
// 2^32. Passing dest makes each report log the bytes already written, which must equal
// ReferenceProgress's done count at that report.
TEST_F(DocumentTest, ProgressOfALargeTransferMatchesTheBytesCopiedAtEachReport)
{
    // Large enough that bytes * 100 passes 32 bits.
    const int32_t size = 700 * kChunk + 123;
    LoadBytes(editor, Bytes(static_cast<size_t>(size), 0x5A));
    TQzHMemoryStream dest;
    Recorder recorder(editor, &dest);
    editor.SaveToStream(dest);

    const auto expected = ReferenceProgress(size);
    ASSERT_EQ(recorder.events.size(), expected.size());
    EXPECT_LE(recorder.events.size(), 102u);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.events[i].percent, expected[i].first) << "report " << i;
        EXPECT_EQ(recorder.events[i].destPosition, expected[i].second) << "report " << i;
    }
    EXPECT_EQ(recorder.events.front().percent, 0);
    EXPECT_EQ(recorder.events.back().percent, 100);
}

TEST_F(DocumentTest, CancellingALoadKeepsTheCopiedChunksAndEndsAsAFinishedLoad)
{
    const std::string before = dir.Path("before.bin");
    const std::string file = dir.Path("cancel.bin");
    const Bytes bytes = PatternBytes(4 * kChunk, 5);
    WriteWholeFile(before, {1, 2, 3});
    WriteWholeFile(file, bytes);
    editor.LoadFromFile(before);
    editor.SetModified(true);
    editor.SetByteModified(0, true);
    const platform::CursorId cursorBefore = platform::CurrentCursor();
    Recorder recorder(editor);
    // The first event comes before any chunk and the second after one chunk, so cancelling at
    // event 2 leaves exactly kChunk bytes copied.
    recorder.cancelAt = 2;

    try {
        editor.LoadFromFile(file);
        FAIL() << "no exception";
    } catch (const EQzHException& error) {
        EXPECT_STREQ(error.what(), "Operation Cancelled");
    }

    // The data keeps the full file size. The first chunk holds the file's bytes and the uncopied
    // rest stays zero.
    Bytes expected(bytes.size(), 0);
    std::copy(bytes.begin(), bytes.begin() + kChunk, expected.begin());
    EXPECT_EQ(EditorBytes(editor), expected);
    EXPECT_EQ(editor.FileName(), before);
    // The cancelled load still ends like a finished one. The name stays the old one, Modified and
    // the marks are cleared, one OnChange fires and the cursor is restored.
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.IsByteModified(0));
    EXPECT_EQ(recorder.changes, 1);
    EXPECT_EQ(platform::CurrentCursor(), cursorBefore);
    // The partial data must not overwrite the previous document's file through a plain save.
    EXPECT_TRUE(editor.FileReadOnly());
    EXPECT_THROW(editor.SaveToFile(before, true), EFOpenError);
    EXPECT_EQ(ReadWholeFile(before), (Bytes{1, 2, 3}));
}

// A stream that claims more bytes than it delivers.
class ShortStream : public TQzHMemoryStream {
public:
    // Reports 1000 bytes more than the stream holds, so reading the whole claimed size must run
    // past the real end.
    int32_t Size() const override { return TQzHMemoryStream::Size() + 1000; }
};

// The data is sized by the claimed length, 2 * kChunk + 1000. The load finishes, clearing Modified
// and firing one OnChange, before the EReadError propagates out.
TEST_F(DocumentTest, AReadErrorDuringALoadPropagatesAfterFinishingTheLoad)
{
    ShortStream source;
    Fill(source, PatternBytes(2 * kChunk, 6));
    editor.SetModified(true);
    Recorder recorder(editor);
    EXPECT_THROW(editor.LoadFromStream(source), EReadError);
    EXPECT_EQ(editor.DataSize(), 2 * kChunk + 1000);
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(recorder.changes, 1);
}

// The names in the directory, to see that no temporary file stays behind.
std::vector<std::string> Entries(const TempDir& dir)
{
    // The entries are sorted so the comparison does not depend on the order the directory lists
    // them in.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(DocumentTest, ASaveCancelledPartWayLeavesTheFileAsItWasAndTheDocumentUnchanged)
{
    const std::string original = dir.Path("original.bin");
    const std::string other = dir.Path("other.bin");
    const Bytes bytes = PatternBytes(4 * kChunk, 7);
    WriteWholeFile(original, bytes);
    WriteWholeFile(other, {9, 8, 7});
    editor.LoadFromFile(original);
    LoadBytes(editor, PatternBytes(4 * kChunk, 3)); // keeps the name; unlike both files
    editor.SetModified(true);
    editor.SetByteModified(3, true);
    Recorder recorder(editor);

    // Over another file, and over the document's own file, which an in-place write would lose.
    for (const std::string& target : {other, original}) {
        // Events are cleared so that cancelAt counts within this save only. Event 2 comes after
        // the first chunk has been written.
        recorder.events.clear();
        recorder.cancelAt = 2;
        EXPECT_THROW(editor.SaveToFile(target, true), EQzHException) << target;
        EXPECT_EQ(recorder.events.size(), 2u) << "cancelled after the first chunk was written";
    }

    // Both targets keep their old bytes, and only the two original files remain in the directory.
    // The cancelled save leaves the document's name, Modified flag, marks and writability as they
    // were.
    EXPECT_EQ(ReadWholeFile(other), (Bytes{9, 8, 7}));
    EXPECT_EQ(ReadWholeFile(original), bytes);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"original.bin", "other.bin"}));
    EXPECT_EQ(editor.FileName(), original);
    EXPECT_TRUE(editor.Modified());
    EXPECT_FALSE(editor.FileReadOnly());
    EXPECT_TRUE(editor.IsByteModified(3));
    EXPECT_EQ(recorder.changes, 0);
}

// The message must start with the quoted name and go on with a non-empty reason from the system.
// The document must not take the name it failed to create.
TEST_F(DocumentTest, SavingIntoAMissingFolderRaisesCannotCreateWithTheSystemsReason)
{
    const std::string name = dir.Path("no-such-dir/out.bin");
    LoadBytes(editor, {1, 2, 3});
    try {
        editor.SaveToFile(name, true);
        FAIL() << "no exception";
    } catch (const EFCreateError& error) {
        const std::string message = error.what();
        const std::string start = "Cannot create file \"" + name + "\". ";
        EXPECT_EQ(message.substr(0, start.size()), start);
        EXPECT_GT(message.size(), start.size() + 1) << "the system's reason is missing";
    }
    EXPECT_NE(editor.FileName(), name);
}

// Two chunks loaded and two chunks saved give four events, and each one must see the wait cursor.
// The cursor from before must be back once both transfers are done.
TEST_F(DocumentTest, TransfersShowTheWaitCursorAndRestoreThePreviousOne)
{
    const platform::CursorId before = platform::CurrentCursor();
    Recorder recorder(editor);
    LoadBytes(editor, PatternBytes(2 * kChunk, 8));
    TQzHMemoryStream dest;
    editor.SaveToStream(dest);
    ASSERT_EQ(recorder.cursorsDuringEvents.size(), 4u);
    for (const platform::CursorId cursor : recorder.cursorsDuringEvents) {
        EXPECT_EQ(cursor, platform::WaitCursor());
    }
    EXPECT_EQ(platform::CurrentCursor(), before);
}

TEST_F(DocumentTest, WaitCursorsNestAndAPopWithoutAPushDoesNothing)
{
    const platform::CursorId before = platform::CurrentCursor();
    // A pop with no matching push must leave the cursor alone.
    editor.PopWaitCursor();
    EXPECT_EQ(platform::CurrentCursor(), before);
    editor.PushWaitCursor();
    editor.PushWaitCursor();
    EXPECT_EQ(platform::CurrentCursor(), platform::WaitCursor());
    // Pushes nest. The wait cursor stays until the last pop and only then gives way to the earlier
    // cursor.
    editor.PopWaitCursor();
    EXPECT_EQ(platform::CurrentCursor(), platform::WaitCursor());
    editor.PopWaitCursor();
    EXPECT_EQ(platform::CurrentCursor(), before);
}

// Swapping reverses the two digits of each byte, so 0x1F becomes "F1" and 0xA0 becomes "0A". Empty
// data gives empty text either way.
TEST_F(DocumentTest, AsHexReadsTwoUpperCaseDigitsPerByte)
{
    const struct {
        Bytes bytes;
        bool swap;
        std::string text;
    } cases[] = {
        {{0x00, 0x1F, 0xA0}, false, "001FA0"},
        {{0x00, 0x1F, 0xA0}, true, "00F10A"},
        {{0xFF}, false, "FF"},
        {{}, false, ""},
        {{}, true, ""},
    };
    for (const auto& c : cases) {
        LoadBytes(editor, c.bytes);
        editor.SetSwapNibbles(c.swap);
        EXPECT_EQ(editor.AsHex(), c.text);
        EXPECT_EQ(editor.SwapNibbles(), c.swap);
    }
}

// The cases show the parsing rules. Characters that are not hex digits are skipped, so "0g1 2"
// reads the digits 0, 1 and 2. A leftover odd digit is dropped, giving the single byte 0x01, just
// as "ABC" gives 0xAB. Lower case is accepted. With swapping on, the digit order reverses. Every
// write sets Modified, clears the marks and fires one OnChange.
TEST_F(DocumentTest, WritingAsHexReplacesTheWholeDataAndMarksItModified)
{
    const struct {
        Bytes before;
        std::string text;
        bool swap;
        Bytes after;
    } cases[] = {
        {{9, 9, 9}, "0g1 2", false, {0x01}},       {{9, 9, 9}, "", false, {}},
        {{}, "4A 3f\r\n", false, {0x4A, 0x3F}},    {{}, "", false, {}},
        {{1}, "00F10A", true, {0x00, 0x1F, 0xA0}}, {PatternBytes(100), "ABC", false, {0xAB}},
    };
    for (const auto& c : cases) {
        LoadBytes(editor, c.before);
        editor.SetByteModified(0, true);
        editor.SetSwapNibbles(c.swap);
        Recorder recorder(editor);
        editor.SetAsHex(c.text);
        EXPECT_EQ(EditorBytes(editor), c.after) << '"' << c.text << '"';
        EXPECT_EQ(editor.DataSize(), static_cast<int32_t>(c.after.size()));
        EXPECT_TRUE(editor.Modified());
        EXPECT_FALSE(editor.IsByteModified(0));
        EXPECT_EQ(recorder.changes, 1);
    }
}

// AsHex gives two characters per byte. SetAsHex ignores the trailing line break, so bytes loaded
// from a file round-trip back to the same file contents.
TEST_F(DocumentTest, AsHexRoundTripsThroughFilesLikeTheConversionActions)
{
    const std::string source = dir.Path("source.bin");
    const std::string output = dir.Path("output.bin");
    const Bytes bytes = PatternBytes(3 * kChunk + 77, 9);
    WriteWholeFile(source, bytes);

    TCustomQzHexEditor reader;
    reader.LoadFromFile(source);
    const std::string text = reader.AsHex();
    ASSERT_EQ(text.size(), 2 * bytes.size());

    TCustomQzHexEditor writer;
    writer.SetAsHex(text + "\r\n");
    writer.SaveToFile(output, true);
    EXPECT_EQ(ReadWholeFile(output), bytes);
    EXPECT_EQ(writer.FileName(), output);
}

// A mark at 50 is kept even though the data holds only 10 bytes. A negative index is never marked.
// Clearing one mark leaves the others alone.
TEST_F(DocumentTest, ByteModifiedMarksFollowTheMapRules)
{
    LoadBytes(editor, Bytes(10, 0));
    editor.SetByteModified(3, true);
    editor.SetByteModified(50, true);
    editor.SetByteModified(-1, true);
    EXPECT_TRUE(editor.IsByteModified(3));
    EXPECT_TRUE(editor.IsByteModified(50));
    EXPECT_FALSE(editor.IsByteModified(4));
    EXPECT_FALSE(editor.IsByteModified(-1));
    editor.SetByteModified(3, false);
    EXPECT_FALSE(editor.IsByteModified(3));
}

TEST_F(DocumentTest, SwapNibblesSwitchesTheDigitOrderOfAsHex)
{
    LoadBytes(editor, {0x12});
    editor.SetSwapNibbles(true);
    EXPECT_EQ(editor.AsHex(), "21");
    // Setting the flag to true a second time keeps it on rather than toggling it.
    editor.SetSwapNibbles(true);
    EXPECT_TRUE(editor.SwapNibbles());
    editor.SetSwapNibbles(false);
    EXPECT_EQ(editor.AsHex(), "12");
}

} // namespace
