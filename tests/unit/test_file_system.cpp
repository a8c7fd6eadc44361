/*
 * Tests the platform file layer and the editor's file stream on real files in a temporary folder.
 * platform::File opens, creates, reads, writes, seeks and resizes files and records each failure
 * as a last error. LastSystemErrorCode and LastSystemErrorText read that error back, so every
 * check of a reason comes right after the call that set it. Directories, devices and FIFOs are
 * refused as files, and read-only files are refused for writing. editor::FileStream wraps a File
 * and turns its failures into exceptions whose messages carry the system's reason.
 */
#include "editor/FileStream.h"
#include "editor/QzHExceptions.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using Bytes = std::vector<uint8_t>;

#ifdef _WIN32
// Expected codes per platform: Windows error numbers on Windows and errno values elsewhere, so the
// same tests check both.
constexpr uint32_t kFileNotFound = 2; // ERROR_FILE_NOT_FOUND
constexpr uint32_t kIsADirectory = 5; // ERROR_ACCESS_DENIED, as CreateFileA gives for a directory
constexpr uint32_t kAccessDenied = 5; // ERROR_ACCESS_DENIED
constexpr uint32_t kEndOfFile = 38;   // ERROR_HANDLE_EOF
// A name that opens a device, not a disk file, on this platform.
const char* const kDevice = "NUL";
#else
constexpr uint32_t kFileNotFound = ENOENT;
constexpr uint32_t kIsADirectory = EISDIR;
constexpr uint32_t kAccessDenied = EACCES;
constexpr uint32_t kEndOfFile = ENODATA;
const char* const kDevice = "/dev/null";
#endif

// 2^31 bytes, one past the largest int32_t, the smallest size FileStream refuses.
constexpr int64_t kTwoGiB = int64_t{1} << 31;

TEST(FileSystem, CreatesWritesReadsAndResizes)
{
    TempDir dir;
    const std::string name = dir.Path("data.bin");
    const Bytes bytes = PatternBytes(100000, 1);
    {
        platform::File file = platform::File::CreateExclusive(name);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Write(bytes.data(), static_cast<int32_t>(bytes.size())), 100000);
        EXPECT_EQ(file.Size(), 100000);
        // Shrinking to 10 and then growing to 20 must leave bytes 10 to 19 as zeros, not the old
        // data.
        EXPECT_TRUE(file.SetSize(10));
        EXPECT_TRUE(file.SetSize(20));
        EXPECT_EQ(file.Size(), 20);
        EXPECT_TRUE(file.Close());
        EXPECT_FALSE(file.IsOpen());
    }
    Bytes expected(bytes.begin(), bytes.begin() + 10);
    expected.resize(20, 0);
    EXPECT_EQ(ReadWholeFile(name), expected);

    platform::File file = platform::File::OpenForRead(name);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Seek(5));
    Bytes back(30, 0xCC);
    // A read past the end returns only the bytes there are: 20 minus 5 gives 15 of the 30 asked
    // for.
    EXPECT_EQ(file.Read(back.data(), 30), 15);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 15), Bytes(expected.begin() + 5, expected.end()));
}

// A file that became shorter than its caller expected: the read ends early and the reason read
// right after it is the end of the file, not whatever an earlier call left behind.
TEST(FileSystem, AShortReadLeavesTheEndOfFileAsTheReason)
{
    TempDir dir;
    const std::string name = dir.Path("short.bin");
    WriteWholeFile(name, PatternBytes(3));
    platform::File file = platform::File::OpenForRead(name);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_FALSE(platform::File::OpenForRead(dir.Path("missing.bin")).IsOpen());
    // Sets a known earlier reason, so the check after the short read proves that the read replaced
    // it.
    ASSERT_EQ(platform::LastSystemErrorCode(), kFileNotFound);

    Bytes buffer(10);
    EXPECT_EQ(file.Read(buffer.data(), 10), 3);
    EXPECT_EQ(platform::LastSystemErrorCode(), kEndOfFile);
    EXPECT_EQ(platform::LastSystemErrorText(), platform::SystemErrorText(kEndOfFile));
    EXPECT_NE(platform::LastSystemErrorText(), platform::SystemErrorText(kFileNotFound));
}

TEST(FileSystem, CreateTruncatesAnExistingFile)
{
    TempDir dir;
    const std::string name = dir.Path("old.bin");
    WriteWholeFile(name, PatternBytes(500));
    // CreateExclusive empties an existing file instead of failing; CreateNew, tested below,
    // refuses one.
    EXPECT_TRUE(platform::File::CreateExclusive(name).IsOpen());
    EXPECT_TRUE(ReadWholeFile(name).empty());
}

