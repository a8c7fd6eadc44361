// The file list that a file drop or a copy in a file manager hands over (CF_HDROP): a DROPFILES
// header, then at its names offset the names, each ended by a zero character, the list ended by
// an empty name. The block comes from another program: its reader checks every offset and
// terminator against the block's size instead of trusting the header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// DROPFILES: names offset, drop point (x, y), non-client flag, wide flag; 32-bit little-endian.
inline constexpr size_t kDropFilesHeaderSize = 20;
// The clipboard format of a file list.
inline constexpr uint32_t kFileListFormat = 15; // CF_HDROP

// A file list's names as the block holds them: ANSI names, or UTF-16 names when its wide flag is
// set (then ansiNames is empty, and the other way round).
struct FileListNames {
    bool wide = false;
    std::vector<std::string> ansiNames;
    std::vector<std::u16string> wideNames;
};

// The names of a CF_HDROP block, in order; none when the block is damaged: shorter than its
// header, a names offset inside the header or past the block, or a name or the list's ending
// that the block cuts off.
std::optional<FileListNames> ParseFileList(std::span<const uint8_t> block);

// The names of a CF_HDROP block as ANSI names, wide names converted as the system converts them;
// empty when the block is damaged.
std::vector<std::string> FileListAnsiNames(std::span<const uint8_t> block);

} // namespace platform
