// The scan for candidate matches: the pattern starts p at which both anchors accept the data,
// data[p + offset] for each anchor's offset. Every candidate still needs the whole pattern checked.
//
// A scan over starts [first, last] reads data[first + offset, last + offset] for each anchor and
// nothing else, so last must leave room for the pattern: last + pattern length <= the data's size.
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

// The run that holds the first candidate in [from, last], with bits for candidates in that range
// only; no bits when there is none (also when from > last). Uses the processor's vector
// instructions where it has them.
CandidateRun NextCandidates(const uint8_t* data, int32_t from, int32_t last,
                            const AnchorPair& anchors);

// The run that holds the last candidate in [first, from], with bits for candidates in that range
// only; no bits when there is none (also when from < first).
CandidateRun PreviousCandidates(const uint8_t* data, int32_t first, int32_t from,
                                const AnchorPair& anchors);

// The same, one start at a time (a run of one candidate): the fallback without vector
// instructions and the vector scan's tail.
CandidateRun NextCandidatesPlain(const uint8_t* data, int32_t from, int32_t last,
                                 const AnchorPair& anchors);
CandidateRun PreviousCandidatesPlain(const uint8_t* data, int32_t first, int32_t from,
                                     const AnchorPair& anchors);

} // namespace editor
