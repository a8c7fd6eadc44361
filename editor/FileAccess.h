// Whether a file can be loaded, and whether it could be saved over.
#pragma once

#include <string>

namespace editor {

// True when the file exists and can be opened for reading. readOnly is true unless the file can
// also be opened for reading and writing with no sharing. On false, the system's last error
// tells why.
bool CheckFileAccess(const std::string& fileName, bool& readOnly);

} // namespace editor
