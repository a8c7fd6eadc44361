// What one key press costs, on a small and a large document, next to its reference.
//
//   TypeDigitOverwrite/1024 and /268435456: one hex digit typed in overwrite mode (the byte
//     changes, one undo step, the caret moves right). Goal: the 256 MiB figure at most 1.1 x the
//     1 KiB one.
//   PageDown/1024 and /268435456: one Page Down (the view scrolls, the caret moves a page).
//     Goal: the same ratio.
//   TypeDigitInsertAtStart/67108864: one hex digit typed in insert mode at offset 0 of 64 MiB
//     (the data moves up a byte, one undo step). Memmove/67108864: one memmove of those 64 MiB
//     by one byte, the least that insertion costs. Goal: at most 1.2 x the memmove.
//
// Only the key itself is timed (manual time); putting the caret back between presses is not. The
// 64 MiB figures run for at least 2 s each: the first insertion after loading grows the data's
// block (a fresh 96 MiB, paid in page faults), which a few iterations would not average out.
// The editor runs on the headless backend: invalidations are recorded, nothing is painted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "BenchEditor.h"

namespace {

void BM_TypeDigitOverwrite(benchmark::State& state)
{
    const auto size = static_cast<int32_t>(state.range(0));
    BenchEditor bench(size);
    const int32_t start = size / 2;
    bench.PlaceOnFirstDigit(start);
    const char digits[] = "0123456789abcdef";
    int64_t typed = 0;
    for (auto _ : state) {
        // Every 64 digits the caret returns, so that it stays inside the small document too.
        if (typed % 64 == 0) {
            bench.PlaceOnFirstDigit(start);
            bench.window->ClearRecords();
        }
        char key = digits[typed++ % 16];
        state.SetIterationTime(BenchEditor::Time([&] { bench.editor.KeyPress(key); }));
    }
}

void BM_PageDown(benchmark::State& state)
{
    const auto size = static_cast<int32_t>(state.range(0));
    BenchEditor bench(size);
    // The small document is a few pages: start at its top so that every Page Down moves.
    bench.PlaceOnFirstDigit(size > (1 << 20) ? size / 2 : 0);
    int64_t pressed = 0;
    for (auto _ : state) {
        platform::KeyCode down = platform::kKeyNext;
        state.SetIterationTime(BenchEditor::Time([&] { bench.editor.KeyDown(down, 0); }));
        platform::KeyCode up = platform::kKeyPrior;
        bench.editor.KeyDown(up, 0);
        if (++pressed % 64 == 0) bench.window->ClearRecords();
    }
}

void BM_TypeDigitInsertAtStart(benchmark::State& state)
{
    const auto size = static_cast<int32_t>(state.range(0));
    BenchEditor bench(size);
    bench.editor.SetInsertMode(true);
    bench.editor.SetMaxUndo(0);
    for (auto _ : state) {
        bench.PlaceOnFirstDigit(0);
        char key = '5';
        state.SetIterationTime(BenchEditor::Time([&] { bench.editor.KeyPress(key); }));
        platform::KeyCode del = platform::kKeyDelete;
        bench.editor.KeyDown(del, 0);
        bench.window->ClearRecords();
    }
    if (bench.editor.DataSize() != size) state.SkipWithError("the document changed size");
}

void BM_Memmove(benchmark::State& state)
{
    const auto size = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> data(size + 1, 0x5A);
    for (auto _ : state) {
        state.SetIterationTime(BenchEditor::Time([&] {
            std::memmove(data.data() + 1, data.data(), size);
            benchmark::ClobberMemory();
        }));
    }
}

constexpr int64_t kSmall = 1 << 10;
constexpr int64_t kLarge = int64_t{256} << 20;
constexpr int64_t kInsertSize = int64_t{64} << 20;

} // namespace

BENCHMARK(BM_TypeDigitOverwrite)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_PageDown)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_TypeDigitInsertAtStart)
    ->Arg(kInsertSize)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memmove)
    ->Arg(kInsertSize)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
