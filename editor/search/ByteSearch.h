// Finding a byte pattern in a contiguous block of data, forwards, backwards, and counting.
//
// A match at p lies wholly inside the data: p + Length() <= size. The scan tests the pattern's
// two rarest positions first (SearchAnchors.h), with vector instructions where the processor has
// them, and checks every candidate against the whole pattern.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/search/BytePattern.h"
#include "editor/search/CandidateScan.h"
#include "editor/search/SearchAnchors.h"

namespace editor {

class ByteSearch {
public:
    explicit ByteSearch(const BytePattern& pattern);

    int32_t Length() const { return pattern_.Length(); }

    // The first match that starts at or after from; -1 when none. Precondition: from <= size
    // (a negative from counts as 0).
    int32_t FindForward(const uint8_t* data, int32_t size, int32_t from) const;

    // The last match that starts at or before from; -1 when none. from is clamped to the last
    // start a whole match has, size - Length(), so size - 1 finds the data's last match; a
    // negative from finds none.
    int32_t FindBackward(const uint8_t* data, int32_t size, int32_t from) const;

    // The matches that do not overlap, taken from the start: after a match at p the next starts
    // at p + Length() or later.
    int32_t CountMatches(const uint8_t* data, int32_t size) const;

    // Calls onMatch(start), while it returns true, for the first match at or after from and each
    // later match that does not overlap the one before (from 0: the matches CountMatches
    // counts), in order.
    template <typename OnMatch>
    void ForEachMatch(const uint8_t* data, int32_t size, int32_t from, OnMatch onMatch) const;

    // True when the Length() bytes at at match the pattern.
    bool MatchesAt(const uint8_t* at) const;

private:
    // True when the candidate at start is a match.
    bool CandidateMatches(const uint8_t* data, int32_t start) const
    {
        return anchorsCoverPattern_ || MatchesAt(data + start);
    }
    CandidateRun CandidatesAtOrAfter(const uint8_t* data, int32_t from, int32_t last) const;
    CandidateRun CandidatesAtOrBefore(const uint8_t* data, int32_t from) const;

    BytePattern pattern_;
    std::vector<uint8_t> exactBytes_; // the pattern's bytes when every position is exact, or empty
    std::optional<AnchorPair> anchors_; // none: every start is a candidate
    bool anchorsCoverPattern_;          // every position is an anchor: each candidate matches
};

template <typename OnMatch>
void ByteSearch::ForEachMatch(const uint8_t* data, int32_t size, int32_t from,
                              OnMatch onMatch) const
{
    const int32_t last = size - Length();
    int32_t next = std::max(from, 0); // the first start the next match may have
    while (next <= last) {
        const CandidateRun run = CandidatesAtOrAfter(data, next, last);
        if (run.bits == 0) return;
        for (uint64_t bits = run.bits; bits != 0; bits &= bits - 1) {
            const int32_t candidate = run.start + std::countr_zero(bits);
            if (candidate < next || !CandidateMatches(data, candidate)) continue;
            if (!onMatch(candidate)) return;
            next = candidate + Length();
        }
        next = std::max(next, run.Last() + 1);
    }
}

} // namespace editor
