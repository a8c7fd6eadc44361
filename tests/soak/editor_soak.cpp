// A seeded random soak of the editor at the speed of the code: keys, typing, the mouse, the wheel,
// the auto-scroll timer, the scroll bar, the clipboard between two editors, undo and redo, loads
// and saves, drawn at random and fed through the editor's input chain as the window procedure
// feeds it. Built with the sanitizers, so a read out of bounds or undefined arithmetic stops it
// at once. Now and then editor A loads a sparse file of kPagedFileSize bytes and a few more,
// which it reads through pieces from the file it holds.
//
// After every step the editor must hold together (selection and caret inside the data and the
// grid). Where a step's effect is determined, the bytes must equal an independent model of it:
// a hex digit typed in overwrite mode, Delete in insert mode, a paste from the other editor, a
// range cut, a save read back, a save of a document read from its file (over the file or under
// another name) and the file loaded again, an undo and its redo. Before each new document,
// undoing everything must give the bytes last loaded. A check of a large document
// compares windows of it, and now and then every byte (see Probe).
//
//   editor_soak [--seconds S | --events N] [--seed SEED]
// prints the seed, the number of events and of each kind of step; a failure prints the steps
// before it and the command that plays the same run again (the run depends only on the seed and
// the number of events).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/paged/PagedFile.h"
#include "platform/CellGrid.h"
#include "platform/FileSystem.h"
#include "platform/RecordingWindow.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/RecordingEditor.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::KeyCode;
using platform::ShiftState;

constexpr int32_t kStepsPerDocument = 120;
constexpr int32_t kLargestLoad = 3000;
constexpr size_t kStepsShownOnFailure = 40;
// One document in this many is a sparse file that editor A reads from the file.
constexpr int32_t kSparseFileOneIn = 15;
constexpr int32_t kPagedFileSize = TCustomQzHexEditor::kPagedFileSize;
constexpr int32_t kPageSize = editor::PagedFile::kPageSize;
// A check compares every byte of a document of up to kWholeCheckLimit bytes; of a larger one,
// windows of kProbeWindow bytes, and every byte in one check of kWholeCheckOneIn (see Probe).
constexpr int32_t kWholeCheckLimit = 1024 * 1024;
constexpr int32_t kProbeWindow = 4096;
constexpr int32_t kWholeCheckOneIn = 25;

class SoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const std::string& what)
{
    if (!holds) throw SoakFailure(what);
}

// The first 16 bytes in hex.
std::string Hex(std::span<const uint8_t> bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size() && i < 16; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
        text += hex;
    }
    return bytes.size() > 16 ? text + " ..." : text;
}

// The bytes actual, read from offset of a document or file of size bytes, are expected's.
void RequireChunk(std::span<const uint8_t> actual, std::span<const uint8_t> expected,
                  int64_t offset, int64_t size, const std::string& what)
{
    // memcmp: the build the test command runs is not optimised.
    if (std::memcmp(actual.data(), expected.data(), actual.size()) == 0) return;
    const size_t same = static_cast<size_t>(
        std::mismatch(actual.begin(), actual.end(), expected.begin()).first - actual.begin());
    throw SoakFailure(what + ": from byte " + std::to_string(offset + static_cast<int64_t>(same)) +
                      " of " + std::to_string(size) + ":" + Hex(actual.subspan(same)) +
                      ", expected" + Hex(expected.subspan(same)));
}

// One editor on a recording window, driven as its window procedure would drive it.
struct SoakEditor {
    SoakEditor() : window(OpenRecordingWindow(editor)) { editor.SetOleDragDrop(false); }

    bool Key(KeyCode key, ShiftState shift)
    {
        window->SetShiftState(shift);
        editor.KeyDown(key, shift);
        window->SetShiftState(0);
        return key == 0;
    }

    void Type(char c) { editor.KeyPress(c); }

    // Data into a buffer that is reused: on some machines the page faults of 64 MiB of fresh
    // memory cost ten times the reading.
    void ReadAll(Bytes& into) const
    {
        into.resize(static_cast<size_t>(editor.DataSize()));
        editor.ReadBytes(into.data(), 0, editor.DataSize());
    }

    Bytes BytesAt(int32_t offset, int32_t count) const
    {
        Bytes bytes(static_cast<size_t>(count));
        editor.ReadBytes(bytes.data(), offset, count);
        return bytes;
    }

    TQzHexEditorEx editor;
    platform::RecordingWindow* window;
};

