// The candidate scan with SSE2, 64 starts a step, on x86 processors only (BITRA_SSE2_SCAN).
#pragma once

#include <cstdint>

#include "editor/search/CandidateScanPlain.h"

#if defined(__i386__) || defined(__x86_64__)
#define BITRA_SSE2_SCAN 1

namespace editor {

// True when the processor has SSE2: always in the 64-bit build, not on every processor the 32-bit
// build may run on.
bool HasSse2();

// NextCandidates and PreviousCandidates (CandidateScan.h); only where HasSse2().
CandidateRun NextCandidatesSse2(const uint8_t* data, int32_t from, int32_t last,
                                const AnchorPair& anchors);
CandidateRun PreviousCandidatesSse2(const uint8_t* data, int32_t first, int32_t from,
                                    const AnchorPair& anchors);

} // namespace editor

#else
#define BITRA_SSE2_SCAN 0
#endif
