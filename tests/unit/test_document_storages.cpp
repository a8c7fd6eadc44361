// The document's changes, undo and redo, marks and saving, each run on both storages: bytes
// loaded into memory, and bytes read through pieces from a file held open. Both must give the
// same bytes for the same edits.
#include "editor/Document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/QzHExceptions.h"
#include "editor/paged/PagedFile.h"
#include "platform/FileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum class Storage { Memory, File };

std::string StorageName(const testing::TestParamInfo<Storage>& info)
{
    return info.param == Storage::Memory ? "Memory" : "File";
}

Bytes Pattern(int32_t size)
{
    Bytes bytes(static_cast<size_t>(size));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}

Bytes Contents(const editor::Document& document)
{
    Bytes bytes(static_cast<size_t>(document.Size()));
    document.ReadBytes(bytes.data(), 0, document.Size());
    return bytes;
}

// One step as an editing operation asks for it, and the same change on a plain vector.
struct EditCase {
    const char* name;
    TQzHUndoKind kind;
    int32_t offset;
    int32_t removed;
    Bytes inserted;
};

Bytes Applied(Bytes bytes, const EditCase& edit)
{
    const auto at = bytes.begin() + edit.offset;
    if (edit.kind == ukChangeByte) {
        *at = edit.inserted[0];
        return bytes;
    }
    bytes.erase(at, at + edit.removed);
    bytes.insert(bytes.begin() + edit.offset, edit.inserted.begin(), edit.inserted.end());
    return bytes;
}

// 3 MiB: more than one page of the file, and enough for steps past the size whose bytes an undo
// step no longer copies.
constexpr int32_t kSourceSize = 3 * 1024 * 1024;
constexpr int32_t kLarge = 2 * 1024 * 1024;

const EditCase kEdits[] = {
    {"change the first byte", ukChangeByte, 0, 1, {0xEE}},
    {"change the last byte", ukChangeByte, kSourceSize - 1, 1, {0xEE}},
    {"change a byte across a page", ukChangeByte, 0x10000, 1, {0xEE}},
    {"insert at the start", ukInsertBuffer, 0, 0, {1, 2, 3}},
    {"insert across a page", ukInsertBuffer, 0xFFFF, 0, {1, 2, 3}},
    {"append", ukAppendBuffer, kSourceSize, 0, {4, 5}},
    {"remove a few", ukRemoveData, 100, 7, {}},
    {"remove the last byte", ukRemoveData, kSourceSize - 1, 1, {}},
    {"remove a large range", ukRemoveData, 10, kLarge, {}},
    {"remove everything", ukRemoveData, 0, kSourceSize, {}},
    {"replace by more", ukReplaceSelection, 5, 2, {9, 9, 9, 9}},
    {"replace by fewer", ukReplaceSelection, 5, 4, {8}},
    {"replace a large range", ukReplaceSelection, 1, kLarge, {7, 7}},
};

class DocumentStorage : public testing::TestWithParam<Storage> {
protected:
    void SetUp() override { Open(Pattern(kSourceSize)); }

    void Open(const Bytes& bytes)
    {
        original_ = bytes;
        if (GetParam() == Storage::File) {
            WriteWholeFile(file_, bytes);
            document_.Open(editor::PagedFile::Open(file_));
        } else {
            TQzHMemoryStream stream;
            stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
            document_.Load(stream, [](uint8_t, bool&) {});
        }
        ASSERT_EQ(document_.HeldFile() != nullptr, GetParam() == Storage::File);
    }

    bool Apply(const EditCase& edit, bool marksByte = false)
    {
        editor::Edit step;
        step.kind = edit.kind;
        step.offset = edit.offset;
        step.removed = edit.removed;
        step.inserted = edit.inserted;
        step.marksByte = marksByte;
        return document_.Apply(step);
    }

    TempDir dir_;
    std::string file_ = dir_.Path("source.bin");
    Bytes original_;
    editor::Document document_;
};

TEST_P(DocumentStorage, EveryEditUndoesAndRedoesToTheSameBytes)
{
    for (const EditCase& edit : kEdits) {
        SCOPED_TRACE(edit.name);
        const Bytes expected = Applied(original_, edit);
        ASSERT_TRUE(Apply(edit));
        EXPECT_EQ(Contents(document_), expected);
        document_.Undo();
        EXPECT_EQ(Contents(document_), original_);
        ASSERT_TRUE(document_.CanRedo());
        document_.Redo();
        EXPECT_EQ(Contents(document_), expected);
        document_.Undo();
        EXPECT_FALSE(document_.CanUndo());
    }
}

TEST_P(DocumentStorage, StepsOnStepsUndoInTurnAndSaveAsTheyRead)
{
    // Every step kept, however large its copy.
    document_.SetMaxUndo(0);
    Bytes model = original_;
    std::vector<Bytes> before;
    // Each edit lands on the bytes the one before left: offsets that still fit.
    for (const EditCase& edit : kEdits) {
        if (edit.offset + edit.removed > static_cast<int32_t>(model.size()) ||
            (edit.kind == ukChangeByte && edit.offset >= static_cast<int32_t>(model.size())) ||
            (edit.kind == ukAppendBuffer && edit.offset != static_cast<int32_t>(model.size())))
            continue;
        SCOPED_TRACE(edit.name);
        before.push_back(model);
        ASSERT_TRUE(Apply(edit));
        model = Applied(model, edit);
        ASSERT_EQ(Contents(document_), model);
    }
    ASSERT_GE(before.size(), 8u);
    TQzHMemoryStream saved;
    document_.Save(saved, [](uint8_t, bool&) {});
    EXPECT_EQ(Bytes(saved.Memory(), saved.Memory() + saved.Size()), model);
    while (!before.empty()) {
        document_.Undo();
        EXPECT_EQ(Contents(document_), before.back());
        before.pop_back();
    }
    EXPECT_EQ(Contents(document_), original_);
}

