/*
 * Parses a CF_HDROP block: ParseFileList checks the header's size and names offset, reads the wide
 * flag, and hands the names to ReadNames with a loader for one 8-bit or 16-bit little-endian unit;
 * FileListAnsiNames then converts wide names to ANSI.
 */
#include "platform/FileList.h"

#include "platform/CodePage.h"
#include "platform/LittleEndian.h"

namespace platform {

namespace {

constexpr size_t kNamesOffsetAt = 0;
constexpr size_t kWideFlagAt = 16;

// Reads names of Char units from at on: each ends with a zero unit, and an empty name ends the
// list. False when the block ends first.
template <typename Char, typename Load>
bool ReadNames(std::span<const uint8_t> block, size_t at, Load load,
               std::vector<std::basic_string<Char>>& names)
{
    std::basic_string<Char> name;
    // A unit that would reach past the block's end stops the loop, so a wide block with a stray
    // last byte counts as damaged.
    for (; at + sizeof(Char) <= block.size(); at += sizeof(Char)) {
        const Char unit = load(block.data() + at);
        if (unit != 0) {
            name.push_back(unit);
        } else if (name.empty()) {
            // For example, the ANSI bytes a, 0, b, 0, 0 give the names a and b and return true
            // here.
            return true;
        } else {
            names.push_back(std::move(name));
            name.clear();
        }
    }
    // The block ended before the empty name: a last name without its zero unit is dropped along
    // with the whole list.
    return false;
}

} // namespace

std::optional<FileListNames> ParseFileList(std::span<const uint8_t> block)
{
    if (block.size() < kDropFilesHeaderSize) return std::nullopt;
    const uint32_t namesAt = LoadUint32Le(block.data() + kNamesOffsetAt);
    if (namesAt < kDropFilesHeaderSize || namesAt >= block.size()) return std::nullopt;
    FileListNames list;
    list.wide = LoadUint32Le(block.data() + kWideFlagAt) != 0;
    const bool complete =
        list.wide ? ReadNames<char16_t>(
                        block, namesAt,
                        [](const uint8_t* at) { return static_cast<char16_t>(LoadUint16Le(at)); },
                        list.wideNames)
                  : ReadNames<char>(
                        block, namesAt, [](const uint8_t* at) { return static_cast<char>(*at); },
                        list.ansiNames);
    if (!complete) return std::nullopt;
    return list;
}

std::vector<std::string> FileListAnsiNames(std::span<const uint8_t> block)
{
    std::optional<FileListNames> list = ParseFileList(block);
    if (!list) return {};
    if (!list->wide) return std::move(list->ansiNames);
    std::vector<std::string> names;
    for (const std::u16string& name : list->wideNames) names.push_back(AnsiFromUtf16(name));
    return names;
}

} // namespace platform
