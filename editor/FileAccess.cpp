/*
 * Probes the file with throwaway opens: a read open decides whether it loads, an exclusive
 * read-write open whether readOnly clears.
 */
#include "editor/FileAccess.h"

#include "platform/FileSystem.h"

namespace editor {

bool CheckFileAccess(const std::string& fileName, bool& readOnly)
{
    readOnly = true;
    if (!platform::FileExists(fileName) || !platform::File::OpenForRead(fileName).IsOpen()) {
        return false;
    }
    readOnly = !platform::File::OpenForReadWriteExclusive(fileName).IsOpen();
    return true;
}

} // namespace editor
