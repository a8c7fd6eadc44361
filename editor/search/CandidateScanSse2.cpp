#include "editor/search/CandidateScanSse2.h"

#if BITRA_SSE2_SCAN

#include <emmintrin.h>

// Each function that touches a vector carries the SSE2 target itself, not the whole file: the
// 32-bit build's baseline has no SSE2, and an inline function from a header, which other files
// share and of which the linker keeps any one copy, must not be compiled with it.
#define BITRA_SSE2 __attribute__((target("sse2")))
#define BITRA_SSE2_INLINE __attribute__((target("sse2"), always_inline)) inline

namespace editor {
namespace {

constexpr int32_t kBlock = 16;        // starts tested by one vector compare
constexpr int32_t kStep = 4 * kBlock; // starts tested per loop round

// An exact anchor: its bytes against its value.
struct ExactAnchor {
    BITRA_SSE2_INLINE ExactAnchor(const uint8_t* data, const Anchor& anchor)
        : base(data + anchor.offset), value(_mm_set1_epi8(static_cast<char>(anchor.values[0])))
    {
    }

    BITRA_SSE2_INLINE __m128i AcceptedBytes(int32_t start) const
    {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(base + start)),
                              value);
    }

    const uint8_t* base; // the data shifted by the anchor's offset: base[start] is its byte
    __m128i value;
};

// An anchor tested by one compare (Anchor::testedByMask): its bytes with the varying bits set
// against its values with them set.
struct MaskedAnchor {
    BITRA_SSE2_INLINE MaskedAnchor(const uint8_t* data, const Anchor& anchor)
        : base(data + anchor.offset), varying(_mm_set1_epi8(static_cast<char>(anchor.varyingBits))),
          masked(_mm_set1_epi8(static_cast<char>(anchor.values[0] | anchor.varyingBits)))
    {
    }

    BITRA_SSE2_INLINE __m128i AcceptedBytes(int32_t start) const
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + start));
        return _mm_cmpeq_epi8(_mm_or_si128(bytes, varying), masked);
    }

    const uint8_t* base;
    __m128i varying;
    __m128i masked;
};

// Any other anchor, tested against each of its values (the last repeated, so that the compares
// beyond its count change nothing).
struct ListedAnchor {
    BITRA_SSE2_INLINE ListedAnchor(const uint8_t* data, const Anchor& anchor)
        : base(data + anchor.offset)
    {
        for (int32_t i = 0; i < kMaxAnchorValues; ++i) {
            values[i] = _mm_set1_epi8(static_cast<char>(anchor.values[i]));
        }
    }

    BITRA_SSE2_INLINE __m128i AcceptedBytes(int32_t start) const
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + start));
        __m128i accepted = _mm_cmpeq_epi8(bytes, values[0]);
        for (int32_t i = 1; i < kMaxAnchorValues; ++i) {
            accepted = _mm_or_si128(accepted, _mm_cmpeq_epi8(bytes, values[i]));
        }
        return accepted;
    }

    const uint8_t* base;
    __m128i values[kMaxAnchorValues];
};

// The test of 16 starts at once against both anchors, or against the one anchor of a pattern
// that has only one.
template <typename VectorAnchor, bool kBoth>
struct AnchorTest {
    BITRA_SSE2_INLINE AnchorTest(const uint8_t* data, const AnchorPair& anchors)
        : first(data, anchors.first), second(data, anchors.second)
    {
    }

    // Byte k all ones when start + k is a candidate.
    BITRA_SSE2_INLINE __m128i Candidates(int32_t start) const
    {
        if constexpr (kBoth) {
            return _mm_and_si128(first.AcceptedBytes(start), second.AcceptedBytes(start));
        }
        return first.AcceptedBytes(start);
    }

    VectorAnchor first;
    VectorAnchor second;
};

BITRA_SSE2_INLINE uint32_t Bits(__m128i candidates)
{
    return static_cast<uint32_t>(_mm_movemask_epi8(candidates));
}