TEST(FileSystem, AMissingFileReportsTheSystemsReason)
{
    TempDir dir;
    const std::string name = dir.Path("missing.bin");
    EXPECT_FALSE(platform::FileExists(name));
    // FileExists also sets the last error, here the not-found code.
    EXPECT_EQ(platform::LastSystemErrorText(), platform::SystemErrorText(kFileNotFound));
    EXPECT_FALSE(platform::File::OpenForRead(name).IsOpen());
    EXPECT_EQ(platform::LastSystemErrorCode(), kFileNotFound);
    // Opening a missing name for read-write must fail instead of creating the file.
    EXPECT_FALSE(platform::File::OpenForReadWriteExclusive(name).IsOpen());
    EXPECT_FALSE(platform::FileExists(name)) << "the writability test must not create the file";
}

TEST(FileSystem, ADirectoryIsNotAFile)
{
    TempDir dir;
    const std::string name = dir.Path("sub");
    ASSERT_TRUE(std::filesystem::create_directory(name));
    // A directory does not count as an existing file, and the reason left is the is-a-directory
    // code (access denied on Windows).
    EXPECT_FALSE(platform::FileExists(name));
    EXPECT_EQ(platform::LastSystemErrorCode(), kIsADirectory);
    EXPECT_FALSE(platform::File::OpenForRead(name).IsOpen());
}

// Reading a device may wait forever (a console, a serial port) and writing one sends the bytes
// into it: no File is ever one, and replacing one is refused before anything is written.
TEST(FileSystem, ADeviceIsNotAFile)
{
    EXPECT_FALSE(platform::File::OpenForRead(kDevice).IsOpen());
    // Opening for reading and opening for read-write both fail with the same not-a-disk-file code.
    EXPECT_EQ(platform::LastSystemErrorCode(), platform::kErrorNotDiskFile);
    EXPECT_FALSE(platform::File::OpenForReadWriteExclusive(kDevice).IsOpen());
    EXPECT_EQ(platform::LastSystemErrorCode(), platform::kErrorNotDiskFile);
    EXPECT_FALSE(platform::CanReplaceFile(kDevice));
    // This code has its own fixed text, without trailing punctuation.
    EXPECT_EQ(platform::LastSystemErrorText(), "It is a device, not a disk file");
    try {
        editor::FileStream::OpenForRead(kDevice);
        ADD_FAILURE() << "a device opened as a file";
    } catch (const EFOpenError& error) {
        // FileStream puts the reason in parentheses after the name and adds the period that the
        // system text lacks.
        EXPECT_STREQ(error.what(), (std::string("Cannot open ") + kDevice +
                                    ".\r\n(It is a device, not a disk file.)")
                                       .c_str());
    }
}

#ifndef _WIN32
// Opening a FIFO for reading would wait for a writer.
TEST(FileSystem, AFifoIsRefusedWithoutWaiting)
{
    TempDir dir;
    const std::string name = dir.Path("fifo");
    // Creates a named pipe that has no writer.
    ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
    EXPECT_FALSE(platform::File::OpenForRead(name).IsOpen());
    // The open returns at once, refused as not a disk file.
    EXPECT_EQ(platform::LastSystemErrorCode(), platform::kErrorNotDiskFile);
}
#endif

// Windows refuses to write a read-only file whoever asks; Wine running as root and POSIX root
// would not, and the file would be replaced.
TEST(FileSystem, AReadOnlyFileIsNeverOpenedForWriting)
{
    TempDir dir;
    const std::string name = dir.Path("read-only.bin");
    WriteWholeFile(name, {1});
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    std::filesystem::permissions(name, readOnly);
    // Both the exclusive read-write open and the replace check fail with access denied.
    EXPECT_FALSE(platform::File::OpenForReadWriteExclusive(name).IsOpen());
    EXPECT_EQ(platform::LastSystemErrorCode(), kAccessDenied);
    EXPECT_FALSE(platform::CanReplaceFile(name));
    EXPECT_EQ(platform::LastSystemErrorCode(), kAccessDenied);
    // Reading the file is still allowed.
    EXPECT_TRUE(platform::File::OpenForRead(name).IsOpen());
    // With the owner's write bit back, the file can be replaced, and the check itself does not
    // change the file's bytes.
    std::filesystem::permissions(name, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(platform::CanReplaceFile(name));
    EXPECT_EQ(ReadWholeFile(name), Bytes{1});
}

TEST(FileSystem, SystemErrorTextsCarryNoTrailingPunctuation)
{
    // The messages above add their own period after the system text, so that text must not end in
    // a line break, a period or a blank.
    for (const uint32_t code : {kFileNotFound, kIsADirectory, kEndOfFile}) {
        const std::string text = platform::SystemErrorText(code);
        ASSERT_FALSE(text.empty()) << code;
        // find gives npos only when the last character is none of CR, LF, period or space.
        EXPECT_EQ(std::string("\r\n. ").find(text.back()), std::string::npos) << '"' << text << '"';
    }
}

TEST(FileSystem, ReplacesAFileInOneStepAndCreatesOnlyNewFiles)
{
    TempDir dir;
    const std::string target = dir.Path("target.bin");
    const std::string fresh = dir.Path("fresh.bin");
    EXPECT_TRUE(platform::CanReplaceFile(target)); // nothing there yet
    WriteWholeFile(target, {1});
    // CreateNew refuses an existing name and leaves its contents alone.
    EXPECT_FALSE(platform::File::CreateNew(target).IsOpen());
    EXPECT_EQ(ReadWholeFile(target), Bytes{1});
    {
        platform::File file = platform::File::CreateNew(fresh);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Write("\x02", 1), 1);
    }
    EXPECT_TRUE(platform::CanReplaceFile(target));
    // The fresh file takes the target's name and no longer exists under its own.
    EXPECT_TRUE(platform::ReplaceFileWith(target, fresh));
    EXPECT_EQ(ReadWholeFile(target), Bytes{2});
    EXPECT_FALSE(platform::FileExists(fresh));
}

