// Replacing every match of a pattern in a contiguous block of data, as one change of one range.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/search/ByteSearch.h"

namespace editor {

struct ReplaceAllResult {
    int32_t count = 0;          // the matches replaced; 0: nothing to do
    int32_t rangeStart = -1;    // the first match's start; -1 when count is 0
    int32_t rangeEnd = -1;      // the end (exclusive) of the last match; -1 when count is 0
    std::vector<uint8_t> bytes; // what replaces data[rangeStart, rangeEnd)
};

// Replaces the matches of search in data that CountMatches counts: the next match is searched
// after the end of the previous one in the original data, so a replacement that holds the
// pattern is never searched again. Only the new bytes of the range from the first match to the
// end of the last are built (reserved once at their exact size, written once), for the caller to
// put in place of that range. Throws std::length_error when the data would grow past 2147483647
// bytes.
ReplaceAllResult ReplaceAll(const uint8_t* data, int32_t size, const ByteSearch& search,
                            std::span<const uint8_t> replacement);

} // namespace editor
