// What a copy and a paste of a large selection cost, next to their reference.
//
//   CopyPasteOwnFormat/67108864: select all of a 64 MiB document, copy it and paste it at the end
//     through the own clipboard format (the document grows to 128 MiB, one undo step).
//   TwoMemcpy/67108864: two memcpy calls of 64 MiB into fresh blocks, the least that a copy onto
//     the clipboard and a paste back can cost. Goal: the copy and paste at most 3 x this.
//
// Each iteration starts from a freshly loaded document; only the copy and the paste are timed.
// The counters give the process's peak resident memory (after the iterations) against the end
// state of one iteration: the 128 MiB document plus the 64 MiB block on the clipboard. Goal: no
// more than one transient copy of the data (64 MiB) beyond that end state.
//
// The editor runs on the headless backend: its data object renders the own format when it is
// made, where the Win32 one renders it when a consumer asks; either way the block is one copy.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchEditor.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMiB = 1024.0 * 1024.0;

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / kMiB;
}

void BM_CopyPasteOwnFormat(benchmark::State& state)
{
    const auto size = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        platform::headless::ResetClipboard();
        platform::headless::ResetDataObjects();
        BenchEditor bench(size);
        TQzHexEditorEx& editor = bench.editor;
        editor.SetInsertMode(true);
        const Clock::time_point start = Clock::now();
        editor.SelectAll();
        editor.CopyToClipboard();
        const platform::GridCoord end = editor.CellAtOffset(size, false);
        editor.CancelSelection(false);
        editor.MoveCurrentCell(end.col, end.row);
        editor.PasteFromClipboard();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (editor.DataSize() != 2 * size) state.SkipWithError("the paste did not double the data");
    }
    state.counters["peak_MiB"] = PeakResidentMiB();
    state.counters["end_state_MiB"] = 3.0 * size / kMiB;
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_TwoMemcpy(benchmark::State& state)
{
    const auto size = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> source(size, 0x5A);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<uint8_t[]> first(new uint8_t[size]);
        std::memcpy(first.get(), source.data(), size);
        std::unique_ptr<uint8_t[]> second(new uint8_t[size]);
        std::memcpy(second.get(), first.get(), size);
        benchmark::DoNotOptimize(second.get());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}

BENCHMARK(BM_CopyPasteOwnFormat)
    ->Arg(64 << 20)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoMemcpy)
    ->Arg(64 << 20)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
