#pragma once
// A file read or written whole in a single call, as the conversion actions move hex text.
// Failures raise the editor's file errors with the file name and the system's reason.
#include <string>
#include <string_view>

namespace bitra {

// The file's bytes, read with one read into a buffer of the file's exact size.
std::string ReadWholeFile(const std::string& fileName);

// Creates or replaces the file and writes text with one write: no byte before or after it.
void WriteWholeFile(const std::string& fileName, std::string_view text);

} // namespace bitra
