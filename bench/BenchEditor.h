// An extended editor of 800 x 600 pixels on a recording window (the headless backend:
// invalidations recorded, nothing shown) with a document loaded, and a stopwatch for the one
// action a benchmark times.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "PatternedDocument.h"
#include "editor/QzHexEditorEx.h"
#include "platform/RecordingWindow.h"

class BenchEditor {
public:
    // size bytes of a repeating pattern.
    explicit BenchEditor(int32_t size) : BenchEditor() { LoadPatternedDocument(editor, size); }
    // The file, loaded as BitraLoad loads it.
    explicit BenchEditor(const std::string& fileName) : BenchEditor()
    {
        editor.LoadFromFile(fileName);
    }

    void PlaceOnFirstDigit(int32_t offset)
    {
        const platform::GridCoord cell = editor.CellAtOffset(offset, false);
        editor.MoveCurrentCell(cell.col, cell.row);
    }

    // Seconds taken by fn.
    template <typename Fn>
    static double Time(Fn fn)
    {
        const auto start = std::chrono::steady_clock::now();
        fn();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    TQzHexEditorEx editor;
    platform::RecordingWindow* window = nullptr; // owned by the editor

private:
    BenchEditor()
    {
        auto port = std::make_unique<platform::RecordingWindow>(editor);
        window = port.get();
        editor.CreateHandle(std::move(port), 0);
        editor.SetBounds({0, 0, 800, 600});
    }
};
