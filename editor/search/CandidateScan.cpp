/*
 * Picks the candidate scan when it is called. It uses the SSE2 scan where it is compiled in and
 * the processor has it, and the one-start-at-a-time scan otherwise, with identical arguments and
 * meaning.
 */
#include "editor/search/CandidateScan.h"

#include "editor/search/CandidateScanSse2.h"

namespace editor {

CandidateRun NextCandidates(const uint8_t* data, int32_t from, int32_t last,
                            const AnchorPair& anchors)
{
#if BITRA_SSE2_SCAN
    if (HasSse2()) return NextCandidatesSse2(data, from, last, anchors);
#endif
    return NextCandidatesPlain(data, from, last, anchors);
}

CandidateRun PreviousCandidates(const uint8_t* data, int32_t first, int32_t from,
                                const AnchorPair& anchors)
{
#if BITRA_SSE2_SCAN
    if (HasSse2()) return PreviousCandidatesSse2(data, first, from, anchors);
#endif
    return PreviousCandidatesPlain(data, first, from, anchors);
}

} // namespace editor
