// A seeded random soak of the editor at the speed of the code: keys, typing, the mouse, the wheel,
// the auto-scroll timer, the clipboard between two editors, undo and redo, loads and saves, drawn
// at random and fed through the editor's input chain as the window procedure feeds it. Built with
// the sanitizers, so a read out of bounds or undefined arithmetic stops it at once.
//
// After every step the editor must hold together (selection and caret inside the data and the
// grid). Where a step's effect is determined, the bytes must equal an independent model of it:
// a hex digit typed in overwrite mode, Delete in insert mode, a paste from the other editor, a
// save read back, an undo and its redo. Before each new document, undoing everything must give
// the bytes last loaded.
//
//   editor_soak [--seconds S | --events N] [--seed SEED]
// prints the seed and the number of events; a failure prints the steps before it and the command
// that plays the same run again (the run depends only on the seed and the number of events).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "platform/CellGrid.h"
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

class SoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const std::string& what)
{
    if (!holds) throw SoakFailure(what);
}

std::string Describe(const Bytes& bytes)
{
    std::string text = std::to_string(bytes.size()) + " bytes:";
    for (size_t i = 0; i < bytes.size() && i < 24; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
        text += hex;
    }
    return bytes.size() > 24 ? text + " ..." : text;
}

void RequireBytes(const Bytes& actual, const Bytes& expected, const std::string& what)
{
    if (actual != expected)
        throw SoakFailure(what + ": " + Describe(actual) + ", expected " + Describe(expected));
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

    Bytes Data() const { return EditorBytes(editor); }

    TQzHexEditorEx editor;
    platform::RecordingWindow* window;
};

class Soak {
public:
    explicit Soak(uint64_t seed) : random_(seed) {}

