#include "plugin/WholeFile.h"

#include "editor/QzHExceptions.h"
#include "editor/QzHFileStream.h"
#include "platform/FileSystem.h"

#include <cstdint>
#include <limits>

namespace bitra {
namespace {

// A failed or short read or write, with the file's name and the system's reason.
[[noreturn]] void RaiseTransferError(const char* pattern, const std::string& fileName)
{
    throw EStreamError(FormatMessageText(pattern, {fileName, platform::LastSystemErrorText()}));
}

} // namespace

std::string ReadWholeFile(const std::string& fileName)
{
    TQzHFileStream file = TQzHFileStream::OpenForRead(fileName); // names the file on failure
    const int32_t size = file.Size();
    std::string bytes(static_cast<size_t>(size), '\0');
    try {
        if (file.Read(bytes.data(), size) != size) throw EReadError();
    } catch (const EReadError&) {
        RaiseTransferError("Cannot read %s.\r\n(%s.)", fileName);
    }
    return bytes;
}

void WriteWholeFile(const std::string& fileName, std::string_view text)
{
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EQzHException(FileTooLargeMessage(fileName));
    TQzHFileStream file = TQzHFileStream::Create(fileName); // names the file on failure
    const auto size = static_cast<int32_t>(text.size());
    try {
        if (file.Write(text.data(), size) != size) throw EWriteError();
        file.Close();
    } catch (const EWriteError&) {
        RaiseTransferError("Cannot write %s.\r\n(%s.)", fileName);
    }
}

} // namespace bitra
