// An extended editor on a recording window, driven by key presses and typed characters as the
// window procedure delivers them, with the caret described as (offset, which cell).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/input/TypingKeys.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/RecordingEditor.h"

namespace keyboard_test {

// Which of a byte's cells the caret is on.
enum class Cell : uint8_t { First, Second, Char };

struct Position {
    int32_t offset = 0;
    Cell cell = Cell::First;

    friend bool operator==(const Position&, const Position&) = default;
};

inline void PrintTo(const Position& position, std::ostream* out)
{
    static const char* const kNames[] = {"first digit", "second digit", "character"};
    *out << "offset " << position.offset << " " << kNames[static_cast<int>(position.cell)];
}

// Reaches the typing link of its input chain.
class KeyboardEditor : public TQzHexEditorEx {
public:
    // True between the release of Alt and the next character typed into the character pane.
    bool AltCodePending() const
    {
        return dynamic_cast<const editor::TypingKeys&>(
                   *InputChain().Controller(editor::InputRole::Typing))
            .AltCodePending();
    }
};

class KeyboardTest : public testing::Test {
protected:
    KeyboardTest() : window(OpenRecordingWindow(editor)) {}

    // count bytes 0, 1, 2, ... (mod 256).
    void Load(int32_t count) { LoadBytes(CountingBytes(count)); }

    void LoadBytes(const std::vector<uint8_t>& bytes) { ::LoadBytes(editor, bytes); }

    std::vector<uint8_t> Bytes() const { return EditorBytes(editor); }

    platform::GridCoord CellOf(Position position) const
    {
        platform::GridCoord cell =
            editor.CellAtOffset(position.offset, position.cell == Cell::Char);
        if (position.cell == Cell::Second) ++cell.col;
        return cell;
    }

    void Place(Position position)
    {
        const platform::GridCoord cell = CellOf(position);
        ASSERT_TRUE(editor.MoveCurrentCell(cell.col, cell.row));
        ASSERT_EQ(At(), position);
    }

    Position At() const
    {
        const int32_t col = editor.Col();
        const int32_t offset = editor.OffsetAtCell(col, editor.Row()).offset;
        if (editor.Layout().IsCharPaneColumn(col)) return {offset, Cell::Char};
        return {offset, col % 2 == 0 ? Cell::First : Cell::Second};
    }

    // One key press with the modifiers held, as the window procedure delivers it; true when a
    // link consumed the key.
    bool Press(platform::KeyCode key, platform::ShiftState shift = 0)
    {
        window->SetShiftState(shift);
        editor.KeyDown(key, shift);
        window->SetShiftState(0);
        return key == 0;
    }

    void Release(platform::KeyCode key) { editor.KeyUp(key, 0); }

    void Type(std::string_view text)
    {
        for (const char c : text) {
            char key = c;
            editor.KeyPress(key);
        }
    }

    KeyboardEditor editor;
    platform::RecordingWindow* window; // owned by the editor
};

} // namespace keyboard_test
