// The file-list parser on arbitrary blocks. Oracle, written apart from the parser: a list is
// complete when, from the names offset on, some zero character ends an empty name; then the
// names it gives, each written back with its zero and followed by one more, are exactly the
// units from the names offset to that place. Otherwise the parser refuses the block.
#include "platform/FileList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

void Check(bool holds)
{
    if (!holds) std::abort();
}

uint32_t Load32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16) | static_cast<uint32_t>(at[3])
                                                                         << 24;
}

// The units of the block from namesAt on, each unitSize bytes, whole units only.
std::vector<uint32_t> Units(std::span<const uint8_t> block, size_t namesAt, size_t unitSize)
{
    std::vector<uint32_t> units;
    for (size_t at = namesAt; at + unitSize <= block.size(); at += unitSize)
        units.push_back(unitSize == 1 ? block[at]
                                      : static_cast<uint32_t>(block[at] | block[at + 1] << 8));
    return units;
}

// The number of units up to and including the zero that ends the list; none when none does.
std::optional<size_t> ListLength(const std::vector<uint32_t>& units)
{
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] == 0 && (i == 0 || units[i - 1] == 0)) return i + 1;
    }
    return std::nullopt;
}

template <typename Name>
std::vector<uint32_t> WrittenBack(const std::vector<Name>& names)
{
    std::vector<uint32_t> units;
    for (const Name& name : names) {
        Check(!name.empty());
        using Unit = std::make_unsigned_t<typename Name::value_type>;
        for (const auto unit : name) units.push_back(static_cast<Unit>(unit));
        units.push_back(0);
    }
    units.push_back(0);
    return units;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> block(data, size);
    const std::optional<platform::FileListNames> parsed = platform::ParseFileList(block);
    const bool headerFits = size >= platform::kDropFilesHeaderSize;
    const uint32_t namesAt = headerFits ? Load32(data) : 0;
    const bool offsetFits =
        headerFits && namesAt >= platform::kDropFilesHeaderSize && namesAt < size;
    if (!offsetFits) {
        Check(!parsed);
        return 0;
    }
    const bool wide = Load32(data + 16) != 0;
    const std::vector<uint32_t> units = Units(block, namesAt, wide ? 2 : 1);
    const std::optional<size_t> length = ListLength(units);
    Check(parsed.has_value() == length.has_value());
    if (!parsed) return 0;
    Check(parsed->wide == wide);
    const std::vector<uint32_t> back =
        wide ? WrittenBack(parsed->wideNames) : WrittenBack(parsed->ansiNames);
    Check(back.size() == *length);
    Check(std::equal(back.begin(), back.end(), units.begin()));
    Check(platform::FileListAnsiNames(block).size() ==
          (wide ? parsed->wideNames.size() : parsed->ansiNames.size()));
    return 0;
}
