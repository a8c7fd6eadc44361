// An extended editor on a recording window, driven by presses, moves, releases, wheel notches,
// timer ticks and scroll-bar actions as the window procedure delivers them: the pointer position
// and the held buttons are set on the window first, so that the editor's queries of the current
// pointer and shift state see what the system would report.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "KeyboardFixture.h"
#include "editor/QzHexEditorEx.h"
#include "editor/input/MouseSelection.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/PlatformPrinters.h"
#include "tests/support/RecordingEditor.h"

namespace mouse_test {

using keyboard_test::Cell;
using keyboard_test::Position;

// A selection as (start, end).
using Range = std::pair<int32_t, int32_t>;
inline constexpr Range kNone{-1, -1};

// Counts the click notifications and reaches the mouse link of its input chain.
class MouseEditor : public TQzHexEditorEx {
public:
    void Click() override { ++clicks; }

    editor::MouseSelection& Mouse()
    {
        return dynamic_cast<editor::MouseSelection&>(
            *InputChain().Controller(editor::InputRole::MouseSelection));
    }

    int32_t clicks = 0;
};

class MouseTest : public testing::Test {
protected:
    MouseTest() : window(OpenRecordingWindow(editor)) {}

    // count bytes 0, 1, 2, ... (mod 256).
    void Load(int32_t count) { LoadBytes(editor, CountingBytes(count)); }

    platform::GridCoord CellOf(Position position) const
    {
        platform::GridCoord cell =
            editor.CellAtOffset(position.offset, position.cell == Cell::Char);
        if (position.cell == Cell::Second) ++cell.col;
        return cell;
    }

    // A point inside the cell, dx and dy pixels from its top-left corner.
    platform::Point PointIn(platform::GridCoord cell, int32_t dx = 2, int32_t dy = 2) const
    {
        const platform::Rect rect = editor.CellRect(cell.col, cell.row);
        EXPECT_FALSE(rect.IsEmpty()) << "cell (" << cell.col << ", " << cell.row << ") not in view";
        return {rect.left + dx, rect.top + dy};
    }

    platform::Point PointOn(Position position) const { return PointIn(CellOf(position)); }

    Position At() const
    {
        const int32_t col = editor.Col();
        const int32_t offset = editor.OffsetAtCell(col, editor.Row()).offset;
        if (editor.Layout().IsCharPaneColumn(col)) return {offset, Cell::Char};
        return {offset, col % 2 == 0 ? Cell::First : Cell::Second};
    }

    // kNone without a selection.
    Range Selection() const { return {editor.Selection().Start(), editor.Selection().End()}; }

    // A left press; shift adds modifiers or kShiftDoubleClick.
    void Press(platform::Point at, platform::ShiftState shift = 0)
    {
        Button(platform::MouseButton::Left, platform::kShiftLeftButton, at, shift);
    }

    void Button(platform::MouseButton button, platform::ShiftState held, platform::Point at,
                platform::ShiftState shift = 0)
    {
        window->SetCursorClientPos(at);
        window->SetShiftState(held | (shift & ~platform::kShiftDoubleClick));
        editor.MouseDown(button, held | shift, at.x, at.y);
    }

    // A move with the left button held (or with shift as given).
    void Move(platform::Point to, platform::ShiftState shift = platform::kShiftLeftButton)
    {
        window->SetCursorClientPos(to);
        window->SetShiftState(shift);
        editor.MouseMove(shift, to.x, to.y);
    }

    void Release(platform::Point at)
    {
        window->SetCursorClientPos(at);
        window->SetShiftState(0);
        editor.MouseUp(platform::MouseButton::Left, 0, at.x, at.y);
    }

    void Drag(platform::Point from, platform::Point to)
    {
        Press(from);
        Move(to);
        Release(to);
    }

    // One selecting-timer tick with the pointer at pointer.
    void Tick(platform::Point pointer)
    {
        window->SetCursorClientPos(pointer);
        editor.Timer(platform::CellGrid::kSelectingTimerId);
    }

    MouseEditor editor;
    platform::RecordingWindow* window; // owned by the editor
};

} // namespace mouse_test
