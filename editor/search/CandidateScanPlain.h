// The candidate scan one start at a time: the fallback without vector instructions and the
// vector scan's tail. See CandidateScan.h for what a candidate is and what a scan may read.
#pragma once

#include <bit>
#include <cstdint>

#include "editor/search/SearchAnchors.h"

namespace editor {

// Candidates among up to 64 consecutive starts, as the vector scan finds them together.
struct CandidateRun {
    int32_t start = 0;
    uint64_t bits = 0; // bit k set: start + k is a candidate; 0: no candidate at all

    int32_t First() const { return start + std::countr_zero(bits); }
    int32_t Last() const { return start + 63 - std::countl_zero(bits); }
};

// NextCandidates and PreviousCandidates (CandidateScan.h), a run of one candidate at a time.
CandidateRun NextCandidatesPlain(const uint8_t* data, int32_t from, int32_t last,
                                 const AnchorPair& anchors);
CandidateRun PreviousCandidatesPlain(const uint8_t* data, int32_t first, int32_t from,
                                     const AnchorPair& anchors);

} // namespace editor
