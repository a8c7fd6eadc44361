// CF_HDROP blocks as other programs hand them over: the DROPFILES header, then the names, each
// ended by a zero character, and the empty name that ends the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

inline constexpr uint32_t kDropFilesSize = 20;

// The header: names at namesAt, drop point 0, 0, client area, wide or ANSI names.
inline std::vector<uint8_t> DropFilesHeader(uint32_t namesAt, bool wide)
{
    std::vector<uint8_t> block(kDropFilesSize);
    for (int i = 0; i < 4; ++i)
        block[static_cast<size_t>(i)] = static_cast<uint8_t>(namesAt >> (8 * i));
    block[16] = wide ? 1 : 0;
    return block;
}

// The header for names at namesAt, then the given bytes as they are, well-formed or not.
inline std::vector<uint8_t> RawFileListBlock(uint32_t namesAt, bool wide,
                                             const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> block = DropFilesHeader(namesAt, wide);
    block.insert(block.end(), bytes.begin(), bytes.end());
    return block;
}

inline std::vector<uint8_t> AnsiFileListBlock(const std::vector<std::string>& names)
{
    std::vector<uint8_t> block = DropFilesHeader(kDropFilesSize, false);
    for (const std::string& name : names) {
        block.insert(block.end(), name.begin(), name.end());
        block.push_back(0);
    }
    block.push_back(0);
    return block;
}

inline std::vector<uint8_t> WideFileListBlock(const std::vector<std::u16string>& names)
{
    std::vector<uint8_t> block = DropFilesHeader(kDropFilesSize, true);
    auto put = [&](char16_t unit) {
        block.push_back(static_cast<uint8_t>(unit));
        block.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (const std::u16string& name : names) {
        for (const char16_t unit : name) put(unit);
        put(0);
    }
    put(0);
    return block;
}

} // namespace test
