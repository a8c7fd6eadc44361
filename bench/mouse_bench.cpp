// What scrolling and selecting cost, on a small and a large document.
//
//   RepaintAfterScrollRow/1024 and /268435456: one row of scroll-bar scrolling (the view moves a
//     row, the caret is placed or parked) and the paint of the whole client area that follows.
//     Goal: the 256 MiB figure at most 1.1 x the 1 KiB one.
//   AutoScrollTick/1024 and /268435456: one tick of the selecting timer with the pointer on the
//     partly visible last row (the view scrolls a row, the caret follows, the selection grows)
//     and the paint of the whole client area. The timer fires every 60 ms: a tick must cost far
//     less to keep that pace.
//   CtrlEndAndPaint/268435456: Ctrl+End from the first byte of 256 MiB to the last, and the paint
//     of the whole client area there.
//
// Only the action and its paint are timed (manual time); going back between iterations is not.
// The editor runs on the headless backend: the paint draws every cell into a recording canvas,
// which keeps the operations of one paint (cleared, untimed, after each).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/QzHMemoryStream.h"
#include "editor/QzHexEditorEx.h"
#include "platform/RecordingCanvas.h"
#include "platform/RecordingWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

// An editor of 800 x 600 pixels on a recording window with size bytes loaded, focused.
class BenchEditor {
public:
    explicit BenchEditor(int32_t size)
    {
        auto port = std::make_unique<platform::RecordingWindow>(editor);
        window = port.get();
        editor.CreateHandle(std::move(port), 0);
        editor.SetBounds({0, 0, 800, 600});
        TQzHMemoryStream stream;
        std::vector<uint8_t> chunk(1 << 20);
        for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<uint8_t>(i * 7);
        for (int32_t left = size; left > 0;) {
            const int32_t count = std::min<int32_t>(left, static_cast<int32_t>(chunk.size()));
            stream.Write(chunk.data(), count);
            left -= count;
        }
        editor.LoadFromStream(stream);
        window->SetFocus();
    }

    void Paint()
    {
        canvas.ClearOps();
        editor.Paint(canvas, editor.ClientRect());
    }

    // Seconds taken by fn.
    template <typename Fn>
    static double Time(Fn fn)
    {
        const Clock::time_point start = Clock::now();
        fn();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    TQzHexEditorEx editor;
    platform::RecordingWindow* window = nullptr; // owned by the editor
    platform::RecordingCanvas canvas;
};

void BM_RepaintAfterScrollRow(benchmark::State& state)
{
    BenchEditor bench(static_cast<int32_t>(state.range(0)));
    int64_t scrolled = 0;
    for (auto _ : state) {
        // Down and back up, so that the small document always has a row to scroll to.
        const auto code =
            scrolled++ % 2 == 0 ? platform::ScrollCode::LineDown : platform::ScrollCode::LineUp;
        state.SetIterationTime(BenchEditor::Time([&] {
            bench.editor.Scroll(platform::ScrollBarKind::Vertical, code, 0);
            bench.Paint();
        }));
        bench.window->ClearRecords();
    }
}

void BM_AutoScrollTick(benchmark::State& state)
{
    BenchEditor bench(static_cast<int32_t>(state.range(0)));
    const platform::Rect first = bench.editor.CellRect(2, 2);
    const platform::Point lastRow{first.left + 2, bench.editor.ClientHeight() - 2};
    auto press = [&] {
        bench.editor.SetTopRowClamped(2);
        bench.window->SetCursorClientPos({first.left + 2, first.top + 2});
        bench.window->SetShiftState(platform::kShiftLeftButton);
        bench.editor.MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton,
                               first.left + 2, first.top + 2);
        bench.window->SetCursorClientPos(lastRow);
    };
    press();
    for (auto _ : state) {
        // The small document runs out of rows: start the selection again at its top.
        if (bench.editor.TopRow() == bench.editor.MaxTopRow()) {
            state.PauseTiming();
            bench.editor.MouseUp(platform::MouseButton::Left, 0, lastRow.x, lastRow.y);
            press();
            state.ResumeTiming();
        }
        state.SetIterationTime(BenchEditor::Time([&] {
            bench.editor.Timer(platform::CellGrid::kSelectingTimerId);
            bench.Paint();
        }));
        bench.window->ClearRecords();
    }
    if (!bench.editor.HasSelection()) state.SkipWithError("the ticks selected nothing");
}

void BM_CtrlEndAndPaint(benchmark::State& state)
{
    BenchEditor bench(static_cast<int32_t>(state.range(0)));
    bench.window->SetShiftState(platform::kShiftCtrl);
    for (auto _ : state) {
        platform::KeyCode end = platform::kKeyEnd;
        state.SetIterationTime(BenchEditor::Time([&] {
            bench.editor.KeyDown(end, platform::kShiftCtrl);
            bench.Paint();
        }));
        platform::KeyCode home = platform::kKeyHome;
        bench.editor.KeyDown(home, platform::kShiftCtrl);
        bench.window->ClearRecords();
    }
    if (bench.editor.TopRow() != 2) state.SkipWithError("Ctrl+Home did not go back");
}

constexpr int64_t kSmall = 1 << 10;
constexpr int64_t kLarge = int64_t{256} << 20;

} // namespace

BENCHMARK(BM_RepaintAfterScrollRow)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_AutoScrollTick)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_CtrlEndAndPaint)->Arg(kLarge)->UseManualTime();

BENCHMARK_MAIN();
