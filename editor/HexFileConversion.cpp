#include "editor/HexFileConversion.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "editor/HexText.h"
#include "editor/QzHExceptions.h"
#include "editor/ReplacementFile.h"

namespace {

// File reads and writes take 32-bit counts; blocks stay far below that.
int32_t BlockCount(size_t count)
{
    return static_cast<int32_t>(std::min<size_t>(count, std::numeric_limits<int32_t>::max()));
}

// Reads up to count bytes; fewer only at the end of the file. Raises EReadError when reading
// fails: the text LoadFromFile gave for a failed read of a file being converted to hex.
size_t ReadBinaryBlock(platform::File& source, uint8_t* buffer, size_t count)
{
    const int32_t got = source.Read(buffer, BlockCount(count));
    if (got < 0) {
        throw EReadError();
    }
    return static_cast<size_t>(got);
}

[[noreturn]] void RaiseTransferError(const char* pattern, const std::string& fileName)
{
    throw EStreamError(
        editor::FormatMessageText(pattern, {fileName, platform::LastSystemErrorText()}));
}

// Writes bytes decoded from hex text. A refused write raises EWriteError, as SaveToFile did.
void WriteBinaryBlock(platform::File& output, const uint8_t* bytes, size_t count)
{
    if (count > 0 && output.Write(bytes, BlockCount(count)) != BlockCount(count)) {
        throw EWriteError();
    }
}

// Decodes text block by block into output, through a buffer of blockBytes + 1 bytes.
void DecodeTextInto(ReplacementFile& output, std::string_view text, size_t blockBytes)
{
    HexTextDecoder decoder(false);
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(blockBytes + 1);
    for (size_t start = 0; start < text.size(); start += 2 * blockBytes) {
        const size_t length = std::min(2 * blockBytes, text.size() - start);
        const size_t count = decoder.Decode(text.data() + start, length, bytes.get());
        WriteBinaryBlock(output.Output(), bytes.get(), count);
    }
}

void CommitDecoded(ReplacementFile& output)
{
    if (!output.Close()) {
        throw EWriteError();
    }
    output.Commit();
}

} // namespace

namespace editor {

platform::File OpenConversionSource(const std::string& fileName)
{
    // FileExists first: it refuses a directory, which some systems would open for reading.
    platform::File file;
    if (platform::FileExists(fileName)) {
        file = platform::File::OpenForRead(fileName);
    }
    if (!file.IsOpen()) {
        throw EFOpenError(FormatMessageText("Cannot open %s.\r\n(%s.)",
                                            {fileName, platform::LastSystemErrorText()}));
    }
    return file;
}

int64_t VariableTextLength(const platform::File& file, const std::string& fileName)
{
    const int64_t size = file.Size();
    if (size < 0) {
        RaiseTransferError("Cannot get the size of file %s (%s)", fileName);
    }
    if (size > kMaxVariableFileSize) {
        throw EQzHException(FormatMessageText(
            "File %s is too large for a variable: the limit is 1073741823 bytes.", {fileName}));
    }
    return 2 * size;
}

size_t EncodeFileToText(platform::File& source, char* text, size_t capacity, size_t blockBytes)
{
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(blockBytes);
    size_t written = 0;
    text[0] = '\0';
    for (;;) {
        const size_t wanted = std::min(blockBytes, (capacity - written) / 2);
        const size_t got = wanted == 0 ? 0 : ReadBinaryBlock(source, bytes.get(), wanted);
        if (got == 0) {
            return written;
        }
        BytesToHexText(bytes.get(), static_cast<int32_t>(got), text + written, false);
        written += 2 * got;
    }
}

void ConvertFileToHexFile(const std::string& source, const std::string& target, size_t blockBytes)
{
    // The source is checked first and read only after the target's check, so that a target
    // that is the source itself is not held open while its replaceability is tested.
    OpenConversionSource(source).Close();
    ReplacementFile output(target);
    platform::File input = OpenConversionSource(source);
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(blockBytes);
    const auto text = std::make_unique_for_overwrite<char[]>(2 * blockBytes + 1);
    for (;;) {
        const size_t got = ReadBinaryBlock(input, bytes.get(), blockBytes);
        if (got == 0) {
            break;
        }
        BytesToHexText(bytes.get(), static_cast<int32_t>(got), text.get(), false);
        const int32_t length = BlockCount(2 * got);
        if (output.Output().Write(text.get(), length) != length) {
            RaiseTransferError("Cannot write %s.\r\n(%s.)", target);
        }
    }
    input.Close();
    if (!output.Close()) {
        RaiseTransferError("Cannot write %s.\r\n(%s.)", target);
    }
    output.Commit();
}

void ConvertHexFileToFile(const std::string& source, const std::string& target, size_t blockBytes)
{
    OpenConversionSource(source).Close();
    ReplacementFile output(target);
    platform::File input = OpenConversionSource(source);
    HexTextDecoder decoder(false);
    // Decoded in place: a block of text never yields more bytes than it has characters.
    const size_t textBytes = 2 * blockBytes;
    const auto block = std::make_unique_for_overwrite<char[]>(textBytes);
    auto* bytes = reinterpret_cast<uint8_t*>(block.get());
    for (;;) {
        const int32_t got = input.Read(block.get(), BlockCount(textBytes));
        if (got < 0) {
            RaiseTransferError("Cannot read %s.\r\n(%s.)", source);
        }
        if (got == 0) {
            break;
        }
        const size_t count = decoder.Decode(block.get(), static_cast<size_t>(got), bytes);
        WriteBinaryBlock(output.Output(), bytes, count);
    }
    input.Close();
    CommitDecoded(output);
}

void ConvertHexTextToFile(std::string_view text, const std::string& target, size_t blockBytes)
{
    ReplacementFile output(target);
    DecodeTextInto(output, text, blockBytes);
    CommitDecoded(output);
}

} // namespace editor
