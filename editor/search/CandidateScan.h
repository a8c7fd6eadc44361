// The scan for candidate matches: the pattern starts p at which both anchors accept the data,
// data[p + offset] for each anchor's offset. Every candidate still needs the whole pattern checked.
//
// A scan over starts [first, last] reads data[first + offset, last + offset] for each anchor and
// nothing else, so last must leave room for the pattern: last + pattern length <= the data's size.
#pragma once

#include <cstdint>

#include "editor/search/CandidateScanPlain.h"
#include "editor/search/SearchAnchors.h"

namespace editor {

// The run that holds the first candidate in [from, last], with bits for candidates in that range
// only; no bits when there is none (also when from > last). Uses the processor's vector
// instructions where it has them.
CandidateRun NextCandidates(const uint8_t* data, int32_t from, int32_t last,
                            const AnchorPair& anchors);

// The run that holds the last candidate in [first, from], with bits for candidates in that range
// only; no bits when there is none (also when from < first).
CandidateRun PreviousCandidates(const uint8_t* data, int32_t first, int32_t from,
                                const AnchorPair& anchors);

} // namespace editor
