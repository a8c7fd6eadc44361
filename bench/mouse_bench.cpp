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

#include <cstdint>

#include "BenchEditor.h"
#include "platform/RecordingCanvas.h"

namespace {

// A bench editor with the focus, which paints its whole client area into a recording canvas.
class PaintingEditor : public BenchEditor {
public:
    explicit PaintingEditor(int32_t size) : BenchEditor(size) { window->SetFocus(); }

    void Paint()
    {
        canvas.ClearOps();
        editor.Paint(canvas, editor.ClientRect());
    }

    platform::RecordingCanvas canvas;
};

void BM_RepaintAfterScrollRow(benchmark::State& state)
{
    PaintingEditor bench(static_cast<int32_t>(state.range(0)));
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
    PaintingEditor bench(static_cast<int32_t>(state.range(0)));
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
    PaintingEditor bench(static_cast<int32_t>(state.range(0)));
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
