#include "editor/search/ByteSearch.h"

#include <algorithm>
#include <cstring>

#include "editor/search/CandidateScan.h"

namespace editor {
namespace {

std::vector<uint8_t> ExactBytes(const BytePattern& pattern)
{
    std::vector<uint8_t> bytes;
    if (!pattern.IsAllExact()) return bytes;
    for (int32_t i = 0; i < pattern.Length(); ++i) bytes.push_back(pattern.ExactValue(i));
    return bytes;
}

// True when each position of the pattern is an anchor: it has at most two, each anchor tests
// all its position accepts, and a pattern of two has two anchors only when both qualify.
bool AnchorsCoverPattern(const BytePattern& pattern, const std::optional<AnchorPair>& anchors)
{
    if (!anchors) return false;
    return pattern.Length() == 1 || (pattern.Length() == 2 && !anchors->IsSingle());
}

constexpr int32_t kRunLength = 64;

// The run of every start from first to last, at most kRunLength of them.
CandidateRun EveryStart(int32_t first, int32_t last)
{
    const int32_t count = last - first + 1;
    return {first, count == kRunLength ? ~uint64_t{0} : (uint64_t{1} << count) - 1};
}

} // namespace

ByteSearch::ByteSearch(const BytePattern& pattern)
    : pattern_(pattern), exactBytes_(ExactBytes(pattern)), anchors_(ChooseAnchors(pattern)),
      anchorsCoverPattern_(AnchorsCoverPattern(pattern, anchors_))
{
}

int32_t ByteSearch::FindForward(const uint8_t* data, int32_t size, int32_t from) const
{
    int32_t found = -1;
    ForEachMatch(data, size, from, [&found](int32_t start) {
        found = start;
        return false;
    });
    return found;
}

int32_t ByteSearch::FindBackward(const uint8_t* data, int32_t size, int32_t from) const
{
    int32_t latest = std::min(from, size - Length()); // the last start still to test
    while (latest >= 0) {
        const CandidateRun run = CandidatesAtOrBefore(data, latest);
        if (run.bits == 0) return -1;
        for (uint64_t bits = run.bits; bits != 0;) {
            const int32_t offset = 63 - std::countl_zero(bits);
            if (CandidateMatches(data, run.start + offset)) return run.start + offset;
            bits &= ~(uint64_t{1} << offset);
        }
        latest = run.First() - 1;
    }
    return -1;
}

int32_t ByteSearch::CountMatches(const uint8_t* data, int32_t size) const
{
    int32_t count = 0;
    ForEachMatch(data, size, 0, [&count](int32_t) {
        ++count;
        return true;
    });
    return count;
}

bool ByteSearch::MatchesAt(const uint8_t* at) const
{
    if (!exactBytes_.empty()) return std::memcmp(at, exactBytes_.data(), exactBytes_.size()) == 0;
    for (int32_t i = 0; i < Length(); ++i) {
        if (!pattern_.Accepts(i, at[i])) return false;
    }
    return true;
}

CandidateRun ByteSearch::CandidatesAtOrAfter(const uint8_t* data, int32_t from, int32_t last) const
{
    if (anchors_) return NextCandidates(data, from, last, *anchors_);
    return EveryStart(from, std::min(from + kRunLength - 1, last));
}

CandidateRun ByteSearch::CandidatesAtOrBefore(const uint8_t* data, int32_t from) const
{
    if (anchors_) return PreviousCandidates(data, 0, from, *anchors_);
    return EveryStart(std::max(from - (kRunLength - 1), 0), from);
}

} // namespace editor
