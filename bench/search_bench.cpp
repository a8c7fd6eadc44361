// The byte search on 256 MiB per data mix, against glibc's memmem on the same buffer; and a
// replacement of every match, against one memmove of the data.
//
// Each data mix leaves out two byte values, the absent and the present marker. The patterns are
// cut around the middle of one 16-byte pattern typical of the mix; the present ones hold the
// present marker and are planted every 64 KiB (4096 matches of each length), the absent ones
// hold the absent marker instead. The present 16-byte pattern also runs case-folded and with two
// positions as ??, against the exact one. "1 common" counts the mix's most common byte, a match
// every few bytes. Every benchmark reports the 256 MiB (the replacement: 64 MiB) as its bytes
// processed, so bytes_per_second compares directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/search/ByteSearch.h"
#include "editor/search/PatternText.h"
#include "editor/search/ReplaceAll.h"

namespace {

using Bytes = std::vector<uint8_t>;
using editor::BytePattern;
using editor::ByteSearch;

constexpr int32_t kMixSize = 256 << 20;
constexpr int32_t kPlantEvery = 64 << 10;
constexpr int32_t kPlantOffset = 1000; // within each 64 KiB: no alignment to help anyone
constexpr int32_t kPlanted = kMixSize / kPlantEvery;
constexpr int32_t kMarkerAt = 8; // the markers' position in the 16-byte pattern

// splitmix64: fast enough to fill 768 MiB in a few seconds.
class FastRandom {
public:
    explicit FastRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    uint8_t Byte() { return static_cast<uint8_t>(Next()); }
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }

private:
    uint64_t state_;
};

// What a data mix is besides its data: the markers it leaves out and a pattern typical of it.
struct MixShape {
    std::string name;
    uint8_t absentMarker = 0x5A;
    uint8_t presentMarker = 0xA5;
    Bytes typical16; // its byte kMarkerAt is replaced by a marker
    uint8_t common = 0;
};

// A random byte other than the two markers.
uint8_t UnmarkedByte(FastRandom& random, const MixShape& shape)
{
    for (;;) {
        const uint8_t b = random.Byte();
        if (b != shape.absentMarker && b != shape.presentMarker) return b;
    }
}

void FillRandom(Bytes& data, const MixShape& shape, FastRandom& random)
{
    for (uint8_t& b : data) b = UnmarkedByte(random, shape);
}

void FillMostlyZero(Bytes& data, const MixShape& shape, FastRandom& random)
{
    constexpr uint32_t kZeroPercent = 78;
    for (uint8_t& b : data) b = random.Below(100) < kZeroPercent ? 0 : UnmarkedByte(random, shape);
}

// Sentences of common English words, the earlier words of the list the more frequent, with a
// line break after about 70 characters. Never a marker ('#', '@').
void FillEnglishLike(Bytes& data, FastRandom& random)
{
    static constexpr std::array<std::string_view, 64> kWords = {
        "the",   "of",   "and",   "to",   "a",     "in",    "is",    "it",   "you",   "that", "he",
        "was",   "for",  "on",    "are",  "with",  "as",    "his",   "they", "be",    "at",   "one",
        "have",  "this", "from",  "or",   "had",   "by",    "word",  "but",  "what",  "some", "we",
        "can",   "out",  "other", "were", "all",   "there", "when",  "up",   "use",   "your", "how",
        "said",  "an",   "each",  "she",  "which", "do",    "their", "time", "if",    "will", "way",
        "about", "many", "then",  "them", "write", "would", "like",  "so",   "these",
    };
    size_t at = 0;
    size_t lineStart = 0;
    bool sentenceStart = true;
    const auto put = [&](char c) {
        if (at < data.size()) data[at++] = static_cast<uint8_t>(c);
    };
    while (at < data.size()) {
        const auto words = static_cast<uint32_t>(kWords.size());
        const std::string_view word = kWords[std::min(random.Below(words), random.Below(words))];
        for (size_t i = 0; i < word.size(); ++i) {
            put(sentenceStart && i == 0 ? static_cast<char>(word[i] - 'a' + 'A') : word[i]);
        }
        sentenceStart = random.Below(10) == 0;
        if (sentenceStart) put('.');
        if (!sentenceStart && random.Below(12) == 0) put(',');
        const bool lineBreak = at - lineStart > 70;
        put(lineBreak ? '\n' : ' ');
        if (lineBreak) lineStart = at;
    }
}

