/*
 * Tests one start at a time: a start is a candidate when both anchors accept the data byte at
 * their offsets. Each scan stops at the first hit and returns a run with one bit, so the loops
 * over run bits work unchanged.
 */
#include "editor/search/CandidateScanPlain.h"

namespace editor {
namespace {

bool AcceptsAt(const uint8_t* data, int32_t start, const AnchorPair& anchors)
{
    return anchors.first.accepted[data[start + anchors.first.offset]] &&
           anchors.second.accepted[data[start + anchors.second.offset]];
}

} // namespace

CandidateRun NextCandidatesPlain(const uint8_t* data, int32_t from, int32_t last,
                                 const AnchorPair& anchors)
{
    for (int32_t start = from; start <= last; ++start) {
        // Bit 0 alone, so the run's First and Last are both this start.
        if (AcceptsAt(data, start, anchors)) return {start, 1};
    }
    return {};
}

CandidateRun PreviousCandidatesPlain(const uint8_t* data, int32_t first, int32_t from,
                                     const AnchorPair& anchors)
{
    // Counts down from from, so the first hit is the last candidate in range; from below first
    // skips the loop and gives an empty run.
    for (int32_t start = from; start >= first; --start) {
        if (AcceptsAt(data, start, anchors)) return {start, 1};
    }
    return {};
}

} // namespace editor