    void Run(int64_t events, double seconds)
    {
        const auto start = std::chrono::steady_clock::now();
        for (event_ = 0; events < 0 || event_ < events; ++event_) {
            if (events < 0 && event_ % 256 == 0 &&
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

private:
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

    // An undo and its redo give the bytes back (the history keeps one redo step, and none for a
    // group of steps); undoing everything gives the bytes last loaded.
    void CheckHistory(SoakEditor& soak, const Bytes& loaded, const char* name)
    {
        if (soak.editor.CanUndo()) {
            const Bytes now = soak.Data();
            soak.editor.Undo();
            if (soak.editor.CanRedo()) {
                soak.editor.Redo();
                RequireBytes(soak.Data(), now, std::string(name) + ": an undo and its redo");
            }
        }
        int32_t undone = 0;
        while (soak.editor.CanUndo()) {
            soak.editor.Undo();
            Require(++undone <= 4 * kStepsPerDocument, std::string(name) + ": undo never ends");
        }
        RequireBytes(soak.Data(), loaded, std::string(name) + ": everything undone");
    }

    void NewDocument()
    {
        if (event_ > 0) {
            CheckHistory(a_, loadedA_, "editor A");
            CheckHistory(b_, loadedB_, "editor B");
        }
        ForgetTestRecords();
        loadedA_ = RandomBytes(Chance(10) ? 0 : Pick(kLargestLoad));
        loadedB_ = RandomBytes(Pick(64));
        LoadBytes(a_.editor, loadedA_);
        LoadBytes(b_.editor, loadedB_);
        a_.editor.SetInsertMode(Chance(50));
        b_.editor.SetInsertMode(true);
        Note("load " + std::to_string(loadedA_.size()) + " bytes into A, " +
             std::to_string(loadedB_.size()) + " into B");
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
        const int32_t kind = Pick(100);
        if (kind < 25)
            NavigationKey();
        else if (kind < 45)
            TypeHexDigit();
        else if (kind < 52)
            TypeCharacter();
        else if (kind < 60)
            DeleteOrBackspace();
        else if (kind < 70)
            Mouse();
        else if (kind < 75)
            Wheel();
        else if (kind < 83)
            CopyAndPaste();
        else if (kind < 90)
            UndoOrRedo();
        else if (kind < 93)
            Bookmark();
        else if (kind < 96)
            SwitchMode();
        else if (kind < 98)
            SelectAllAndCut();
        else
            SaveAndReadBack();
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

    // Overwrite mode on a digit cell of a byte: that byte's nibble becomes the digit.
    void TypeHexDigit()
    {
        static constexpr char kDigits[] = "0123456789abcdefABCDEF";
        const char digit = kDigits[Pick(sizeof kDigits - 1)];
        TQzHexEditorEx& editor = a_.editor;
        const Bytes before = a_.Data();
        const int32_t col = editor.Col();
        const editor::CellOffset at = editor.OffsetAtCell(col, editor.Row());
        const bool determined = !editor.InsertMode() && !editor.Layout().IsCharPaneColumn(col) &&
                                at.offset < editor.DataSize() && !editor.SwapNibbles();
        Note(std::string("type hex ") + digit + (determined ? " (checked)" : ""));
        a_.Type(digit);
        if (!determined) return;
        const int value = std::stoi(std::string(1, digit), nullptr, 16);
        Bytes expected = before;
        uint8_t& byte = expected[static_cast<size_t>(at.offset)];
        const bool high = editor.CellAtOffset(at.offset, false).col == col;
        byte = static_cast<uint8_t>(high ? (byte & 0x0F) | value << 4 : (byte & 0xF0) | value);
        RequireBytes(a_.Data(), expected, "a hex digit typed in overwrite mode");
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
        const Bytes before = a_.Data();
        const int32_t caret = editor.CaretOffset();
        const bool determined = !backspace && shift == 0 && editor.InsertMode() &&
                                !editor.HasSelection() && caret < editor.DataSize();
        Note(std::string(backspace ? "backspace" : "delete") + " shift " + std::to_string(shift) +
             (determined ? " (checked)" : ""));
        a_.Key(backspace ? platform::kKeyBack : platform::kKeyDelete, shift);
        if (!determined) return;
        Bytes expected = before;
        expected.erase(expected.begin() + caret);
        RequireBytes(a_.Data(), expected, "Delete in insert mode");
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
    // selected bytes there.
    void CopyAndPaste()
    {
        TQzHexEditorEx& source = a_.editor;
        TQzHexEditorEx& target = b_.editor;
        if (!source.HasSelection() && source.DataSize() > 0) {
            const int32_t first = Pick(source.DataSize());
            source.SelectRange(first, std::min(source.DataSize() - 1, first + Pick(40)));
        }
        const bool copied = source.HasSelection();
        Bytes selected;
        if (copied) {
            selected.resize(static_cast<size_t>(source.Selection().Length()));
            source.ReadBytes(selected.data(), source.Selection().Start(),
                             source.Selection().Length());
        }
        Note("copy " + std::to_string(selected.size()) + " bytes from A, paste into B");
        a_.Key('C', platform::kShiftCtrl);
        target.CancelSelection(false);
        const Bytes before = b_.Data();
        // The caret's own cell, which may be the append position.
        const int32_t at =
            std::min(target.OffsetAtCell(target.Col(), target.Row()).offset, target.DataSize());
        b_.Key('V', platform::kShiftCtrl);
        if (!copied) return;
        Bytes expected = before;
        expected.insert(expected.begin() + at, selected.begin(), selected.end());
        RequireBytes(b_.Data(), expected, "a paste from the other editor");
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
            const Bytes before = a_.Data();
            Note(std::string("undo and its redo") + (byKey ? " by key" : ""));
            undo();
            if (!editor.CanRedo()) return;
            redo();
            RequireBytes(a_.Data(), before, "an undo and its redo");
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

    void SelectAllAndCut()
    {
        Note("Ctrl+A, Ctrl+X");
        a_.Key('A', platform::kShiftCtrl);
        a_.Key('X', platform::kShiftCtrl);
        RequireBytes(a_.Data(), Bytes(), "everything cut");
    }

    // A save read back by another editor gives the same bytes.
    void SaveAndReadBack()
    {
        Note("save A and read it back");
        const std::string file = scratch_.string();
        a_.editor.SaveToFile(file, false);
        SoakEditor reader;
        reader.editor.LoadFromFile(file);
        RequireBytes(reader.Data(), a_.Data(), "a save read back");
    }

    std::mt19937_64 random_;
    int64_t event_ = 0;
    SoakEditor a_;
    SoakEditor b_;
    Bytes loadedA_;
    Bytes loadedB_;
    std::deque<std::string> recent_;
    std::filesystem::path scratch_ =
        std::filesystem::temp_directory_path() /
        ("bitra-soak-" + std::to_string(std::random_device{}()) + ".bin");

public:
    ~Soak()
    {
        std::error_code ignored;
        std::filesystem::remove(scratch_, ignored);
    }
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
    return 0;
}
