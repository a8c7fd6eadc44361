// The hex text codec on 64 MiB, against memcpy of the same 64 MiB.
//
// Every benchmark reports the 64 MiB of binary data as its bytes processed, so the MB/s columns
// compare directly: encoding reads 64 MiB and writes 128 MiB of text, decoding reads 128 MiB of
// text (plus line ends) and writes 64 MiB, memcpy reads and writes 64 MiB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "editor/HexText.h"

namespace {

constexpr int32_t kBinarySize = 64 << 20;
constexpr size_t kCrlfEvery = 64;

const std::vector<uint8_t>& RandomBytes()
{
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> out(kBinarySize);
        std::mt19937 random(20240611);
        for (auto& byte : out) {
            byte = static_cast<uint8_t>(random());
        }
        return out;
    }();
    return bytes;
}

// Upper-case dense hex of RandomBytes, as BytesToHexText writes it (the NUL excluded).
const std::string& DenseHex()
{
    static const std::string text = [] {
        std::string out(2 * static_cast<size_t>(kBinarySize), '\0');
        editor::BytesToHexText(RandomBytes().data(), kBinarySize, out.data(), false);
        return out;
    }();
    return text;
}

// DenseHex broken into lines of 64 digits by CR LF, as text editors and dumps save it.
const std::string& CrlfHex()
{
    static const std::string text = [] {
        const std::string& dense = DenseHex();
        std::string out;
        out.reserve(dense.size() + dense.size() / kCrlfEvery * 2);
        for (size_t at = 0; at < dense.size(); at += kCrlfEvery) {
            out.append(dense, at, kCrlfEvery);
            out.append("\r\n");
        }
        return out;
    }();
    return text;
}

void ReportBinaryBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBinarySize);
}

void BM_Memcpy(benchmark::State& state)
{
    const std::vector<uint8_t>& source = RandomBytes();
    std::vector<uint8_t> dest(kBinarySize);
    for (auto _ : state) {
        std::memcpy(dest.data(), source.data(), source.size());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    ReportBinaryBytes(state);
}

void BM_BytesToHexText(benchmark::State& state)
{
    const bool swap = state.range(0) != 0;
    const std::vector<uint8_t>& source = RandomBytes();
    std::vector<char> dest(2 * static_cast<size_t>(kBinarySize) + 1);
    for (auto _ : state) {
        editor::BytesToHexText(source.data(), kBinarySize, dest.data(), swap);
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    ReportBinaryBytes(state);
}

void DecodeBenchmark(benchmark::State& state, const std::string& text)
{
    const bool swap = state.range(0) != 0;
    std::vector<uint8_t> dest(text.size() / 2);
    int32_t count = 0;
    for (auto _ : state) {
        editor::HexTextToBytes(text.data(), static_cast<int32_t>(text.size()), dest.data(), count,
                               swap);
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    if (count != kBinarySize) {
        state.SkipWithError("decoded the wrong number of bytes");
    }
    ReportBinaryBytes(state);
}

void BM_HexTextToBytes_Dense(benchmark::State& state)
{
    DecodeBenchmark(state, DenseHex());
}

void BM_HexTextToBytes_Crlf64(benchmark::State& state)
{
    DecodeBenchmark(state, CrlfHex());
}

} // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BytesToHexText)->ArgName("swap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexTextToBytes_Dense)->ArgName("swap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexTextToBytes_Crlf64)->ArgName("swap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
