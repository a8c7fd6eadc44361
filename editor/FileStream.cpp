/*
 * Wraps a platform file as a stream whose sizes and positions fit 32-bit signed counts. position_
 * advances by what each Read or Write actually moved and is set by Seek, so relative seeks resolve
 * from it without asking the file. Size refuses a file past 2147483647 bytes, and OpenForRead
 * calls it once so that an oversized file fails at open. Failed platform calls become the editor's
 * stream exceptions, some carrying the file name and the system's error text.
 */
#include "editor/FileStream.h"

#include <limits>
#include <utility>

#include "editor/QzHExceptions.h"

namespace {

constexpr int64_t kMaxFileSize = std::numeric_limits<int32_t>::max();

} // namespace

namespace editor {

std::string FileTooLargeMessage(const std::string& fileName)
{
    return FormatMessageText("File %s is too large: the limit is 2147483647 bytes.", {fileName});
}

FileStream::FileStream(platform::File file, std::string fileName)
    : file_(std::move(file)), fileName_(std::move(fileName))
{
}

FileStream FileStream::OpenForRead(const std::string& fileName)
{
    platform::File file = platform::File::OpenForRead(fileName);
    if (!file.IsOpen()) {
        throw EFOpenError(FormatMessageText("Cannot open %s.\r\n(%s.)",
                                            {fileName, platform::LastSystemErrorText()}));
    }
    FileStream stream(std::move(file), fileName);
    stream.Size(); // refuses a file past the size limit before anyone reads from it
    return stream;
}

int32_t FileStream::Read(void* buffer, int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    const int32_t got = file_.Read(buffer, count);
    if (got < 0) {
        throw EReadError();
    }
    position_ += got;
    return got;
}

int32_t FileStream::Write(const void* buffer, int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    // Summed in 64 bits so position_ + count cannot overflow; at position 2147483000 a write of
    // 1000 bytes raises before anything is written.
    if (static_cast<int64_t>(position_) + count > kMaxFileSize) {
        throw EStreamTooLarge();
    }
    const int32_t put = file_.Write(buffer, count);
    if (put < 0) {
        throw EWriteError();
    }
    position_ += put;
    return put;
}

int32_t FileStream::Seek(int32_t offset, TQzHSeekOrigin origin)
{
    // Only an end-relative seek asks the file for its size, which also raises when the file has
    // grown past the limit.
    const int64_t size = origin == soEnd ? Size() : 0;
    const int32_t target = ResolveSeek(offset, origin, position_, size);
    // A target equal to the current position skips the system call.
    if (target != position_ && !file_.Seek(target)) {
        throw EStreamError(FormatMessageText("Cannot seek in file %s (%s)",
                                             {fileName_, platform::LastSystemErrorText()}));
    }
    position_ = target;
    return position_;
}

int32_t FileStream::Size() const
{
    const int64_t size = file_.Size();
    if (size < 0) {
        throw EStreamError(FormatMessageText("Cannot get the size of file %s (%s)",
                                             {fileName_, platform::LastSystemErrorText()}));
    }
    if (size > kMaxFileSize) {
        throw EQzHException(FileTooLargeMessage(fileName_));
    }
    return static_cast<int32_t>(size);
}

void FileStream::SetSize(int32_t size)
{
    if (size < 0) {
        throw EStreamError("Invalid stream size");
    }
    if (!file_.SetSize(size)) {
        throw EWriteError();
    }
}

void FileStream::Close()
{
    if (!file_.Close()) {
        throw EWriteError();
    }
}

} // namespace editor
