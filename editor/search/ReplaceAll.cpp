/*
 * Builds the bytes that replace the span from the first match to the end of the last, in two
 * passes over the data. FindMatchRange finds that span and counts the matches. NewRangeSize then
 * gives the exact reserve, and a second search inside the span writes the gaps and the
 * replacements.
 */
#include "editor/search/ReplaceAll.h"

#include <limits>
#include <stdexcept>

namespace editor {
namespace {

struct MatchRange {
    int32_t count = 0;
    int32_t start = -1;
    int32_t end = -1;
};

MatchRange FindMatchRange(const uint8_t* data, int32_t size, const ByteSearch& search)
{
    MatchRange range;
    search.ForEachMatch(data, size, 0, [&range, &search](int32_t start) {
        if (range.count == 0) range.start = start;
        ++range.count;
        // Overwritten on every match, so after the search it holds the end of the last one.
        range.end = start + search.Length();
        return true;
    });
    return range;
}

size_t NewRangeSize(const MatchRange& range, int32_t size, int32_t patternLength,
                    size_t replacementLength)
{
    const int64_t oldRange = range.end - range.start;
    const int64_t growth =
        int64_t{range.count} * (static_cast<int64_t>(replacementLength) - patternLength);
    if (size + growth > std::numeric_limits<int32_t>::max()) {
        throw std::length_error(
            "Replacing every match would make the data larger than 2147483647 bytes.");
    }
    return static_cast<size_t>(oldRange + growth);
}

} // namespace

ReplaceAllResult ReplaceAll(const uint8_t* data, int32_t size, const ByteSearch& search,
                            std::span<const uint8_t> replacement)
{
    const MatchRange range = FindMatchRange(data, size, search);
    ReplaceAllResult result{range.count, range.start, range.end, {}};
    if (range.count == 0) return result;
    result.bytes.reserve(NewRangeSize(range, size, search.Length(), replacement.size()));
    // Bytes before the first match are not part of the result.
    int32_t copied = range.start;
    // The matches all lie in the range, so searching it finds the same ones again.
    search.ForEachMatch(data, range.end, range.start, [&](int32_t start) {
        result.bytes.insert(result.bytes.end(), data + copied, data + start);
        result.bytes.insert(result.bytes.end(), replacement.begin(), replacement.end());
        copied = start + search.Length();
        return true;
    });
    // The last match ends at range.end, so no tail remains to copy.
    return result;
}

} // namespace editor