TEST(FileSystem, ADirectoryCannotBeReplacedByAFile)
{
    TempDir dir;
    const std::string folder = dir.Path("folder");
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(platform::CanReplaceFile(folder));
    EXPECT_EQ(platform::LastSystemErrorCode(), kIsADirectory);
}

TEST(FileSystem, RenameRefusesToReplaceAnExistingFile)
{
    TempDir dir;
    const std::string first = dir.Path("first.bin");
    const std::string second = dir.Path("second.bin");
    const std::string third = dir.Path("third.bin");
    WriteWholeFile(first, {1});
    WriteWholeFile(second, {2});
    // RenameFile does not overwrite an existing file, and both files stay as they were.
    EXPECT_FALSE(platform::RenameFile(first, second));
    EXPECT_EQ(ReadWholeFile(first), Bytes{1});
    EXPECT_EQ(ReadWholeFile(second), Bytes{2});
    EXPECT_TRUE(platform::RenameFile(first, third));
    EXPECT_FALSE(platform::FileExists(first));
    EXPECT_EQ(ReadWholeFile(third), Bytes{1});
    EXPECT_TRUE(platform::RemoveFile(third));
    EXPECT_FALSE(platform::FileExists(third));
    // Removing a file that no longer exists reports failure.
    EXPECT_FALSE(platform::RemoveFile(third));
}

TEST(FileStream, OpenForReadOfAMissingFileRaisesCannotOpen)
{
    TempDir dir;
    const std::string name = dir.Path("missing.bin");
    try {
        editor::FileStream::OpenForRead(name);
        FAIL() << "no exception";
    } catch (const EFOpenError& error) {
        // Expected: "Cannot open", the name, a period, CR LF, then the system's reason in
        // parentheses with a period added.
        EXPECT_EQ(std::string(error.what()), "Cannot open " + name + ".\r\n(" +
                                                 platform::SystemErrorText(kFileNotFound) + ".)");
    }
}

TEST(FileStream, ReadsWritesSeeksAndResizesLikeAStream)
{
    TempDir dir;
    const std::string name = dir.Path("stream.bin");
    const Bytes bytes = PatternBytes(70000, 2);
    {
        editor::FileStream stream(platform::File::CreateExclusive(name), name);
        stream.WriteBuffer(bytes.data(), 70000);
        EXPECT_EQ(stream.Position(), 70000);
        EXPECT_EQ(stream.Size(), 70000);
        // A seek from the end: 70000 - 100 = 69900.
        EXPECT_EQ(stream.Seek(-100, soEnd), 69900);
        // Growing the file leaves the position where it was.
        stream.SetSize(80000);
        EXPECT_EQ(stream.Position(), 69900);
        stream.Close();
    }
    editor::FileStream stream = editor::FileStream::OpenForRead(name);
    EXPECT_EQ(stream.Size(), 80000);
    stream.SetPosition(10);
    Bytes back(69990);
    // Reads from 10 up to 70000, exactly the written data.
    stream.ReadBuffer(back.data(), 69990);
    EXPECT_EQ(back, Bytes(bytes.begin() + 10, bytes.end()));
    Bytes zeros(10000, 0xCC);
    // The next 10000 bytes, 70000 to 80000, are the zeros that SetSize added.
    stream.ReadBuffer(zeros.data(), 10000);
    EXPECT_EQ(zeros, Bytes(10000, 0));
    uint8_t byte = 0;
    // The position is now at the end, 80000, so even one more byte raises EReadError instead of
    // giving a short read.
    EXPECT_THROW(stream.ReadBuffer(&byte, 1), EReadError);
}

TEST(FileStream, RefusesAFileOfTwoGibibytesOrMore)
{
    TempDir dir;
    const std::string name = dir.Path("huge.bin");
    {
        platform::File file = platform::File::CreateExclusive(name);
        ASSERT_TRUE(file.IsOpen());
        // SetSize makes a sparse file; where the file system cannot hold one, the test is skipped.
        if (!file.SetSize(kTwoGiB)) {
            GTEST_SKIP() << "this file system cannot hold a sparse 2 GiB file";
        }
    }
    try {
        editor::FileStream::OpenForRead(name);
        FAIL() << "no exception";
    } catch (const EQzHException& error) {
        // The refusal message names the file.
        EXPECT_EQ(std::string(error.what()), editor::FileTooLargeMessage(name));
        EXPECT_NE(std::string(error.what()).find(name), std::string::npos);
    }
}

} // namespace
