// The files the editor reads and writes: existence, opening with sharing modes, create, read,
// write, size, rename, replace and delete, and the system's text for the last error. One
// implementation per backend: win32 (CreateFileA and friends) and headless (POSIX).
//
// Protocol for errors: an operation that fails returns an invalid File, false or -1 and leaves the
// system's last error code set; LastSystemErrorText() read right after it gives the reason.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// The last error a File's open functions leave when the name is a device (NUL, CON, COM1, a
// console, a pipe) and not a file on a disk: reading one may wait forever and writing one sends
// the bytes into the device, so a File is never one. Bit 29 marks a code of our own, which no
// system function gives; SystemErrorText gives its text.
constexpr uint32_t kErrorNotDiskFile = 0x20000001;

// An open file handle, closed when the File is destroyed. Move-only. Every open function refuses
// a device (kErrorNotDiskFile), closing what it opened.
class File {
public:
    File() = default;
    File(File&& other) noexcept : handle_(std::exchange(other.handle_, kInvalidHandle)) {}
    File& operator=(File&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reading, sharing read, write and delete access with everyone (deny none).
    static File OpenForRead(const std::string& name);
    // Reading, sharing only read access: while it is open no other program may write, rename or
    // delete the file, and the open fails when one already holds it for writing. POSIX knows no
    // such sharing: there it opens as OpenForRead.
    static File OpenForReadDenyWrite(const std::string& name);
    // Reading and writing, sharing nothing: succeeds only when the file may be overwritten (it is
    // not read-only, which Windows enforces for every user and Wine running as root does not) and
    // no one else holds it without write sharing. The file must exist; it is neither created nor
    // truncated.
    static File OpenForReadWriteExclusive(const std::string& name);
    // Creates the file, or truncates an existing one to 0 bytes; reading and writing, sharing
    // nothing.
    static File CreateExclusive(const std::string& name);
    // Creates a file that does not exist yet; reading and writing, sharing nothing. Fails when
    // anything of that name exists.
    static File CreateNew(const std::string& name);

    bool IsOpen() const { return handle_ != kInvalidHandle; }

    // Reads up to count bytes at the file pointer; fewer only at the end of the file. Returns the
    // number read, or -1 on error. A read that ends early leaves the system's end-of-file code as
    // the last error (ERROR_HANDLE_EOF, ENODATA on POSIX), so that a caller that needed count
    // bytes reports a true reason and not the error of some earlier call.
    int32_t Read(void* buffer, int32_t count);
    // Writes count bytes at the file pointer. Returns the number written (less than count only
    // when the device refused the rest), or -1 on error.
    int32_t Write(const void* buffer, int32_t count);
    // Moves the file pointer to offset bytes from the start.
    bool Seek(int64_t offset);
    // The file's size in bytes, or -1 on error.
    int64_t Size() const;
    // Extends (with zeros) or truncates the file; the file pointer is unchanged.
    bool SetSize(int64_t size);
    // Closes the handle; false when the system reported an error (for a written file: its data
    // may not have reached the disk). The File is invalid afterwards either way.
    bool Close();

private:
    static constexpr std::intptr_t kInvalidHandle = -1;
    explicit File(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_ = kInvalidHandle;
};

// True when a file (not a directory) of that name exists. For a directory the last error is set
// to the error that opening it as a file gives (access denied, or "is a directory").
bool FileExists(const std::string& name);

// Renames oldName to newName. Fails, and leaves both in place, when newName already exists.
bool RenameFile(const std::string& oldName, const std::string& newName);

// Moves the file source to target, replacing a file of that name in one step: target holds
// either its old contents or all of source's, never a part. Both must be on the same volume.
bool ReplaceFileWith(const std::string& target, const std::string& source);

// True when a new file could take the name's place: nothing of that name exists, or a file that
// may be opened for reading and writing with no sharing (not a directory, not a device, not
// read-only, not held by another process). Otherwise false, with the reason as the last error.
bool CanReplaceFile(const std::string& name);

// Deletes the file.
bool RemoveFile(const std::string& name);

// The bytes the calling user may still write on the volume that holds the file name (which need
// not exist; its folder must), or -1 with the last error set.
int64_t FreeSpaceBeside(const std::string& name);

// The calling thread's last system error code (GetLastError or errno).
uint32_t LastSystemErrorCode();

// The system's text for an error code, without trailing line breaks, blanks or period: messages
// that embed it add their own punctuation. kErrorNotDiskFile gives our own text.
std::string SystemErrorText(uint32_t code);

// The text of kErrorNotDiskFile, in the form of SystemErrorText.
std::string NotDiskFileText();

// The text without trailing line breaks, blanks and periods, as SystemErrorText gives it.
std::string TrimSystemMessage(std::string text);

// SystemErrorText(LastSystemErrorCode()).
std::string LastSystemErrorText();

} // namespace platform
