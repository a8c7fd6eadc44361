#include "editor/search/CandidateScan.h"

#include "editor/search/CandidateScanSse2.h"

namespace editor {
namespace {

bool AcceptsAt(const uint8_t* data, int32_t start, const AnchorPair& anchors)
{
    return anchors.first.accepted[data[start + anchors.first.offset]] &&
           anchors.second.accepted[data[start + anchors.second.offset]];
}

} // namespace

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

CandidateRun NextCandidatesPlain(const uint8_t* data, int32_t from, int32_t last,
                                 const AnchorPair& anchors)
{
    for (int32_t start = from; start <= last; ++start) {
        if (AcceptsAt(data, start, anchors)) return {start, 1};
    }
    return {};
}

CandidateRun PreviousCandidatesPlain(const uint8_t* data, int32_t first, int32_t from,
                                     const AnchorPair& anchors)
{
    for (int32_t start = from; start >= first; --start) {
        if (AcceptsAt(data, start, anchors)) return {start, 1};
    }
    return {};
}

} // namespace editor