// The candidates among the kStep starts from start; a step without any costs one mask test, since
// where speed matters candidates are rare.
template <typename Test>
BITRA_SSE2_INLINE CandidateRun StepCandidates(const Test& test, int32_t start)
{
    const __m128i a = test.Candidates(start);
    const __m128i b = test.Candidates(start + kBlock);
    const __m128i c = test.Candidates(start + 2 * kBlock);
    const __m128i d = test.Candidates(start + 3 * kBlock);
    if (Bits(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) return {start, 0};
    const uint32_t low = Bits(a) | Bits(b) << kBlock;
    const uint32_t high = Bits(c) | Bits(d) << kBlock;
    return {start, uint64_t{high} << 2 * kBlock | low};
}

template <typename Test>
BITRA_SSE2 CandidateRun NextIn(const uint8_t* data, int32_t from, int32_t last,
                               const AnchorPair& anchors)
{
    const Test test(data, anchors);
    int32_t start = from;
    for (; last - start >= kStep - 1; start += kStep) {
        const CandidateRun run = StepCandidates(test, start);
        if (run.bits != 0) return run;
    }
    for (; last - start >= kBlock - 1; start += kBlock) {
        const uint32_t candidates = Bits(test.Candidates(start));
        if (candidates != 0) return {start, candidates};
    }
    return NextCandidatesPlain(data, start, last, anchors);
}

// Mirrors NextIn: each step tests the kStep starts that end at end.
template <typename Test>
BITRA_SSE2 CandidateRun PreviousIn(const uint8_t* data, int32_t first, int32_t from,
                                   const AnchorPair& anchors)
{
    const Test test(data, anchors);
    int32_t end = from;
    for (; end - first >= kStep - 1; end -= kStep) {
        const CandidateRun run = StepCandidates(test, end - (kStep - 1));
        if (run.bits != 0) return run;
    }
    for (; end - first >= kBlock - 1; end -= kBlock) {
        const int32_t start = end - (kBlock - 1);
        const uint32_t candidates = Bits(test.Candidates(start));
        if (candidates != 0) return {start, candidates};
    }
    return PreviousCandidatesPlain(data, first, end, anchors);
}

template <typename VectorAnchor>
BITRA_SSE2 CandidateRun NextWith(const uint8_t* data, int32_t from, int32_t last,
                                 const AnchorPair& anchors)
{
    return anchors.IsSingle() ? NextIn<AnchorTest<VectorAnchor, false>>(data, from, last, anchors)
                              : NextIn<AnchorTest<VectorAnchor, true>>(data, from, last, anchors);
}

template <typename VectorAnchor>
BITRA_SSE2 CandidateRun PreviousWith(const uint8_t* data, int32_t first, int32_t from,
                                     const AnchorPair& anchors)
{
    return anchors.IsSingle()
               ? PreviousIn<AnchorTest<VectorAnchor, false>>(data, first, from, anchors)
               : PreviousIn<AnchorTest<VectorAnchor, true>>(data, first, from, anchors);
}

} // namespace

bool HasSse2()
{
#if defined(__SSE2__)
    return true;
#else
    return __builtin_cpu_supports("sse2");
#endif
}

CandidateRun NextCandidatesSse2(const uint8_t* data, int32_t from, int32_t last,
                                const AnchorPair& anchors)
{
    if (anchors.IsExact()) return NextWith<ExactAnchor>(data, from, last, anchors);
    if (anchors.IsTestedByMask()) return NextWith<MaskedAnchor>(data, from, last, anchors);
    return NextWith<ListedAnchor>(data, from, last, anchors);
}

CandidateRun PreviousCandidatesSse2(const uint8_t* data, int32_t first, int32_t from,
                                    const AnchorPair& anchors)
{
    if (anchors.IsExact()) return PreviousWith<ExactAnchor>(data, first, from, anchors);
    if (anchors.IsTestedByMask()) return PreviousWith<MaskedAnchor>(data, first, from, anchors);
    return PreviousWith<ListedAnchor>(data, first, from, anchors);
}

} // namespace editor

#endif
