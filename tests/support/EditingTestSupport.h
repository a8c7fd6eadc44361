// Helpers for the tests of the editing operations and the undo history: loading bytes, placing
// the caret, the observable editor state, and an undo record written independently of the
// storage's own code.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "editor/QzHexEditor.h"
#include "tests/support/EditorBytes.h"

namespace editing_test {

using Bytes = std::vector<uint8_t>;

// count distinct-looking bytes: seed + 1, seed + 8, seed + 15 ...
inline Bytes Pattern(int32_t count, uint8_t seed = 0)
{
    Bytes bytes(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(seed + 1 + 7 * i);
    }
    return bytes;
}

inline Bytes UndoBytes(const TCustomQzHexEditor& editor)
{
    const TQzHUndoStorage& storage = editor.Document().UndoStorage();
    const uint8_t* data = storage.Memory();
    return data == nullptr ? Bytes() : Bytes(data, data + storage.Size());
}

// The caret's cell for offset: its first digit cell, its second one, or its character cell.
inline platform::GridCoord CaretCell(const TCustomQzHexEditor& editor, int32_t offset,
                                     bool charPane, bool secondDigit = false)
{
    platform::GridCoord cell = editor.CellAtOffset(offset, charPane);
    if (secondDigit) {
        ++cell.col;
    }
    return cell;
}

inline void PlaceCaret(TCustomQzHexEditor& editor, int32_t offset, bool charPane,
                       bool secondDigit = false)
{
    const platform::GridCoord cell = CaretCell(editor, offset, charPane, secondDigit);
    ASSERT_TRUE(editor.MoveCurrentCell(cell.col, cell.row))
        << "offset " << offset << " col " << cell.col << " row " << cell.row;
}

// What Undo and Redo must put back exactly.
struct EditorState {
    Bytes bytes;
    bool modified = false;
    int32_t col = 0;
    int32_t row = 0;
    int32_t anchor = -1;
    int32_t start = -1;
    int32_t end = -1;
    bool insertMode = false;

    friend bool operator==(const EditorState&, const EditorState&) = default;
};

inline EditorState StateOf(const TCustomQzHexEditor& editor)
{
    return EditorState{EditorBytes(editor),
                       editor.Modified(),
                       editor.Col(),
                       editor.Row(),
                       editor.Selection().Anchor(),
                       editor.Selection().Start(),
                       editor.Selection().End(),
                       editor.InsertMode()};
}

inline void PrintTo(const EditorState& state, std::ostream* out)
{
    *out << "{" << state.bytes.size() << " bytes:";
    for (const uint8_t b : state.bytes) {
        *out << ' ' << static_cast<int>(b);
    }
    *out << "; modified " << state.modified << "; caret (" << state.col << ", " << state.row
         << "); selection " << state.anchor << " " << state.start << ".." << state.end
         << "; insert " << state.insertMode << "}";
}

// An undo record assembled field by field, little-endian, as the history stores it.
// An editor that counts its OnChange notifications; Load resets the count.
class CountingEditorTest : public testing::Test {
protected:
    CountingEditorTest()
    {
        editor.OnChange = [this](TCustomQzHexEditor&) { ++changes; };
    }

    void Load(const Bytes& bytes)
    {
        LoadBytes(editor, bytes);
        changes = 0;
    }

    int changes = 0;
    TCustomQzHexEditor editor;
};

class RecordBuilder {
public:
    RecordBuilder(uint16_t flags, int32_t caretOffset, int32_t offset, int32_t count,
                  int32_t replacedCount, uint8_t translation)
    {
        Put(0, 4);
        Put(flags, 2);
        Put(static_cast<uint32_t>(caretOffset), 4);
        Put(static_cast<uint32_t>(offset), 4);
        Put(static_cast<uint32_t>(count), 4);
        Put(static_cast<uint32_t>(replacedCount), 4);
        Put(translation, 1);
    }

    RecordBuilder& Data(const Bytes& data)
    {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    RecordBuilder& Text(std::string_view text)
    {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    RecordBuilder& Selection(int32_t start, int32_t end, int32_t anchor)
    {
        Put(static_cast<uint32_t>(start), 4);
        Put(static_cast<uint32_t>(end), 4);
        Put(static_cast<uint32_t>(anchor), 4);
        return *this;
    }
    // The record with its leading and trailing sizes filled in.
    Bytes Build() const
    {
        Bytes record = bytes_;
        const auto size = static_cast<uint32_t>(record.size() + 4);
        for (int i = 0; i < 4; ++i) {
            record[static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
        }
        for (int i = 0; i < 4; ++i) {
            record.push_back(static_cast<uint8_t>(size >> (8 * i)));
        }
        return record;
    }

private:
    void Put(uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i) {
            bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    }

    Bytes bytes_;
};

} // namespace editing_test
