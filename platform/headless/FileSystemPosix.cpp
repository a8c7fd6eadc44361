// The file interface on POSIX. There are no sharing modes: the writability test is an attempt to
// open the file for reading and writing.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr mode_t kNewFileMode = 0666;

// open(2) also opens directories (for reading), devices and FIFOs; a File is only ever a regular
// file. O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it is cleared again.
std::intptr_t OpenHandle(const std::string& name, int flags)
{
    int fd;
    do {
        fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
    } while (fd < 0 && errno == EINTR);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        return fd;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(info.st_mode) ? EISDIR : static_cast<int>(kErrorNotDiskFile);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

File::~File()
{
    Close();
}

File File::OpenForRead(const std::string& name)
{
    return File(OpenHandle(name, O_RDONLY));
}

File File::OpenForReadDenyWrite(const std::string& name)
{
    return OpenForRead(name);
}

File File::OpenForReadWriteExclusive(const std::string& name)
{
    // A file without write permission counts as read-only for root too, as on Windows.
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) {
        errno = EACCES;
        return File();
    }
    return File(OpenHandle(name, O_RDWR));
}

File File::CreateExclusive(const std::string& name)
{
    return File(OpenHandle(name, O_RDWR | O_CREAT | O_TRUNC));
}

File File::CreateNew(const std::string& name)
{
    return File(OpenHandle(name, O_RDWR | O_CREAT | O_EXCL));
}

int32_t File::Read(void* buffer, int32_t count)
{
    auto* bytes = static_cast<char*>(buffer);
    int32_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(Descriptor(handle_), bytes + done, count - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            errno = ENODATA; // read(2) sets nothing at the end of the file
            break;
        }
        done += static_cast<int32_t>(got);
    }
    return done;
}

int32_t File::Write(const void* buffer, int32_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    int32_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(Descriptor(handle_), bytes + done, count - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return -1;
        }
        if (put == 0) {
            break;
        }
        done += static_cast<int32_t>(put);
    }
    return done;
}

bool File::Seek(int64_t offset)
{
    return ::lseek(Descriptor(handle_), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

int64_t File::Size() const
{
    struct stat info {};
    if (::fstat(Descriptor(handle_), &info) != 0) {
        return -1;
    }
    return static_cast<int64_t>(info.st_size);
}

bool File::SetSize(int64_t size)
{
    return ::ftruncate(Descriptor(handle_), static_cast<off_t>(size)) == 0;
}

bool File::Close()
{
    if (!IsOpen()) {
        return true;
    }
    // The descriptor is released even when close reports an error; retrying could close another.
    return ::close(Descriptor(std::exchange(handle_, kInvalidHandle))) == 0;
}

bool FileExists(const std::string& name)
{
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) {
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return true;
}

bool RenameFile(const std::string& oldName, const std::string& newName)
{
    if (::renameat2(AT_FDCWD, oldName.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // The file system cannot refuse to replace: check first (not atomic, but keeps the contract).
    struct stat info {};
    if (::lstat(newName.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(oldName.c_str(), newName.c_str()) == 0;
}

bool ReplaceFileWith(const std::string& target, const std::string& source)
{
    return ::rename(source.c_str(), target.c_str()) == 0;
}

bool CanReplaceFile(const std::string& name)
{
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) {
        // Nothing there: creating the new file will tell whether its folder can take it.
        return true;
    }
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return File::OpenForReadWriteExclusive(name).IsOpen();
}

bool RemoveFile(const std::string& name)
{
    return ::unlink(name.c_str()) == 0;
}

int64_t FreeSpaceBeside(const std::string& name)
{
    const size_t separator = name.rfind('/');
    const std::string folder = separator == std::string::npos ? "." : name.substr(0, separator + 1);
    struct statvfs volume {};
    if (::statvfs(folder.c_str(), &volume) != 0) return -1;
    return static_cast<int64_t>(volume.f_bavail) * static_cast<int64_t>(volume.f_frsize);
}

uint32_t LastSystemErrorCode()
{
    return static_cast<uint32_t>(errno);
}

std::string SystemErrorText(uint32_t code)
{
    if (code == kErrorNotDiskFile) {
        return NotDiskFileText();
    }
    return TrimSystemMessage(std::strerror(static_cast<int>(code)));
}

std::string LastSystemErrorText()
{
    return SystemErrorText(LastSystemErrorCode());
}

} // namespace platform