TEST_P(DocumentStorage, PrimitivesChangeTheBytesAlike)
{
    Bytes model = original_;
    const uint8_t three[] = {0xA1, 0xA2, 0xA3};
    document_.SetByte(70000, 0x55);
    model[70000] = 0x55;
    document_.WriteBytes(three, 65535, 3);
    std::copy(three, three + 3, model.begin() + 65535);
    // Overlapping moves in both directions.
    document_.MoveBytes(65530, 65533, 10);
    std::copy_backward(model.begin() + 65530, model.begin() + 65540, model.begin() + 65543);
    document_.MoveBytes(200, 190, 20);
    std::copy(model.begin() + 200, model.begin() + 220, model.begin() + 190);
    document_.InsertBytes(three, 3, 1);
    model.insert(model.begin() + 1, three, three + 3);
    document_.RemoveBytes(kSourceSize - 5, kSourceSize + 100);
    model.resize(kSourceSize - 5);
    EXPECT_EQ(Contents(document_), model);
    EXPECT_THROW(document_.GetByte(document_.Size()), EQzHException);
}

TEST_P(DocumentStorage, MarksFollowTheBytesOnBoth)
{
    ASSERT_TRUE(Apply({"", ukChangeByte, kSourceSize - 2, 1, {0x11}}, true));
    EXPECT_TRUE(document_.ModifiedBytes().Get(kSourceSize - 2));
    // A removal in front moves the bytes: marks from its offset on no longer line up.
    ASSERT_TRUE(Apply({"", ukRemoveData, 0, 1, {}}));
    EXPECT_FALSE(document_.ModifiedBytes().Get(kSourceSize - 3));
    document_.Undo();
    document_.Undo();
    EXPECT_EQ(Contents(document_), original_);
}

TEST_P(DocumentStorage, ALargeStepKeepsPiecesOnlyWhenTheBytesAreReadFromAFile)
{
    ASSERT_TRUE(Apply({"", ukRemoveData, 0, kSourceSize, {}}));
    const int32_t stored = document_.UndoStorage().Size();
    if (GetParam() == Storage::File)
        EXPECT_LT(stored, 256) << "the step keeps pieces, not the bytes";
    else
        EXPECT_GT(stored, kSourceSize) << "the step keeps a copy of the bytes";
    document_.Undo();
    EXPECT_EQ(Contents(document_), original_);
}

INSTANTIATE_TEST_SUITE_P(BothStorages, DocumentStorage,
                         testing::Values(Storage::Memory, Storage::File), StorageName);

// ---- What only the file's storage has: the file held while it is read.

class HeldFile : public testing::Test {
protected:
    void SetUp() override
    {
        WriteWholeFile(file_, Pattern(100000));
        document_.Open(editor::PagedFile::Open(file_));
    }

    TempDir dir_;
    std::string file_ = dir_.Path("held.bin");
    editor::Document document_;
};

TEST_F(HeldFile, ReadsFailClearlyWhileTheFileIsLetGoAndWorkOnceItIsHeldAgain)
{
    document_.ReleaseFile();
    try {
        document_.GetByte(99999);
        ADD_FAILURE() << "read a file that was let go";
    } catch (const EStreamError& error) {
        EXPECT_NE(std::string(error.what()).find(file_), std::string::npos) << error.what();
    }
    document_.ReacquireFile();
    EXPECT_EQ(document_.GetByte(99999), Pattern(100000)[99999]);
}

TEST_F(HeldFile, ReacquiringAFileWhoseSizeChangedMeanwhileIsRefused)
{
    document_.ReleaseFile();
    WriteWholeFile(file_, Pattern(10));
    EXPECT_THROW(document_.ReacquireFile(), EFOpenError);
}

#ifdef _WIN32
// Only Windows lets a file be held against writers; POSIX knows no such sharing.
TEST_F(HeldFile, OthersMayReadButNotWriteItUntilAnotherDocumentTakesItsPlace)
{
    EXPECT_TRUE(platform::File::OpenForRead(file_).IsOpen());
    EXPECT_FALSE(platform::File::OpenForReadWriteExclusive(file_).IsOpen());
    EXPECT_FALSE(platform::RemoveFile(file_));
    document_.Clear();
    EXPECT_TRUE(platform::File::OpenForReadWriteExclusive(file_).IsOpen());
}

TEST(HeldFileOpen, AFileAnotherProgramIsWritingIsRefusedWithTheSystemsReason)
{
    TempDir dir;
    const std::string name = dir.Path("busy.bin");
    WriteWholeFile(name, Pattern(10));
    platform::File writer = platform::File::OpenForReadWriteExclusive(name);
    ASSERT_TRUE(writer.IsOpen());
    try {
        editor::PagedFile::Open(name);
        ADD_FAILURE() << "held a file that another handle writes";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot open " + name + ".\r\n(", 0), 0u)
            << error.what();
    }
}
#endif

} // namespace