MixShape ShapeOf(const std::string& name)
{
    MixShape shape;
    shape.name = name;
    if (name == "random") {
        FastRandom random(16);
        for (int32_t i = 0; i < 16; ++i) shape.typical16.push_back(UnmarkedByte(random, shape));
    } else if (name == "text") {
        shape.absentMarker = '#';
        shape.presentMarker = '@';
        const std::string_view typical = "nd the people wh";
        shape.typical16.assign(typical.begin(), typical.end());
        shape.common = 'e';
    } else {
        shape.typical16 = {0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0};
    }
    return shape;
}

Bytes WithMarker(const Bytes& typical16, uint8_t marker)
{
    Bytes pattern = typical16;
    pattern[kMarkerAt] = marker;
    return pattern;
}

// The mix's 256 MiB, built at its first use, with the present pattern planted every 64 KiB.
const Bytes& MixData(const MixShape& shape)
{
    static std::vector<std::pair<std::string, Bytes>> built;
    for (const auto& [name, data] : built) {
        if (name == shape.name) return data;
    }
    Bytes data(kMixSize);
    FastRandom random(std::hash<std::string>{}(shape.name));
    if (shape.name == "random") FillRandom(data, shape, random);
    if (shape.name == "text") FillEnglishLike(data, random);
    if (shape.name == "zeros") FillMostlyZero(data, shape, random);
    const Bytes present = WithMarker(shape.typical16, shape.presentMarker);
    for (int32_t at = kPlantOffset; at + 16 <= kMixSize; at += kPlantEvery) {
        std::copy(present.begin(), present.end(), data.begin() + at);
    }
    return built.emplace_back(shape.name, std::move(data)).second;
}

// The pattern of length 1, 4 or 16 around the marker of a 16-byte one.
Bytes Cut(const Bytes& pattern16, int32_t length)
{
    const int32_t start = length == 16 ? 0 : kMarkerAt - length / 2;
    return Bytes(pattern16.begin() + start, pattern16.begin() + start + length);
}

int32_t CountWithMemmem(const Bytes& data, const Bytes& needle)
{
    const uint8_t* at = data.data();
    const uint8_t* const end = data.data() + data.size();
    int32_t count = 0;
    while (const void* found =
               memmem(at, static_cast<size_t>(end - at), needle.data(), needle.size())) {
        ++count;
        at = static_cast<const uint8_t*>(found) + needle.size();
    }
    return count;
}

int32_t CountWithFindForward(const Bytes& data, const ByteSearch& search)
{
    const auto size = static_cast<int32_t>(data.size());
    int32_t count = 0;
    for (int32_t at = search.FindForward(data.data(), size, 0); at >= 0;
         at = search.FindForward(data.data(), size, at + search.Length())) {
        ++count;
    }
    return count;
}

// The benchmark's premise: the data holds the planted matches and no others, and the engines
// agree.
void Require(bool premise, const std::string& what)
{
    if (premise) return;
    std::fprintf(stderr, "search_bench: %s\n", what.c_str());
    std::abort();
}

struct Case {
    std::string name;
    BytePattern pattern;
    Bytes needle;    // the same for memmem; empty for a pattern memmem cannot express
    int32_t matches; // -1: as many as memmem finds
};

BytePattern FoldedPattern(const Bytes& pattern)
{
    const std::string_view text(reinterpret_cast<const char*>(pattern.data()), pattern.size());
    return editor::TextPattern(text, tkAsIs, 0, true);
}

BytePattern WildcardPattern(const Bytes& pattern)
{
    std::vector<editor::ByteSet> positions;
    for (const uint8_t b : pattern) positions.push_back(editor::SingleByte(b));
    positions[3] = positions[12] = editor::AnyByte();
    return BytePattern(positions);
}

std::vector<Case> CasesOf(const MixShape& shape)
{
    std::vector<Case> cases;
    for (const bool present : {false, true}) {
        const uint8_t marker = present ? shape.presentMarker : shape.absentMarker;
        const Bytes pattern16 = WithMarker(shape.typical16, marker);
        for (const int32_t length : {1, 4, 16}) {
            const Bytes needle = Cut(pattern16, length);
            cases.push_back({std::to_string(length) + (present ? " present" : " absent"),
                             BytePattern::Exact(needle), needle, present ? kPlanted : 0});
        }
    }
    const Bytes present16 = WithMarker(shape.typical16, shape.presentMarker);
    cases.push_back({"16 folded", FoldedPattern(present16), {}, kPlanted});
    cases.push_back({"16 with ??", WildcardPattern(present16), {}, kPlanted});
    const Bytes common = {shape.common};
    cases.push_back({"1 common", BytePattern::Exact(common), common, -1});
    return cases;
}

