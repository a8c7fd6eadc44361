// Binary files to hex text and back, streamed: a block is read, converted and written through a
// fixed set of buffers that stay in the cache, so neither memory nor page-fault cost grows with
// the file, and files of any size convert. The text is what AsHex gives (upper-case digits, high
// nibble first, no separators); decoding is HexTextToBytes's, as if the text were decoded whole.
// Outputs replace their target only once complete (ReplacementFile).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

// Binary bytes per block; a block of hex text holds twice as many characters. Measured with
// bench/stream_bench: smaller blocks pay per-call costs, larger ones fall out of the L2 cache.
constexpr size_t kConversionBlockBytes = 64 * 1024;

// The most characters a host variable holds, and so the largest file whose hex text fits one.
constexpr int64_t kMaxVariableTextLength = 2147483647;
constexpr int64_t kMaxVariableFileSize = kMaxVariableTextLength / 2;

namespace editor {

// Opens a file to convert for reading. Raises EFOpenError "Cannot open %s.\r\n(%s.)" when it is
// missing, a directory or unreadable, as LoadFromFile does.
platform::File OpenConversionSource(const std::string& fileName);

// The length of the hex text of the open file fileName, for a host variable. Raises EQzHException
// when the text would not fit one.
int64_t VariableTextLength(const platform::File& file, const std::string& fileName);

// Writes the hex text of the file source to the file target. Raises what OpenConversionSource
// and ReplacementFile raise, EReadError when reading fails, and EStreamError
// "Cannot write %s.\r\n(%s.)" (target, system reason) when writing fails.
void ConvertFileToHexFile(const std::string& source, const std::string& target,
                          size_t blockBytes = kConversionBlockBytes);

// Writes the bytes of the hex text file source to the file target. Raises what
// OpenConversionSource and ReplacementFile raise, EStreamError "Cannot read %s.\r\n(%s.)"
// (source, system reason) when reading fails, and EWriteError when writing fails.
void ConvertHexFileToFile(const std::string& source, const std::string& target,
                          size_t blockBytes = kConversionBlockBytes);

// Writes the bytes of hex text to the file target. Raises what ReplacementFile raises, and
// EWriteError when writing fails.
void ConvertHexTextToFile(std::string_view text, const std::string& target,
                          size_t blockBytes = kConversionBlockBytes);

// Encodes source's bytes from its file pointer to its end, but no more than capacity / 2 of them,
// into text, which must hold capacity + 1 characters, and ends the text with a NUL. Returns the
// number of digits written. Raises EReadError when reading fails.
size_t EncodeFileToText(platform::File& source, char* text, size_t capacity,
                        size_t blockBytes = kConversionBlockBytes);

} // namespace editor
