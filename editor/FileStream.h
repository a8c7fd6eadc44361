// A file as a TQzHStream, so that CopyWithProgress copies between files and memory alike.
#pragma once

#include <string>

#include "editor/QzHMemoryStream.h"
#include "platform/FileSystem.h"

namespace editor {

class FileStream final : public TQzHStream {
public:
    // Opens an existing file for reading, sharing all access with others. Raises EFOpenError
    // "Cannot open %s.\r\n(%s.)" when it cannot be opened, and EQzHException when it holds more
    // than 2147483647 bytes (the editor's sizes are 32-bit signed).
    static FileStream OpenForRead(const std::string& fileName);
    // Takes over a file that is already open, such as the output of a ReplacementFile; fileName
    // names it in error messages.
    FileStream(platform::File file, std::string fileName);

    FileStream(FileStream&&) = default;
    FileStream& operator=(FileStream&&) = default;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int32_t Seek(int32_t offset, TQzHSeekOrigin origin) override;
    // Raises EQzHException when the file has grown past 2147483647 bytes since it was opened.
    int32_t Size() const override;
    void SetSize(int32_t size) override;

    // Closes the file now. Raises EWriteError when the system reports that closing failed, which
    // for a written file means its data may be lost. Without Close the destructor closes silently.
    void Close();

private:
    platform::File file_;
    std::string fileName_;
    // Mirrors the file pointer, which only Read, Write and Seek move.
    int32_t position_ = 0;
};

// The error text for a file that holds more bytes than the editor can address.
std::string FileTooLargeMessage(const std::string& fileName);

} // namespace editor
