// A file of 1.5 GiB, read through pieces from the file held open, against one of 1 KiB.
//
//   Open/1024 and /1610612736: LoadFromFile. Goal: 1.5 GiB at most 2 x 1 KiB.
//   EndTypePageDown/...: Ctrl+End, one hex byte typed at the append position (insert mode), Page
//     Down, and the paint of the whole client area. Goal: at most 1.2 x.
//   DeleteAllUndo/...: select all, Delete, Undo. Goal: within 5 x.
//   SaveAfterMiddleEdit/1610612736: SaveToFile to a new file after one byte changed in the
//     middle, against CopyFile/1610612736, a copy in blocks of 128 KiB as cp makes it. Goal: at
//     most 1.5 x.
//   CountAbsent/1610612736: BitraFind's count of an absent 4-byte pattern over the held file,
//     and /268435456 over 256 MiB in memory, for the speed beside it (bytes processed).
//
// The 1.5 GiB file is sparse, zeros but for a few bytes, so that the figures are the editor's and
// not the disk's; the 1 KiB one random. Only the timed steps count (manual time): going back
// between iterations does not. The editor runs on the headless backend.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchEditor.h"
#include "editor/SearchOperations.h"
#include "editor/search/PatternText.h"
#include "platform/FileSystem.h"
#include "platform/RecordingCanvas.h"

namespace {

constexpr int64_t kSmall = 1 << 10;
constexpr int64_t kLarge = int64_t{1536} << 20;

// A file of size bytes in the temporary folder, made once per size and removed at exit.
std::string BenchFile(int64_t size)
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("bitra-large-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directory(path);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return path;
    }();
    const std::string name = (folder / (std::to_string(size) + ".bin")).string();
    if (!std::filesystem::exists(name)) {
        platform::File file = platform::File::CreateExclusive(name);
        file.SetSize(size);
        const uint8_t marks[] = {0x11, 0x22, 0x33};
        for (const int64_t at : {int64_t{0}, size / 2, size - 3}) {
            file.Seek(at);
            file.Write(marks, 3);
        }
        file.Close();
    }
    return name;
}

void PaintAll(BenchEditor& bench, platform::RecordingCanvas& canvas)
{
    canvas.ClearOps();
    bench.editor.Paint(canvas, bench.editor.ClientRect());
}

void BM_Open(benchmark::State& state)
{
    const std::string file = BenchFile(state.range(0));
    BenchEditor bench(file);
    for (auto _ : state) {
        state.SetIterationTime(BenchEditor::Time([&] { bench.editor.LoadFromFile(file); }));
        bench.window->ClearRecords();
    }
    if (bench.editor.DataSize() != state.range(0)) state.SkipWithError("not loaded whole");
}

void BM_EndTypePageDown(benchmark::State& state)
{
    BenchEditor bench(BenchFile(state.range(0)));
    platform::RecordingCanvas canvas;
    bench.window->SetFocus();
    bench.editor.SetInsertMode(true);
    for (auto _ : state) {
        platform::KeyCode end = platform::kKeyEnd, down = platform::kKeyNext;
        char high = '4', low = 'f';
        state.SetIterationTime(BenchEditor::Time([&] {
            bench.editor.KeyDown(end, platform::kShiftCtrl);
            bench.editor.KeyPress(high);
            bench.editor.KeyPress(low);
            bench.editor.KeyDown(down, 0);
            PaintAll(bench, canvas);
        }));
        while (bench.editor.CanUndo()) bench.editor.Undo();
        platform::KeyCode home = platform::kKeyHome;
        bench.editor.KeyDown(home, platform::kShiftCtrl);
        bench.window->ClearRecords();
    }
    if (bench.editor.DataSize() != state.range(0)) state.SkipWithError("the byte stayed");
}

void BM_DeleteAllUndo(benchmark::State& state)
{
    BenchEditor bench(BenchFile(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(BenchEditor::Time([&] {
            bench.editor.SelectAll();
            bench.editor.DeleteSelection();
            bench.editor.Undo();
        }));
        bench.editor.ClearUndo();
        bench.window->ClearRecords();
    }
    if (bench.editor.DataSize() != state.range(0)) state.SkipWithError("not undone");
}

// Saving to another file after one byte changed in the middle, the file removed after each.
void BM_SaveAfterMiddleEdit(benchmark::State& state)
{
    const std::string file = BenchFile(state.range(0));
    BenchEditor bench(file);
    const int32_t middle = bench.editor.DataSize() / 2 + 7;
    bench.editor.ChangeByte(0, 0x4F, middle, middle / bench.editor.BytesPerRow());
    const std::string saved = file + ".saved";
    for (auto _ : state) {
        state.SetIterationTime(BenchEditor::Time([&] { bench.editor.SaveToFile(saved, false); }));
        std::filesystem::remove(saved);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// What cp --sparse=never does: the file read and written in blocks of 128 KiB.
void BM_CopyFile(benchmark::State& state)
{
    const std::string file = BenchFile(state.range(0));
    const std::string copy = file + ".copy";
    std::vector<char> block(128 * 1024);
    for (auto _ : state) {
        state.SetIterationTime(BenchEditor::Time([&] {
            std::FILE* in = std::fopen(file.c_str(), "rb");
            std::FILE* out = std::fopen(copy.c_str(), "wb");
            std::setvbuf(in, nullptr, _IONBF, 0);
            std::setvbuf(out, nullptr, _IONBF, 0);
            for (size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;)
                std::fwrite(block.data(), 1, got, out);
            std::fclose(in);
            std::fclose(out);
        }));
        std::filesystem::remove(copy);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_CountAbsent(benchmark::State& state)
{
    const int64_t size = state.range(0);
    // The large one through the held file; the smaller one in memory.
    const auto bench = size == kLarge ? std::make_unique<BenchEditor>(BenchFile(size))
                                      : std::make_unique<BenchEditor>(static_cast<int32_t>(size));
    const editor::ByteSearch search(editor::HexPattern("DEADBEEF"));
    for (auto _ : state) {
        int32_t count = 0;
        state.SetIterationTime(
            BenchEditor::Time([&] { count = editor::CountMatchesIn(bench->editor, search); }));
        if (count != 0) state.SkipWithError("found an absent pattern");
    }
    state.SetBytesProcessed(state.iterations() * size);
}

} // namespace

BENCHMARK(BM_Open)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_EndTypePageDown)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_DeleteAllUndo)->Arg(kSmall)->Arg(kLarge)->UseManualTime();
BENCHMARK(BM_SaveAfterMiddleEdit)->Arg(kLarge)->UseManualTime()->Iterations(3);
BENCHMARK(BM_CopyFile)->Arg(kLarge)->UseManualTime()->Iterations(3);
BENCHMARK(BM_CountAbsent)->Arg(int64_t{256} << 20)->Arg(kLarge)->UseManualTime();

BENCHMARK_MAIN();
