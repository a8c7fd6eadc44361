// The file interface on Win32: CreateFileA with explicit sharing modes, FormatMessageA texts.
#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

HANDLE Native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t OpenHandle(const std::string& name, DWORD access, DWORD share, DWORD disposition)
{
    const HANDLE handle = ::CreateFileA(name.c_str(), access, share, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    // A device answers to a file's name (NUL, COM1, CON, also with an extension or in any folder):
    // it is closed again before anyone reads or writes it.
    if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        ::SetLastError(kErrorNotDiskFile);
        return reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    }
    return reinterpret_cast<std::intptr_t>(handle);
}

bool IsReadOnly(const std::string& name)
{
    const DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Win32 transfers at most a DWORD per call; the callers' counts are 32-bit signed, so one call
// covers them, but a call may still transfer less (pipes, full disks): loop until done.
template <typename Transfer>
int32_t TransferAll(int32_t count, Transfer transfer)
{
    // One huge WriteFile can stall for long stretches on some disks; 1 MiB calls keep the
    // system's write-back flowing while the caller still makes a single call.
    constexpr int32_t kMaxCall = 1 << 20;
    int32_t done = 0;
    while (done < count) {
        DWORD moved = 0;
        if (!transfer(done, static_cast<DWORD>(std::min(count - done, kMaxCall)), &moved)) {
            return -1;
        }
        if (moved == 0) {
            break;
        }
        done += static_cast<int32_t>(moved);
    }
    return done;
}

} // namespace

File::~File()
{
    Close();
}

File File::OpenForRead(const std::string& name)
{
    return File(OpenHandle(name, GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING));
}

File File::OpenForReadDenyWrite(const std::string& name)
{
    return File(OpenHandle(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
}

File File::OpenForReadWriteExclusive(const std::string& name)
{
    if (IsReadOnly(name)) {
        // What CreateFileA reports for a read-only file where the system enforces the attribute.
        ::SetLastError(ERROR_ACCESS_DENIED);
        return File();
    }
    return File(OpenHandle(name, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING));
}

File File::CreateExclusive(const std::string& name)
{
    return File(OpenHandle(name, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS));
}

File File::CreateNew(const std::string& name)
{
    return File(OpenHandle(name, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW));
}

int32_t File::Read(void* buffer, int32_t count)
{
    auto* bytes = static_cast<char*>(buffer);
    const int32_t got = TransferAll(count, [&](int32_t done, DWORD wanted, DWORD* moved) {
        return ::ReadFile(Native(handle_), bytes + done, wanted, moved, nullptr) != FALSE;
    });
    // A synchronous ReadFile at the end of the file succeeds and sets no error.
    if (got >= 0 && got < count) ::SetLastError(ERROR_HANDLE_EOF);
    return got;
}

int32_t File::Write(const void* buffer, int32_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    return TransferAll(count, [&](int32_t done, DWORD wanted, DWORD* moved) {
        return ::WriteFile(Native(handle_), bytes + done, wanted, moved, nullptr) != FALSE;
    });
}

bool File::Seek(int64_t offset)
{
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    return ::SetFilePointerEx(Native(handle_), distance, nullptr, FILE_BEGIN) != FALSE;
}

int64_t File::Size() const
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Native(handle_), &size)) {
        return -1;
    }
    return size.QuadPart;
}

bool File::SetSize(int64_t size)
{
    LARGE_INTEGER zero{};
    LARGE_INTEGER current{};
    if (!::SetFilePointerEx(Native(handle_), zero, &current, FILE_CURRENT)) {
        return false;
    }
    LARGE_INTEGER end{};
    end.QuadPart = size;
    const bool resized = ::SetFilePointerEx(Native(handle_), end, nullptr, FILE_BEGIN) &&
                         ::SetEndOfFile(Native(handle_));
    const DWORD error = ::GetLastError();
    ::SetFilePointerEx(Native(handle_), current, nullptr, FILE_BEGIN);
    ::SetLastError(error);
    return resized;
}

bool File::Close()
{
    if (!IsOpen()) {
        return true;
    }
    return ::CloseHandle(Native(std::exchange(handle_, kInvalidHandle))) != FALSE;
}

bool FileExists(const std::string& name)
{
    const DWORD attributes = ::GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // What CreateFileA reports for a directory opened as a file.
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return true;
}

bool RenameFile(const std::string& oldName, const std::string& newName)
{
    return ::MoveFileA(oldName.c_str(), newName.c_str()) != FALSE;
}

bool ReplaceFileWith(const std::string& target, const std::string& source)
{
    return ::MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool CanReplaceFile(const std::string& name)
{
    const DWORD attributes = ::GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Nothing there: creating the new file will tell whether its folder can take it.
        return true;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // What CreateFileA reports for a directory opened as a file.
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return File::OpenForReadWriteExclusive(name).IsOpen();
}

bool RemoveFile(const std::string& name)
{
    return ::DeleteFileA(name.c_str()) != FALSE;
}

int64_t FreeSpaceBeside(const std::string& name)
{
    // The folder with its trailing separator, as GetDiskFreeSpaceExA wants it; none: the
    // current folder's volume.
    const size_t separator = name.find_last_of("\\/:");
    const std::string folder = separator == std::string::npos ? "" : name.substr(0, separator + 1);
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExA(folder.empty() ? nullptr : folder.c_str(), &available, nullptr,
                               nullptr))
        return -1;
    return static_cast<int64_t>(available.QuadPart);
}

uint32_t LastSystemErrorCode()
{
    return ::GetLastError();
}

std::string SystemErrorText(uint32_t code)
{
    if (code == kErrorNotDiskFile) {
        return NotDiskFileText();
    }
    char text[512] = {};
    const DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                         0, text, sizeof text, nullptr);
    if (length == 0) {
        return "System error " + std::to_string(code);
    }
    return TrimSystemMessage(std::string(text, length));
}

std::string LastSystemErrorText()
{
    return SystemErrorText(LastSystemErrorCode());
}

} // namespace platform