template <typename Count>
void RegisterCount(const MixShape& shape, const Case& c, const std::string& engine, Count count)
{
    const std::string name = shape.name + "/" + c.name + "/" + engine;
    benchmark::RegisterBenchmark(name.c_str(), [shape, c, name, count](benchmark::State& state) {
        const Bytes& data = MixData(shape);
        const ByteSearch search(c.pattern);
        int32_t found = 0;
        for (auto _ : state) {
            found = count(data, search, c.needle);
            benchmark::DoNotOptimize(found);
        }
        const int32_t expected = c.matches >= 0 ? c.matches : CountWithMemmem(data, c.needle);
        Require(found == expected, name + " found " + std::to_string(found));
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMixSize);
    })->Unit(benchmark::kMillisecond);
}

void RegisterCase(const MixShape& shape, const Case& c)
{
    RegisterCount(shape, c, "CountMatches", [](const Bytes& data, const ByteSearch& s, auto&) {
        return s.CountMatches(data.data(), static_cast<int32_t>(data.size()));
    });
    RegisterCount(shape, c, "FindForward", [](const Bytes& data, const ByteSearch& s, auto&) {
        return CountWithFindForward(data, s);
    });
    if (c.needle.empty()) return;
    RegisterCount(shape, c, "memmem", [](const Bytes& data, const ByteSearch&, const Bytes& n) {
        return CountWithMemmem(data, n);
    });
}

// Replacement: 64 MiB of random bytes with a 4-byte pattern every 64 bytes (1 Mi matches),
// replaced by 6 bytes.
constexpr int32_t kReplaceSize = 64 << 20;
constexpr int32_t kReplaceEvery = 64;
constexpr uint8_t kReplacePattern[] = {0xA5, 'x', 'y', 'z'}; // 0xA5: never in the data

const Bytes& ReplaceData()
{
    static const Bytes data = [] {
        FastRandom random(20240611);
        Bytes bytes(kReplaceSize);
        for (uint8_t& b : bytes) b = random.Byte() & 0x7F;
        for (int32_t at = 0; at < kReplaceSize; at += kReplaceEvery) {
            std::copy(std::begin(kReplacePattern), std::end(kReplacePattern), bytes.begin() + at);
        }
        return bytes;
    }();
    return data;
}

void BM_ReplaceAll(benchmark::State& state)
{
    const Bytes& data = ReplaceData();
    const uint8_t replacement[] = {'A', 'B', 'C', 'D', 'E', 'F'};
    const ByteSearch search(BytePattern::Exact(kReplacePattern));
    int32_t count = 0;
    for (auto _ : state) {
        const editor::ReplaceAllResult result =
            editor::ReplaceAll(data.data(), kReplaceSize, search, replacement);
        count = result.count;
        benchmark::DoNotOptimize(result.bytes.data());
    }
    Require(count == kReplaceSize / kReplaceEvery, "replaced " + std::to_string(count));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kReplaceSize);
}

void BM_Memmove(benchmark::State& state)
{
    Bytes buffer = ReplaceData();
    buffer.resize(kReplaceSize + 2);
    for (auto _ : state) {
        std::memmove(buffer.data() + 2, buffer.data(), kReplaceSize);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kReplaceSize);
}

// What any new block of the data's size costs: one copy into fresh memory, whose pages fault in
// as they are first written.
void BM_CopyToFreshBlock(benchmark::State& state)
{
    const Bytes& data = ReplaceData();
    for (auto _ : state) {
        Bytes copy;
        copy.reserve(data.size() + data.size() / 32);
        copy.insert(copy.end(), data.begin(), data.end());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kReplaceSize);
}

} // namespace

BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memmove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyToFreshBlock)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const char* mix : {"random", "text", "zeros"}) {
        const MixShape shape = ShapeOf(mix);
        for (const Case& c : CasesOf(shape)) RegisterCase(shape, c);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