// What a check keeps of an editor's bytes before a step, to compare with them after it. Up to
// kWholeCheckLimit bytes it keeps them all. Reading and comparing 64 MiB after every step would
// leave time for few steps, so of a larger document it keeps both ends, the bytes around the step
// and around two other places (often a page boundary of the file), and only in one check of
// kWholeCheckOneIn all of them; the end of each document, its loads and its saves compare
// everything.
struct Probe {
    int32_t size = 0;
    // From an offset, the bytes there.
    std::vector<std::pair<int32_t, Bytes>> windows;
    // Every byte instead, in a buffer of the soak's that the next probe of every byte reuses.
    std::optional<std::span<const uint8_t>> whole;
};

class Soak {
public:
    explicit Soak(uint64_t seed) : random_(seed) {}

    ~Soak()
    {
        std::error_code ignored;
        for (const std::filesystem::path& file : {scratch_, sparseFile_, otherLargeFile_}) {
            std::filesystem::remove(file, ignored);
            std::filesystem::remove(file.string() + ".bak", ignored);
        }
    }

    void Run(int64_t events, double seconds)
    {
        const auto start = std::chrono::steady_clock::now();
        for (event_ = 0; events < 0 || event_ < events; ++event_) {
            // Checked at every event: a step on a sparse file may take a good part of a second.
            if (events < 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
                    seconds)
                break;
            if (event_ % kStepsPerDocument == 0) NewDocument();
            Step();
            CheckWholeness(a_);
            CheckWholeness(b_);
        }
    }

    int64_t Events() const { return event_; }

    void PrintRecentSteps() const
    {
        for (const std::string& step : recent_) std::fprintf(stderr, "  %s\n", step.c_str());
    }

    void PrintCounts() const
    {
        std::printf("soak: steps:");
        for (size_t i = 0; i < std::size(kSteps); ++i)
            std::printf("%s %s %lld", i == 0 ? "" : ",", kSteps[i].name,
                        static_cast<long long>(stepCounts_[i]));
        std::printf(
            "\nsoak: documents %lld, of them sparse files %lld with %lld steps; saves of a "
            "document read from its file: over it %lld, under another name %lld; checks "
            "of every byte of a large document's step %lld\n",
            static_cast<long long>(documents_), static_cast<long long>(sparseFiles_),
            static_cast<long long>(sparseSteps_), static_cast<long long>(savesOverReadFile_),
            static_cast<long long>(savesAsOfReadFile_), static_cast<long long>(wholeLargeChecks_));
    }

private:
    struct StepKind {
        const char* name;
        int32_t weight;
        void (Soak::*run)();
    };

    int32_t Pick(int32_t below)
    {
        return static_cast<int32_t>(random_() % static_cast<uint64_t>(below));
    }
    bool Chance(int32_t percent) { return Pick(100) < percent; }

    void Note(std::string step)
    {
        recent_.push_back("event " + std::to_string(event_) + ": " + std::move(step));
        if (recent_.size() > kStepsShownOnFailure) recent_.pop_front();
    }

