// editor::Painter on its own: driven directly with a drop marker cell and a caret of the test's, on
// an editor of 40 bytes 0, 1, 2 ... with 16 bytes a row and the ruler on.
#include "editor/Caret.h"
#include "editor/Painter.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/DistinctColors.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/PlatformPrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::CanvasOp;
using platform::CaretCall;
using platform::GridCoord;
using platform::Point;
using platform::RecordingCanvas;
using platform::Rect;

struct PainterFixture : EditorFixture {
    PainterFixture()
    {
        Load(40);
        editor.SetShowRuler(true);
        UseDistinctColors(editor);
    }

    RecordingCanvas Paint(const Rect& updateRect, std::optional<GridCoord> dropMarker = {})
    {
        const Rect client = editor.ClientRect();
        RecordingCanvas canvas(client.Width(), client.Height());
        editor::Painter(editor.View(), caret, canvas, dropMarker).Paint(updateRect);
        return canvas;
    }

    editor::Caret caret{editor, editor.Layout()};
};

std::vector<CanvasOp> WideLines(const RecordingCanvas& canvas)
{
    std::vector<CanvasOp> lines;
    for (const CanvasOp& op : canvas.Ops()) {
        if (op.kind == CanvasOp::Kind::Line && op.penWidth == 2) lines.push_back(op);
    }
    return lines;
}

// The marker is drawn with a cell's text, in its text colour. Cells that draw no text show none,
// except the append position (offset 40), where a drop would go: in the colour its text would have.
TEST(QzHPainter, DropMarkerShowsOnCellsWithTextAndTheAppendPosition)
{
    struct Case {
        const char* what;
        GridCoord cell;
        std::optional<TColor> color;
    };
    // The caret stands on (2, 2): the gutter of row 2 and the ruler over column 2 are current.
    const Case cases[] = {
        {"first group's digit", {4, 3}, kOddColumn},
        {"second group's digit", {6, 3}, kEvenColumn},
        {"character", {37, 3}, kFontColor},
        {"gutter", {0, 3}, kOffset},
        {"caret row's gutter", {0, 2}, kCurrentOffset},
        {"ruler", {5, 0}, kOffset},
        {"caret column's ruler", {2, 0}, kCurrentOffset},
        {"append position's digit", {18, 4}, kOddColumn},
        {"append position's character", {43, 4}, kFontColor},
        {"beyond the append position", {20, 4}, std::nullopt},
        {"pane separator", {34, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        PainterFixture f;
        ASSERT_EQ(f.Caret(), (GridCoord{2, 2}));
        const std::vector<CanvasOp> lines = WideLines(f.Paint(f.editor.ClientRect(), c.cell));
        if (!c.color) {
            EXPECT_TRUE(lines.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.what;
        const Rect cell = f.editor.CellRect(c.cell.col, c.cell.row);
        EXPECT_EQ(lines[0].from, (Point{cell.left + 1, cell.top + 1})) << c.what;
        EXPECT_EQ(lines[0].to, (Point{cell.left + 1, cell.bottom - 1})) << c.what;
        EXPECT_EQ(lines[0].color, *c.color) << c.what;
    }
}

TEST(QzHPainter, WithoutADropMarkerNoWideLine)
{
    PainterFixture f;
    EXPECT_TRUE(WideLines(f.Paint(f.editor.ClientRect())).empty());
}

// The caret follows its cell as it is painted: only that cell, and only with the focus.
TEST(QzHPainter, PaintingTheCaretsCellPlacesTheCaret)
{
    PainterFixture f;
    f.window->SetFocus();
    ASSERT_TRUE(f.editor.MoveCurrentCell(6, 3));
    const Rect caretCell = f.editor.CellRect(6, 3);

    f.window->ClearRecords();
    f.Paint(f.editor.ClientRect());
    EXPECT_EQ(f.window->CaretCalls(),
              (std::vector<CaretCall>{{CaretCall::Kind::SetPos, {caretCell.left, caretCell.top}}}));

    f.window->ClearRecords();
    f.Paint(f.editor.CellRect(10, 4));
    EXPECT_TRUE(f.window->CaretCalls().empty());

    f.window->RemoveFocus();
    f.window->ClearRecords();
    f.Paint(f.editor.ClientRect());
    EXPECT_TRUE(f.window->CaretCalls().empty());
}

} // namespace
