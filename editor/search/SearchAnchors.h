// The two pattern positions a search tests before all others: those whose accepted values are
// rarest in typical files, so that the scan for candidates stops seldom, also in data that is
// mostly zero bytes or text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "editor/search/BytePattern.h"

namespace editor {

// The most values an anchor accepts: the vector scan may compare each block once per value.
inline constexpr int32_t kMaxAnchorValues = 4;

// A pattern position the candidate scan tests, with the values it accepts.
struct Anchor {
    int32_t offset = 0;     // within the pattern
    int32_t valueCount = 0; // 1 to kMaxAnchorValues
    // The accepted values in ascending order, the last one repeated to fill the array.
    std::array<uint8_t, kMaxAnchorValues> values{};
    ByteSet accepted;
    // The values differ from each other in these bits only; 0 for an exact position, 0x20 for a
    // letter in both cases.
    uint8_t varyingBits = 0;
    // True when the anchor accepts exactly the values v with v | varyingBits equal to
    // values[0] | varyingBits: one value, or all combinations of the varying bits. The scan
    // then tests it with one compare.
    bool testedByMask = false;
};

// second is first again when the pattern has only one position to test.
struct AnchorPair {
    Anchor first;
    Anchor second;

    bool IsSingle() const { return first.offset == second.offset; }
    bool IsExact() const { return first.valueCount == 1 && second.valueCount == 1; }
    bool IsTestedByMask() const { return first.testedByMask && second.testedByMask; }
};

// The two rarest positions among those that accept at most kMaxAnchorValues values (of equally
// rare ones, the second farthest from the first); nullopt when no position accepts so few.
std::optional<AnchorPair> ChooseAnchors(const BytePattern& pattern);

} // namespace editor