    Bytes RandomBytes(int32_t size)
    {
        Bytes bytes(static_cast<size_t>(size));
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random_());
        return bytes;
    }

    // An offset a little before a page boundary of a document of size bytes (more than a page),
    // so that a window of count bytes from it crosses the boundary.
    int32_t NearPageBoundary(int32_t size, int32_t count)
    {
        const int32_t boundary = (1 + Pick((size - 1) / kPageSize)) * kPageSize;
        return boundary - 1 - Pick(std::max(count - 1, 1));
    }

    // around: the offsets where the step changes the bytes.
    Probe TakeProbe(const SoakEditor& soak, std::initializer_list<int32_t> around)
    {
        Probe probe;
        probe.size = soak.editor.DataSize();
        if (probe.size <= kWholeCheckLimit || Pick(kWholeCheckOneIn) == 0) {
            if (probe.size > kWholeCheckLimit) ++wholeLargeChecks_;
            soak.ReadAll(wholeProbe_);
            probe.whole = wholeProbe_;
            return probe;
        }
        std::vector<int32_t> starts = {
            0, probe.size - kProbeWindow, NearPageBoundary(probe.size, kProbeWindow),
            Chance(50) ? NearPageBoundary(probe.size, kProbeWindow) : Pick(probe.size)};
        for (const int32_t offset : around) starts.push_back(offset - kProbeWindow / 2);
        for (const int32_t start : starts) {
            const int32_t at = std::clamp(start, 0, probe.size - kProbeWindow);
            probe.windows.emplace_back(at, soak.BytesAt(at, kProbeWindow));
        }
        return probe;
    }

    // The bytes after a step that replaced removed bytes at offset of those the probe saw by
    // inserted ones: the size, the inserted bytes, and the bytes of each window, in place before
    // offset and moved by the step's growth behind it.
    void RequireEdit(const SoakEditor& soak, const Probe& before, int32_t offset, int32_t removed,
                     const Bytes& inserted, const std::string& what)
    {
        const int32_t growth = static_cast<int32_t>(inserted.size()) - removed;
        Require(soak.editor.DataSize() == before.size + growth,
                what + ": " + std::to_string(soak.editor.DataSize()) + " bytes, expected " +
                    std::to_string(before.size + growth));
        RequireBytesAt(soak, offset, inserted, what);
        const auto requireWindow = [&](int32_t start, std::span<const uint8_t> window) {
            const int32_t end = start + static_cast<int32_t>(window.size());
            const int32_t headEnd = std::min(end, offset);
            if (start < headEnd) RequireBytesAt(soak, start, window.first(headEnd - start), what);
            const int32_t tailStart = std::max(start, offset + removed);
            if (tailStart < end)
                RequireBytesAt(soak, tailStart + growth, window.subspan(tailStart - start), what);
        };
        if (before.whole) requireWindow(0, *before.whole);
        for (const auto& [start, bytes] : before.windows) requireWindow(start, bytes);
    }

    // The bytes of soak from offset are expected's, read a chunk at a time into a buffer that is
    // reused: 64 MiB read into fresh memory cost more in page faults than in reading.
    void RequireBytesAt(const SoakEditor& soak, int32_t offset, std::span<const uint8_t> expected,
                        const std::string& what)
    {
        for (size_t done = 0; done < expected.size(); done += chunk_.size()) {
            const size_t count = std::min(chunk_.size(), expected.size() - done);
            soak.editor.ReadBytes(chunk_.data(), offset + static_cast<int32_t>(done),
                                  static_cast<int32_t>(count));
            RequireChunk(std::span(chunk_.data(), count), expected.subspan(done, count),
                         offset + static_cast<int64_t>(done), soak.editor.DataSize(), what);
        }
    }

    // The editor's bytes are expected's.
    void RequireData(const SoakEditor& soak, std::span<const uint8_t> expected,
                     const std::string& what)
    {
        const int32_t size = soak.editor.DataSize();
        // One byte more than Hex shows tells it to add its ellipsis.
        Require(size == static_cast<int32_t>(expected.size()),
                what + ": " + std::to_string(size) + " bytes" +
                    (size > 0 ? Hex(soak.BytesAt(0, std::min(size, 17))) : "") + ", expected " +
                    std::to_string(expected.size()) + Hex(expected));
        RequireBytesAt(soak, 0, expected, what);
    }

    // The file holds expected, read a chunk at a time like the editors.
    void RequireFileBytes(const std::string& name, std::span<const uint8_t> expected,
                          const std::string& what)
    {
        platform::File file = platform::File::OpenForRead(name);
        const int64_t size = file.IsOpen() ? file.Size() : -1;
        Require(size == static_cast<int64_t>(expected.size()),
                what + ": the file holds " + std::to_string(size) + " bytes, expected " +
                    std::to_string(expected.size()));
        for (size_t done = 0; done < expected.size(); done += chunk_.size()) {
            const size_t count = std::min(chunk_.size(), expected.size() - done);
            Require(file.Read(chunk_.data(), static_cast<int32_t>(count)) ==
                        static_cast<int32_t>(count),
                    what + ": reading the file: " + platform::LastSystemErrorText());
            RequireChunk(std::span(chunk_.data(), count), expected.subspan(done, count),
                         static_cast<int64_t>(done), size, what);
        }
    }

    // An undo and its redo give the bytes back (the history keeps one redo step, and none for a
    // group of steps); undoing everything gives the bytes last loaded.
    void CheckHistory(SoakEditor& soak, const Bytes& loaded, const char* name)
    {
        if (soak.editor.CanUndo()) {
            const Probe now = TakeProbe(soak, {soak.editor.CaretOffset()});
            soak.editor.Undo();
            if (soak.editor.CanRedo()) {
                soak.editor.Redo();
                RequireEdit(soak, now, 0, 0, {}, std::string(name) + ": an undo and its redo");
            }
        }
        int32_t undone = 0;
        while (soak.editor.CanUndo()) {
            soak.editor.Undo();
            Require(++undone <= 4 * kStepsPerDocument, std::string(name) + ": undo never ends");
        }
        RequireData(soak, loaded, std::string(name) + ": everything undone");
    }

    void NewDocument()
    {
        if (event_ > 0) {
            CheckHistory(a_, loadedA_, "editor A");
            CheckHistory(b_, loadedB_, "editor B");
        }
        ForgetTestRecords();
        ++documents_;
        if (Pick(kSparseFileOneIn) == 0) {
            // The default bound of the history, 1 MiB, would drop the oldest steps of a document
            // whose selections may hold megabytes, and undoing everything would not reach the
            // bytes loaded. Steps of more than 1 MiB keep pieces, so the history of a document's
            // steps stays below kStepsPerDocument MiB.
            a_.editor.SetMaxUndo(kStepsPerDocument * 1024 * 1024);
            LoadSparseFile();
        } else {
            a_.editor.SetMaxUndo(defaultMaxUndo_);
            // Assigned, not replaced: the model keeps the memory of a sparse file's 64 MiB,
            // which fresh memory would cost in page faults.
            const Bytes bytes = RandomBytes(Chance(10) ? 0 : Pick(kLargestLoad));
            loadedA_.assign(bytes.begin(), bytes.end());
            LoadBytes(a_.editor, loadedA_);
        }
        loadedB_ = RandomBytes(Pick(64));
        LoadBytes(b_.editor, loadedB_);
        a_.editor.SetInsertMode(Chance(50));
        b_.editor.SetInsertMode(true);
        Note("load " + std::to_string(loadedA_.size()) + " bytes into A" +
             (a_.editor.ReadsFromFile() ? " from a sparse file, " : ", ") +
             std::to_string(loadedB_.size()) + " into B");
    }

    // A file of kPagedFileSize bytes and a few more, zeros but for runs of random bytes at both
    // ends, across page boundaries and anywhere: A reads it from the file, held open, and the
    // model holds all its bytes.
    void LoadSparseFile()
    {
        ++sparseFiles_;
        // The file A holds is let go before it is made again.
        a_.editor.NewDocument("");
        const int32_t size = kPagedFileSize + Pick(4097);
        Note("a sparse file of " + std::to_string(size) + " bytes");
        loadedA_.assign(static_cast<size_t>(size), 0);
        const std::string name = sparseFile_.string();
        platform::File file = platform::File::CreateExclusive(name);
        Require(file.IsOpen() && file.SetSize(size),
                "a sparse file " + name + ": " + platform::LastSystemErrorText());
        const int32_t runs = 4 + Pick(5);
        for (int32_t i = 0; i < runs; ++i) {
            const int32_t length = 2 + Pick(15);
            // At the start, at the end, across a page boundary, anywhere.
            const int32_t at = i % 4 == 0   ? Pick(64)
                               : i % 4 == 1 ? size - length - Pick(64)
                               : i % 4 == 2
                                   ? std::min(NearPageBoundary(size, length), size - length)
                                   : Pick(size - length + 1);
            const Bytes run = RandomBytes(length);
            Require(file.Seek(at) && file.Write(run.data(), length) == length,
                    "writing the sparse file: " + platform::LastSystemErrorText());
            std::copy(run.begin(), run.end(), loadedA_.begin() + at);
        }
        Require(file.Close(), "closing the sparse file: " + platform::LastSystemErrorText());
        a_.editor.LoadFromFile(name);
        Require(a_.editor.ReadsFromFile(),
                "a file of " + std::to_string(size) + " bytes is read into memory");
        RequireData(a_, loadedA_, "a sparse file loaded");
    }

    // The recording windows log every invalidation and caret call, and the headless clipboard
    // keeps every data object made; a long run would otherwise grow by them without end.
    void ForgetTestRecords()
    {
        a_.window->ClearRecords();
        b_.window->ClearRecords();
        platform::headless::ResetClipboard();
        platform::headless::ResetDataObjects();
    }

    void CheckWholeness(SoakEditor& soak)
    {
        const TQzHexEditorEx& editor = soak.editor;
        const int32_t size = editor.DataSize();
        Require(size >= 0, "negative data size");
        if (editor.HasSelection()) {
            Require(editor.Selection().Start() >= 0 &&
                        editor.Selection().Start() <= editor.Selection().End() &&
                        editor.Selection().End() < size,
                    "selection " + std::to_string(editor.Selection().Start()) + ".." +
                        std::to_string(editor.Selection().End()) + " outside " +
                        std::to_string(size) + " bytes");
        }
        Require(editor.Col() >= 0 && editor.Col() < editor.ColCount() && editor.Row() >= 0 &&
                    editor.Row() < editor.RowCount(),
                "caret off the grid");
    }

    void Step()
    {
        static_assert(
            [] {
                int32_t sum = 0;
                for (const StepKind& kind : kSteps) sum += kind.weight;
                return sum;
            }() == 100,
            "the steps' weights are percentages");
        int32_t kind = Pick(100);
        for (size_t i = 0; i < std::size(kSteps); ++i) {
            const StepKind& step = kSteps[i];
            if (kind < step.weight) {
                ++stepCounts_[i];
                if (a_.editor.ReadsFromFile()) ++sparseSteps_;
                std::invoke(step.run, this);
                return;
            }
            kind -= step.weight;
        }
    }

    ShiftState RandomShift()
    {
        static constexpr ShiftState kShifts[] = {0,
                                                 0,
                                                 0,
                                                 platform::kShiftShift,
                                                 platform::kShiftCtrl,
                                                 platform::kShiftShift | platform::kShiftCtrl};
        return kShifts[Pick(std::size(kShifts))];
    }

    void NavigationKey()
    {
        static constexpr KeyCode kKeys[] = {
            platform::kKeyLeft, platform::kKeyRight, platform::kKeyUp,    platform::kKeyDown,
            platform::kKeyHome, platform::kKeyEnd,   platform::kKeyPrior, platform::kKeyNext,
            platform::kKeyTab,  platform::kKeyShift, platform::kKeyInsert};
        const KeyCode key = kKeys[Pick(std::size(kKeys))];
        const ShiftState shift = RandomShift();
        Note("key " + std::to_string(key) + " shift " + std::to_string(shift));
        a_.Key(key, shift);
    }

    // The thumb released anywhere, on a sparse file often just before a page boundary, then
    // mostly a click: the keys and the typing reach the middle of a large document.
    void ScrollBarAndClick()
    {
        TQzHexEditorEx& editor = a_.editor;
        const std::optional<platform::ScrollBarState> bar =
            a_.window->ScrollBar(platform::ScrollBarKind::Vertical);
        const int32_t last = bar ? std::max(bar->maximum, 0) : 0;
        int32_t position = Pick(last + 1);
        if (editor.DataSize() > 2 * kPageSize && Chance(50))
            position = std::clamp(
                NearPageBoundary(editor.DataSize(), 1) / editor.BytesPerRow() - Pick(20), 0, last);
        const platform::Point at = RandomPoint();
        const bool click = Chance(80);
        Note("scroll bar thumb to " + std::to_string(position) +
             (click ? ", click at " + std::to_string(at.x) + "," + std::to_string(at.y) : ""));
        editor.Scroll(platform::ScrollBarKind::Vertical, platform::ScrollCode::ThumbPosition,
                      position);
        editor.Scroll(platform::ScrollBarKind::Vertical, platform::ScrollCode::EndScroll, 0);
        if (!click) return;
        a_.window->SetCursorClientPos(at);
        a_.window->SetShiftState(platform::kShiftLeftButton);
        editor.MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton, at.x, at.y);
        a_.window->SetShiftState(0);
        editor.MouseUp(platform::MouseButton::Left, 0, at.x, at.y);
    }

    // Overwrite mode on a digit cell of a byte: that byte's nibble becomes the digit.
    void TypeHexDigit()
    {
        static constexpr char kDigits[] = "0123456789abcdefABCDEF";
        const char digit = kDigits[Pick(sizeof kDigits - 1)];
        TQzHexEditorEx& editor = a_.editor;
        const int32_t col = editor.Col();
        const editor::CellOffset at = editor.OffsetAtCell(col, editor.Row());
        const bool determined = !editor.InsertMode() && !editor.Layout().IsCharPaneColumn(col) &&
                                at.offset < editor.DataSize() && !editor.SwapNibbles();
        const Probe before = determined ? TakeProbe(a_, {at.offset}) : Probe();
        const uint8_t byte = determined ? a_.BytesAt(at.offset, 1).front() : 0;
        Note(std::string("type hex ") + digit + (determined ? " (checked)" : ""));
        a_.Type(digit);
        if (!determined) return;
        const int value = std::stoi(std::string(1, digit), nullptr, 16);
        const bool high = editor.CellAtOffset(at.offset, false).col == col;
        const uint8_t typed =
            static_cast<uint8_t>(high ? (byte & 0x0F) | value << 4 : (byte & 0xF0) | value);
        RequireEdit(a_, before, at.offset, 1, {typed}, "a hex digit typed in overwrite mode");
    }

    void TypeCharacter()
    {
        const char c = static_cast<char>(Pick(256));
        Note("type char " + std::to_string(static_cast<uint8_t>(c)));
        a_.Type(c);
    }

    // Delete in insert mode without a selection removes the byte under the caret.
    void DeleteOrBackspace()
    {
        TQzHexEditorEx& editor = a_.editor;
        const bool backspace = Chance(40);
        const ShiftState shift = Chance(70) ? 0 : RandomShift();
        const int32_t caret = editor.CaretOffset();
        const bool determined = !backspace && shift == 0 && editor.InsertMode() &&
                                !editor.HasSelection() && caret < editor.DataSize();
        const Probe before = determined ? TakeProbe(a_, {caret}) : Probe();
        Note(std::string(backspace ? "backspace" : "delete") + " shift " + std::to_string(shift) +
             (determined ? " (checked)" : ""));
        a_.Key(backspace ? platform::kKeyBack : platform::kKeyDelete, shift);
        if (!determined) return;
        RequireEdit(a_, before, caret, 1, {}, "Delete in insert mode");
    }

    platform::Point RandomPoint()
    {
        // Mostly over the cells, sometimes anywhere in the client area or just outside it.
        return {Pick(860) - 30, Pick(660) - 30};
    }

    void Mouse()
    {
        TQzHexEditorEx& editor = a_.editor;
        platform::RecordingWindow& window = *a_.window;
        const platform::Point from = RandomPoint();
        const platform::ShiftState extra = Chance(20) ? platform::kShiftShift : 0;
        const int32_t moves = Pick(4);
        const int32_t ticks = Pick(3);
        Note("mouse press at " + std::to_string(from.x) + "," + std::to_string(from.y) + ", " +
             std::to_string(moves) + " moves, " + std::to_string(ticks) + " ticks");
        window.SetCursorClientPos(from);
        window.SetShiftState(platform::kShiftLeftButton | extra);
        editor.MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton | extra, from.x,
                         from.y);
        platform::Point at = from;
        for (int32_t i = 0; i < moves; ++i) {
            at = RandomPoint();
            window.SetCursorClientPos(at);
            editor.MouseMove(platform::kShiftLeftButton, at.x, at.y);
        }
        for (int32_t i = 0; i < ticks; ++i) editor.Timer(platform::CellGrid::kSelectingTimerId);
        window.SetShiftState(0);
        editor.MouseUp(platform::MouseButton::Left, 0, at.x, at.y);
    }

    void Wheel()
    {
        static constexpr ShiftState kShifts[] = {0, platform::kShiftCtrl, platform::kShiftAlt,
                                                 platform::kShiftShift};
        const ShiftState shift = kShifts[Pick(std::size(kShifts))];
        const int32_t notches = Pick(5) - 2;
        Note("wheel " + std::to_string(notches) + " shift " + std::to_string(shift));
        a_.window->SetShiftState(shift);
        a_.editor.MouseWheel(shift, notches * platform::kWheelDelta, RandomPoint());
        a_.window->SetShiftState(0);
        // The font may have grown without bound: back to its size now and then.
        if (Chance(10)) {
            platform::Font font = a_.editor.Font();
            font.size = 11;
            a_.editor.SetFont(font);
        }
    }

    // Ctrl+C in A, Ctrl+V in B at its caret, in insert mode without a selection: B gets A's
    // selected bytes there. A's selection, or the clipboard after A cut everything, may hold a
    // large document's megabytes: B takes them in while it is small, sometimes; otherwise A
    // selects a few bytes first, or B pastes nothing, so that B does not grow by megabytes at
    // every paste.
    void CopyAndPaste()
    {
        TQzHexEditorEx& source = a_.editor;
        TQzHexEditorEx& target = b_.editor;
        const bool bLarge = target.DataSize() > kWholeCheckLimit;
        const bool tooLarge = source.HasSelection() &&
                              source.Selection().Length() > kWholeCheckLimit &&
                              (bLarge || !Chance(10));
        if ((!source.HasSelection() || tooLarge) && source.DataSize() > 0) {
            const int32_t first = Pick(source.DataSize());
            source.SelectRange(first, std::min(source.DataSize() - 1, first + Pick(40)));
        }
        const bool copied = source.HasSelection();
        if (!copied && bLarge) {
            Note("nothing to copy from A, B is large: no paste");
            return;
        }
        Bytes selected;
        if (copied) {
            selected.resize(static_cast<size_t>(source.Selection().Length()));
            source.ReadBytes(selected.data(), source.Selection().Start(),
                             source.Selection().Length());
        }
        Note("copy " + std::to_string(selected.size()) + " bytes from A, paste into B");
        a_.Key('C', platform::kShiftCtrl);
        target.CancelSelection(false);
        // The caret's own cell, which may be the append position.
        const int32_t at =
            std::min(target.OffsetAtCell(target.Col(), target.Row()).offset, target.DataSize());
        const Probe before = copied ? TakeProbe(b_, {at}) : Probe();
        b_.Key('V', platform::kShiftCtrl);
        if (!copied) return;
        RequireEdit(b_, before, at, 0, selected, "a paste from the other editor");
    }

    // Ctrl+Z, Ctrl+Shift+Z or the calls themselves; an undo followed at once by its redo gives
    // the bytes back (a group of steps has no redo).
    void UndoOrRedo()
    {
        const int32_t what = Pick(10);
        const bool byKey = Chance(50);
        TQzHexEditorEx& editor = a_.editor;
        auto undo = [&] { byKey ? void(a_.Key('Z', platform::kShiftCtrl)) : editor.Undo(); };
        auto redo = [&] {
            byKey ? void(a_.Key('Z', platform::kShiftCtrl | platform::kShiftShift)) : editor.Redo();
        };
        if (what < 3 && editor.CanUndo()) {
            const Probe before = TakeProbe(a_, {editor.CaretOffset()});
            Note(std::string("undo and its redo") + (byKey ? " by key" : ""));
            undo();
            if (!editor.CanRedo()) return;
            redo();
            RequireEdit(a_, before, 0, 0, {}, "an undo and its redo");
        } else {
            Note(std::string(what < 8 ? "undo" : "redo") + (byKey ? " by key" : ""));
            what < 8 ? undo() : redo();
        }
    }

    void Bookmark()
    {
        const KeyCode digit = static_cast<KeyCode>('0' + Pick(10));
        const bool set = Chance(50);
        Note(std::string(set ? "set" : "go to") + " bookmark " + static_cast<char>(digit));
        a_.Key(digit, set ? platform::kShiftCtrl | platform::kShiftShift : platform::kShiftCtrl);
    }

    void SwitchMode()
    {
        Note("Insert key");
        a_.Key(platform::kKeyInsert, 0);
    }

    // Ctrl+A, Ctrl+X. A large document mostly cuts a range of up to 2 MiB instead, whose effect
    // is determined: a cut of 64 MiB costs the soak most of a second, in its copy to the
    // clipboard, the paste of it into B that may follow and the undo of both.
    void SelectAllAndCut()
    {
        TQzHexEditorEx& editor = a_.editor;
        const int32_t size = editor.DataSize();
        if (size > kWholeCheckLimit && !Chance(10)) {
            const int32_t length = 1 + (Chance(50) ? Pick(2 * kWholeCheckLimit) : Pick(64));
            const int32_t first = std::clamp(
                Chance(50) ? NearPageBoundary(size, length) : Pick(size), 0, size - length);
            Note("select " + std::to_string(length) + " bytes from " + std::to_string(first) +
                 ", Ctrl+X");
            const Probe before = TakeProbe(a_, {first, first + length});
            editor.SelectRange(first, first + length - 1);
            a_.Key('X', platform::kShiftCtrl);
            RequireEdit(a_, before, first, length, {}, "a range cut");
            return;
        }
        Note("Ctrl+A, Ctrl+X");
        a_.Key('A', platform::kShiftCtrl);
        a_.Key('X', platform::kShiftCtrl);
        RequireData(a_, {}, "everything cut");
    }

    // A save read back by another editor gives the same bytes; one of a large document is read
    // back from the file itself. A document that reads a file is also saved over that file, or
    // under the other name of two, which it then reads.
    void SaveAndReadBack()
    {
        if (a_.editor.ReadsFromFile()) {
            const int32_t what = Pick(10);
            const std::string own = a_.editor.FileName();
            if (what < 5) {
                SaveReadDocument(what < 3                      ? own
                                 : own == sparseFile_.string() ? otherLargeFile_.string()
                                                               : sparseFile_.string());
                return;
            }
        }
        Note("save A and read it back");
        const std::string file = scratch_.string();
        a_.editor.SaveToFile(file, false);
        a_.ReadAll(savedBytes_);
        if (a_.editor.DataSize() > kWholeCheckLimit) {
            // Another editor would read megabytes below kPagedFileSize into fresh memory, whose
            // page faults cost half a second.
            RequireFileBytes(file, savedBytes_, "a save read back from the file");
            return;
        }
        SoakEditor reader;
        reader.editor.LoadFromFile(file);
        RequireData(reader, savedBytes_, "a save read back");
    }

    // The file a document reads is always its own.
    void RequireReadsOwnFile(const std::string& what)
    {
        const editor::PagedFile* held = a_.editor.Document().HeldFile();
        Require(held != nullptr && held->Name() == a_.editor.FileName(),
                what + ": A reads " + (held != nullptr ? held->Name() : "no file") +
                    ", its file is " + a_.editor.FileName());
    }

    // Saved over the file it reads or under another name, a document keeps its bytes and reads
    // them from the saved file, with no history; the file holds them. Saved over its file, a
    // changed document leaves what the file held in a backup. Loaded again, the file gives the
    // same bytes, writable, and is read from the file again unless a cut made it smaller than
    // kPagedFileSize.
    void SaveReadDocument(const std::string& file)
    {
        RequireReadsOwnFile("before a save");
        const bool over = file == a_.editor.FileName();
        ++(over ? savesOverReadFile_ : savesAsOfReadFile_);
        const std::string backup = file + ".bak";
        const bool modified = a_.editor.Modified();
        Note(std::string(over ? "save A over the file it reads" : "save A under another name") +
             (modified ? ", changed" : ""));
        std::error_code ignored;
        std::filesystem::remove(backup, ignored);
        a_.ReadAll(savedBytes_);
        a_.editor.SaveToFile(file, true);
        RequireReadsOwnFile("after a save");
        Require(a_.editor.FileName() == file, "after a save: A's file is " + a_.editor.FileName());
        Require(!a_.editor.Modified() && !a_.editor.CanUndo(),
                "after a save: still modified, or a history");
        RequireData(a_, savedBytes_, "the document after a save");
        RequireFileBytes(file, savedBytes_, "the file after a save");
        if (over && modified)
            RequireFileBytes(backup, loadedA_, "the backup of the file");
        else
            Require(!std::filesystem::exists(backup), "a backup where none was due");
        std::swap(loadedA_, savedBytes_);
        if (!Chance(30)) return;
        Note("load the file A reads again");
        a_.editor.LoadFromFile(file);
        if (loadedA_.size() >= static_cast<size_t>(kPagedFileSize))
            RequireReadsOwnFile("loaded again");
        else
            Require(!a_.editor.ReadsFromFile(), "a file below the paged size, read from the file");
        Require(!a_.editor.FileReadOnly(), "the file A reads, loaded again, is read-only");
        RequireData(a_, loadedA_, "the file A reads, loaded again");
    }

    static constexpr StepKind kSteps[] = {
        {"navigation", 23, &Soak::NavigationKey},
        {"scroll bar", 2, &Soak::ScrollBarAndClick},
        {"hex digit", 20, &Soak::TypeHexDigit},
        {"character", 7, &Soak::TypeCharacter},
        {"delete", 8, &Soak::DeleteOrBackspace},
        {"mouse", 10, &Soak::Mouse},
        {"wheel", 5, &Soak::Wheel},
        {"copy and paste", 8, &Soak::CopyAndPaste},
        {"undo", 7, &Soak::UndoOrRedo},
        {"bookmark", 3, &Soak::Bookmark},
        {"mode", 3, &Soak::SwitchMode},
        {"cut", 2, &Soak::SelectAllAndCut},
        {"save", 2, &Soak::SaveAndReadBack},
    };

    std::mt19937_64 random_;
    int64_t event_ = 0;
    SoakEditor a_;
    SoakEditor b_;
    const int32_t defaultMaxUndo_ = a_.editor.MaxUndo();
    Bytes loadedA_;
    Bytes loadedB_;
    std::deque<std::string> recent_;
    std::array<int64_t, std::size(kSteps)> stepCounts_{};
    // The buffers whole comparisons read through, and the reused buffers of large copies.
    Bytes chunk_ = Bytes(1024 * 1024);
    Bytes wholeProbe_;
    Bytes savedBytes_;
    int64_t documents_ = 0;
    int64_t sparseFiles_ = 0;
    int64_t sparseSteps_ = 0;
    int64_t savesOverReadFile_ = 0;
    int64_t savesAsOfReadFile_ = 0;
    int64_t wholeLargeChecks_ = 0;
    const std::string scratchStem_ = (std::filesystem::temp_directory_path() /
                                      ("bitra-soak-" + std::to_string(std::random_device{}())))
                                         .string();
    const std::filesystem::path scratch_ = scratchStem_ + ".bin";
    // The files a large document is read from: the sparse file, and the other name A saves it
    // under.
    const std::filesystem::path sparseFile_ = scratchStem_ + "-large.bin";
    const std::filesystem::path otherLargeFile_ = scratchStem_ + "-large-saved.bin";
};

} // namespace

int main(int argc, char** argv)
{
    int64_t events = -1;
    double seconds = 10;
    uint64_t seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--events")
            events = std::stoll(argv[i + 1]);
        else if (option == "--seconds")
            seconds = std::stod(argv[i + 1]);
        else if (option == "--seed")
            seed = std::stoull(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: editor_soak [--seconds S | --events N] [--seed SEED]\n");
            return 2;
        }
    }
    std::printf("soak: seed %llu\n", static_cast<unsigned long long>(seed));
    Soak soak(seed);
    try {
        soak.Run(events, seconds);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "soak: FAILED at event %lld: %s\nthe steps before it:\n",
                     static_cast<long long>(soak.Events()), failure.what());
        soak.PrintRecentSteps();
        std::fprintf(stderr, "again: editor_soak --events %lld --seed %llu\n",
                     static_cast<long long>(soak.Events() + 1),
                     static_cast<unsigned long long>(seed));
        return 1;
    }
    std::printf("soak: %lld events, no failure\n", static_cast<long long>(soak.Events()));
    soak.PrintCounts();
    return 0;
}
