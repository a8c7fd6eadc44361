// The streamed file conversions on a 64 MiB file at block sizes from 4 KiB to 4 MiB: the choice
// of kConversionBlockBytes. Files live in TMPDIR (default /tmp); point it at /dev/shm to take
// the disk out. Every benchmark reports the 64 MiB of binary data as its bytes processed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "editor/HexFileConversion.h"
#include "platform/FileSystem.h"

namespace {

constexpr size_t kBinarySize = 64 << 20;

std::string ScratchName(const char* name)
{
    const char* directory = std::getenv("TMPDIR");
    return std::string(directory != nullptr ? directory : "/tmp") + "/bitra-stream-bench-" + name;
}

// A random binary file and its hex text, written once.
struct Inputs {
    std::string binary = ScratchName("in.bin");
    std::string text = ScratchName("in.hex");
    std::string output = ScratchName("out");
    Inputs()
    {
        std::vector<char> bytes(kBinarySize);
        std::mt19937 random(18);
        for (auto& byte : bytes) byte = static_cast<char>(random());
        std::ofstream(binary, std::ios::binary).write(bytes.data(), kBinarySize);
        editor::ConvertFileToHexFile(binary, text);
    }
    ~Inputs()
    {
        for (const auto& name : {binary, text, output}) platform::RemoveFile(name);
    }
};

Inputs& Files()
{
    static Inputs inputs;
    return inputs;
}

void BM_FileToHexFile(benchmark::State& state)
{
    const auto block = static_cast<size_t>(state.range(0));
    for (auto _ : state) editor::ConvertFileToHexFile(Files().binary, Files().output, block);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBinarySize));
}

void BM_HexFileToFile(benchmark::State& state)
{
    const auto block = static_cast<size_t>(state.range(0));
    for (auto _ : state) editor::ConvertHexFileToFile(Files().text, Files().output, block);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBinarySize));
}

BENCHMARK(BM_FileToHexFile)
    ->RangeMultiplier(4)
    ->Range(4 << 10, 4 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexFileToFile)
    ->RangeMultiplier(4)
    ->Range(4 << 10, 4 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
