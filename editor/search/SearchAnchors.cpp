#include "editor/search/SearchAnchors.h"

#include <bit>
#include <cstdlib>

namespace editor {
namespace {

struct Share {
    uint8_t value;
    int16_t commonness;
};

// How common a value is in typical files (executables, documents, text), in parts per ten
// thousand, roughly: a fixed estimate, not a measurement of the data at hand. Listed are the
// values more common than kOrdinaryShare: zero bytes pad executables and data files, 0xFF fills
// erased or unset areas, the letters follow English text, and the high values are frequent x86
// opcodes (mov, call) and padding (int3).
constexpr int16_t kOrdinaryShare = 10;
constexpr Share kCommonValues[] = {
    {0x00, 2000}, {0xFF, 300}, {' ', 500}, {'e', 300}, {'t', 220}, {'a', 200}, {'o', 190},
    {'i', 180},   {'n', 180},  {'s', 160}, {'r', 150}, {'h', 150}, {'l', 100}, {'d', 100},
    {'c', 80},    {'u', 70},   {'m', 70},  {'f', 60},  {'p', 60},  {'g', 50},  {'w', 50},
    {'y', 50},    {'b', 40},   {'v', 30},  {'k', 20},  {'0', 60},  {'1', 50},  {'2', 30},
    {'3', 25},    {'4', 25},   {'5', 25},  {'6', 20},  {'7', 20},  {'8', 20},  {'9', 20},
    {'\n', 80},   {'\r', 50},  {'\t', 30}, {'.', 40},  {',', 30},  {'-', 20},  {'"', 20},
    {'=', 15},    {'/', 15},   {':', 15},  {'(', 15},  {')', 15},  {'_', 15},  {'<', 15},
    {'>', 15},    {'A', 20},   {'E', 20},  {'S', 20},  {'T', 20},  {'I', 15},  {'C', 15},
    {'D', 15},    {'R', 15},   {'N', 15},  {'O', 15},  {'P', 15},  {'M', 15},  {'L', 15},
    {0x01, 80},   {0x02, 30},  {0x03, 25}, {0x04, 30}, {0x08, 25}, {0x10, 20}, {0x80, 25},
    {0x8B, 40},   {0x89, 30},  {0xE8, 30}, {0xC0, 25}, {0xCC, 20}, {0xFE, 20}, {0x40, 20},
};

struct CommonnessTable {
    int16_t share[256];
};

constexpr CommonnessTable MakeCommonnessTable()
{
    CommonnessTable table{};
    for (int16_t& share : table.share) share = kOrdinaryShare;
    for (const Share& common : kCommonValues) table.share[common.value] = common.commonness;
    return table;
}

constexpr CommonnessTable kCommonness = MakeCommonnessTable();

// How often the position's test passes in typical data: the sum over its values.
int32_t PositionCommonness(const ByteSet& accepted)
{
    int32_t sum = 0;
    for (int32_t value = 0; value < 256; ++value) {
        if (accepted[value]) sum += kCommonness.share[value];
    }
    return sum;
}

Anchor MakeAnchor(const BytePattern& pattern, int32_t offset)
{
    Anchor anchor;
    anchor.offset = offset;
    anchor.accepted = pattern.AcceptedAt(offset);
    for (int32_t value = 0; value < 256; ++value) {
        if (!anchor.accepted[value]) continue;
        anchor.values[anchor.valueCount++] = static_cast<uint8_t>(value);
    }
    for (int32_t i = anchor.valueCount; i < kMaxAnchorValues; ++i) {
        anchor.values[i] = anchor.values[anchor.valueCount - 1];
    }
    for (const uint8_t value : anchor.values) anchor.varyingBits |= value ^ anchor.values[0];
    // Every value agrees with values[0] outside varyingBits, so the values are all combinations
    // of those bits exactly when there are as many as the combinations.
    anchor.testedByMask = anchor.valueCount == 1 << std::popcount(anchor.varyingBits);
    return anchor;
}

// The offset of the rarest position with at most kMaxAnchorValues values other than skipped; of
// equally rare ones, the farthest from skipped. -1 when there is none.
int32_t RarestPosition(const BytePattern& pattern, int32_t skipped)
{
    int32_t best = -1;
    int32_t bestCommonness = 0;
    for (int32_t offset = 0; offset < pattern.Length(); ++offset) {
        const ByteSet& accepted = pattern.AcceptedAt(offset);
        if (offset == skipped || accepted.count() > kMaxAnchorValues) continue;
        const int32_t commonness = PositionCommonness(accepted);
        const bool rarer = best < 0 || commonness < bestCommonness;
        const bool fartherTie =
            commonness == bestCommonness && std::abs(offset - skipped) > std::abs(best - skipped);
        if (rarer || fartherTie) {
            best = offset;
            bestCommonness = commonness;
        }
    }
    return best;
}

} // namespace

std::optional<AnchorPair> ChooseAnchors(const BytePattern& pattern)
{
    const int32_t first = RarestPosition(pattern, -1);
    if (first < 0) return std::nullopt;
    const int32_t second = RarestPosition(pattern, first);
    AnchorPair anchors;
    anchors.first = MakeAnchor(pattern, first);
    anchors.second = second < 0 ? anchors.first : MakeAnchor(pattern, second);
    return anchors;
}

} // namespace editor
