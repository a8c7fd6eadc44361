// Painting, headless: what the editor draws on a recording canvas (the operations and their
// colours, and the rasterised fills), the caret across focus changes and resizes, and the bookmark
// icons. Every pixel position comes from the editor's own layout.
#include "editor/Painter.h"
#include "editor/QzHExceptions.h"
#include "tests/support/DistinctColors.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/PlatformPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::CanvasOp;
using platform::CaretCall;
using platform::GridCoord;
using platform::Point;
using platform::RecordingCanvas;
using platform::Rect;
using platform::Rgb;

// An editor of count bytes 0, 1, 2 ... in distinct colours.
struct PaintFixture : EditorFixture {
    // Load fills the editor with count bytes and UseDistinctColors gives every colour role its own
    // value. That way an assertion on a colour tells which role painted a cell. Tests here treat
    // 16 bytes per row with row 2 as the first data row, so the default 40 bytes fill rows 2 and 3
    // and half of row 4.
    explicit PaintFixture(int32_t count = 40)
    {
        Load(count);
        UseDistinctColors(editor);
    }

    // The whole client area painted on a canvas of its size.
    RecordingCanvas PaintAll()
    {
        // The canvas matches the client size so that every rectangle from CellRect lies inside its
        // pixel buffer. Passing the client rectangle as the update area asks for the whole window.
        const Rect client = editor.ClientRect();
        RecordingCanvas canvas(client.Width(), client.Height());
        editor.Paint(canvas, client);
        return canvas;
    }

    // Positions come from the editor's CellRect rather than fixed numbers, so the assertions
    // follow any change of layout or font. W is one character width.
    Rect Cell(int32_t col, int32_t row) const { return editor.CellRect(col, row); }
    int32_t W() const { return editor.Layout().CharWidth(); }
};

// The last text drawn with its clip rectangle starting at the cell's top-left corner.
std::optional<CanvasOp> TextIn(const RecordingCanvas& canvas, const Rect& cell)
{
    const std::vector<CanvasOp>& ops = canvas.Ops();
    // Searching from the back returns the last matching draw, the one left on top if a cell is
    // drawn twice. Only left and top are compared because a text clip may be narrower than its
    // cell: a 2w-wide cell still gets a clip one character wide.
    const auto found = std::find_if(ops.rbegin(), ops.rend(), [&](const CanvasOp& op) {
        return op.kind == CanvasOp::Kind::Text && op.rect.left == cell.left &&
               op.rect.top == cell.top;
    });
    // An empty result means no text was clipped at that corner, which the tests use to show that a
    // cell was skipped.
    if (found == ops.rend()) return std::nullopt;
    return *found;
}

// Recording order is kept, so index 0 is the first op of that kind to be drawn.
std::vector<CanvasOp> OpsOfKind(const RecordingCanvas& canvas, CanvasOp::Kind kind)
{
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : canvas.Ops())
        if (op.kind == kind) found.push_back(op);
    return found;
}

// Reads the rasterised buffer instead of the op list, so it sees the combined result of fills,
// text backgrounds, frames and lines.
TColor PixelAt(const RecordingCanvas& canvas, int32_t x, int32_t y)
{
    return canvas.Pixels().Pixel(x, y);
}

// A 200 x 10 strip whose icon k is filled with Rgb(k, 100, 200) and has the transparent colour of
// pixel (0, 0) in each corner.
platform::Bitmap TestStrip()
{
    // Every pixel starts in the key colour, and the corners are reset to it, so that pixel (0, 0)
    // carries the key that TestStrip's comment describes.
    constexpr TColor kKey = Rgb(255, 0, 255);
    platform::Bitmap strip(200, 10, kKey);
    // Twenty icons of 10 px each fill the 200 px width exactly.
    for (int32_t k = 0; k < 20; ++k) {
        // The red channel equals the icon index, so a single sampled pixel shows which icon was
        // drawn.
        strip.FillRectClipped(Rect{10 * k, 0, 10 * k + 10, 10},
                              Rgb(static_cast<uint8_t>(k), 100, 200));
        // Resetting the corners after the fill makes them transparent, so a drawn icon lets
        // whatever lies beneath show through there.
        for (const Point corner : {Point{0, 0}, Point{9, 0}, Point{0, 9}, Point{9, 9}})
            strip.SetPixel(10 * k + corner.x, corner.y, kKey);
    }
    return strip;
}

TEST(Paint, HexDigitsTakeTheColourOfTheirGroup)
{
    struct Case {
        int32_t bytesPerColumn;
        int32_t col;
        TColor text;
    };
    // Digit cells 2 + 2k and 3 + 2k belong to byte k; groups of C bytes alternate in colour.
    const Case cases[] = {
        {2, 2, kOddColumn},  {2, 5, kOddColumn},  {2, 6, kEvenColumn},
        {2, 9, kEvenColumn}, {2, 10, kOddColumn}, {1, 4, kEvenColumn},
        {1, 7, kOddColumn},  {4, 9, kOddColumn},  {4, 10, kEvenColumn},
    };
    // Worked examples: with C = 2, col 6 = 2 + 2·2 is byte 2 in group 1, so it is even; col 10 is
    // byte 4 in group 2, so it is odd. With C = 4, col 9 = 3 + 2·3 is byte 3 in group 0, and col
    // 10 is byte 4 in group 1.
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps one case's bytes-per-column setting out of the next
        // case.
        PaintFixture f;
        f.editor.SetBytesPerColumn(c.bytesPerColumn);
        const RecordingCanvas canvas = f.PaintAll();
        const std::optional<CanvasOp> text = TextIn(canvas, f.Cell(c.col, 2));
        ASSERT_TRUE(text) << c.col;
        EXPECT_EQ(text->textColor, c.text) << "C " << c.bytesPerColumn << " col " << c.col;
        EXPECT_EQ(text->color, kBackground) << c.col;
        // The text clip is one character wide even where the cell is 2w wide.
        EXPECT_EQ(text->rect.Width(), f.W()) << c.col;
    }
}

TEST(Paint, CharactersUseTheFontColourAndTheTranslation)
{
    PaintFixture f;
    // The 40 default bytes are replaced by these three, so byte k's character sits at
    // FirstCharColumn + k in row 2.
    LoadBytes(f.editor, {0x41, 0x0D, 0x7A});
    // The expectations show 0x0D drawn as the mask character, while 0x41 and 0x7A are drawn as
    // their letters.
    f.editor.SetMaskChar('*');
    const RecordingCanvas canvas = f.PaintAll();
    const int32_t first = f.editor.Layout().FirstCharColumn();
    const char expected[] = {'A', '*', 'z'};
    for (int32_t k = 0; k < 3; ++k) {
        const std::optional<CanvasOp> text = TextIn(canvas, f.Cell(first + k, 2));
        ASSERT_TRUE(text) << k;
        EXPECT_EQ(text->text, std::string(1, expected[k]));
        EXPECT_EQ(text->textColor, kFontColor);
        EXPECT_EQ(text->color, kBackground);
    }
}

TEST(Paint, SwapNibblesChangesTheDigitOrder)
{
    for (const bool swap : {false, true}) {
        PaintFixture f;
        // Byte 1 (0x4F) owns digit cells 4 and 5, that is 2 + 2·1 and 3 + 2·1. Swapping puts the
        // low nibble first.
        LoadBytes(f.editor, {0x00, 0x4F});
        f.editor.SetSwapNibbles(swap);
        const RecordingCanvas canvas = f.PaintAll();
        EXPECT_EQ(TextIn(canvas, f.Cell(4, 2))->text, swap ? "F" : "4");
        EXPECT_EQ(TextIn(canvas, f.Cell(5, 2))->text, swap ? "4" : "F");
    }
}

TEST(Paint, HexLowerCaseUsesLowerCaseDigits)
{
    PaintFixture f;
    LoadBytes(f.editor, {0xAB});
    f.editor.SetHexLowerCase(true);
    const RecordingCanvas canvas = f.PaintAll();
    // Cells 2 and 3 are byte 0's two digits.
    EXPECT_EQ(TextIn(canvas, f.Cell(2, 2))->text, "a");
    EXPECT_EQ(TextIn(canvas, f.Cell(3, 2))->text, "b");
}

TEST(Paint, AChangedByteShowsItsColoursButKeepsTheGapInTheBackground)
{
    PaintFixture f;
    f.editor.SetByteModified(5, true);
    const RecordingCanvas canvas = f.PaintAll();
    // Byte 5's second digit cell ends a group of two: it is 2w wide.
    const Rect second = f.Cell(13, 2);
    // Col 13 = 3 + 2·5 is byte 5's second digit. With the default two bytes per group, byte 5
    // closes the group of bytes 4 and 5, which is why this cell is 2w wide.
    ASSERT_EQ(second.Width(), 2 * f.W());
    // Both of byte 5's digit cells and its character cell must show the changed colours.
    for (const Rect& cell :
         {f.Cell(12, 2), second, f.Cell(f.editor.Layout().FirstCharColumn() + 5, 2)}) {
        const std::optional<CanvasOp> text = TextIn(canvas, cell);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->textColor, kChangedText);
        EXPECT_EQ(text->color, kChangedBackground);
        // The pixel check confirms that the background was actually filled, not just named in the
        // op.
        EXPECT_EQ(PixelAt(canvas, cell.left, cell.top), kChangedBackground);
    }
    // The cell's second w is the gap. Even for a changed byte it keeps the plain background.
    EXPECT_EQ(PixelAt(canvas, second.left + f.W(), second.top), kBackground);
    // Col 14 is byte 6's first digit, which is unchanged.
    EXPECT_EQ(TextIn(canvas, f.Cell(14, 2))->color, kBackground);

    // Insert mode reports no changed byte, even one whose mark the map holds: switching the mode
    // on empties the map, so the mark is set again afterwards.
    f.editor.SetInsertMode(true);
    f.editor.SetByteModified(5, true);
    // Byte 5 is in group 2, an even group index, so its plain digit colour is kOddColumn.
    EXPECT_EQ(TextIn(f.PaintAll(), f.Cell(12, 2))->textColor, kOddColumn);
    f.editor.SetInsertMode(false);
    f.editor.SetByteModified(5, true);
    EXPECT_EQ(TextIn(f.PaintAll(), f.Cell(12, 2))->textColor, kChangedText);
}

TEST(Paint, TheSelectionIsInvertedAndItsGapsFilledUpToItsEnd)
{
    struct Case {
        int32_t first;
        int32_t last;
        GridCoord cell;
        bool selected;
        bool gapFilled;
    };
    // B = 16, C = 2: the second digit cell of every odd byte is 2w wide, as is the last column.
    const int32_t lastCol = 3 * 16 + 2;
    const Case cases[] = {
        {3, 9, {13, 2}, true, true},         // byte 5, inside
        {3, 9, {21, 2}, true, false},        // byte 9, the selection's end
        {3, 9, {25, 2}, false, false},       // byte 11, outside
        {10, 20, {33, 2}, true, false},      // byte 15, the last hex digit column
        {10, 20, {lastCol, 2}, true, false}, // byte 15's character, the last column
        {10, 20, {5, 3}, true, true},        // byte 17
        {20, 10, {5, 3}, true, true},        // the same range anchored at its end
    };
    for (const Case& c : cases) {
        PaintFixture f;
        // Focus is given first because the unfocused selection follows other settings, which the
        // next test covers.
        f.window->SetFocus();
        f.editor.SelectRange(c.first, c.last);
        const RecordingCanvas canvas = f.PaintAll();
        const Rect cell = f.Cell(c.cell.col, c.cell.row);
        // Every chosen cell is 2w wide, so the pixel at left + W lies in its gap.
        ASSERT_EQ(cell.Width(), 2 * f.W()) << c.cell.col;
        const std::optional<CanvasOp> text = TextIn(canvas, cell);
        ASSERT_TRUE(text);
        // Selected cells take the background XOR white, the same inversion that InverseColor
        // gives.
        const TColor background = c.selected ? (kBackground ^ 0xFFFFFF) : kBackground;
        EXPECT_EQ(text->color, background) << c.cell.col << "," << c.cell.row;
        EXPECT_EQ(PixelAt(canvas, cell.left, cell.top), background);
        // The gap is filled only when the selection continues past this byte. At the selection's
        // last byte, and in the last column, it stays the background.
        const TColor gap = c.gapFilled ? (kBackground ^ 0xFFFFFF) : kBackground;
        EXPECT_EQ(PixelAt(canvas, cell.left + f.W(), cell.top), gap)
            << c.first << ".." << c.last << " at " << c.cell.col << "," << c.cell.row;
        // Only hex digit cells are checked for an inverted group colour. The separator column
        // marks where the digits end.
        if (c.selected && c.cell.col < f.editor.Layout().SeparatorColumn()) {
            // With C = 2 each group spans 4 cells. Col 13 gives 11 / 4 = 2, an even group, so
            // kOddColumn. Col 33 gives 31 / 4 = 7, an odd group, so kEvenColumn.
            const TColor group = (c.cell.col - 2) / 4 % 2 == 0 ? kOddColumn : kEvenColumn;
            EXPECT_EQ(text->textColor, group ^ 0xFFFFFF);
        }
    }
}

TEST(Paint, UnfocusedSelectionFollowsHideAndGraySelection)
{
    struct Case {
        bool focused;
        bool hide;
        bool gray;
        TColor textBackground;
        TColor text;
        TColor gap;
    };
    // Expected greys come from the Painter's own GrayColor, so this test does not depend on the
    // grey formula.
    const TColor inverted = kBackground ^ 0xFFFFFF;
    const TColor grayBackground = editor::Painter::GrayColor(inverted);
    const TColor grayText = editor::Painter::GrayColor(kOddColumn ^ 0xFFFFFF);
    // Unfocused, hiding wins over graying. Graying changes the cell but leaves the gap inverted.
    // With focus, both flags are ignored.
    const Case cases[] = {
        {false, true, false, kBackground, kOddColumn, kBackground},
        {false, true, true, kBackground, kOddColumn, kBackground},
        {false, false, true, grayBackground, grayText, inverted},
        {false, false, false, inverted, kOddColumn ^ 0xFFFFFF, inverted},
        {true, true, true, inverted, kOddColumn ^ 0xFFFFFF, inverted},
    };
    for (const Case& c : cases) {
        PaintFixture f;
        if (c.focused) f.window->SetFocus();
        f.editor.SelectRange(3, 9);
        f.editor.SetHideSelection(c.hide);
        f.editor.SetGraySelectionIfNotFocused(c.gray);
        const RecordingCanvas canvas = f.PaintAll();
        // Byte 5's second digit cell: 2w wide, inside the selection, in the first group.
        const Rect cell = f.Cell(13, 2);
        const std::optional<CanvasOp> text = TextIn(canvas, cell);
        ASSERT_TRUE(text);
        const std::string name = std::string(c.focused ? "focused" : "unfocused") +
                                 (c.hide ? " hide" : "") + (c.gray ? " gray" : "");
        EXPECT_EQ(text->color, c.textBackground) << name;
        EXPECT_EQ(text->textColor, c.text) << name;
        EXPECT_EQ(PixelAt(canvas, cell.left + f.W(), cell.top), c.gap) << name;
    }
}

TEST(Paint, HidingTheSelectionRepaintsOnlyAnUnfocusedSelection)
{
    PaintFixture f;
    f.editor.SelectRange(3, 9);
    // Clearing the records first means only invalidations caused by SetHideSelection are counted.
    f.window->ClearRecords();
    f.editor.SetHideSelection(true);
    EXPECT_EQ(f.window->Invalidations().size(), 1u);
    f.window->SetFocus();
    f.window->ClearRecords();
    // A focused selection is drawn the same whatever the hide flag says, so toggling the flag
    // invalidates nothing.
    f.editor.SetHideSelection(false);
    EXPECT_TRUE(f.window->Invalidations().empty());
}

TEST(Paint, CellsBeyondTheDataShowTheBackground)
{
    // 20 bytes: bytes 0–15 fill row 2, and bytes 16–19 occupy the start of row 3.
    PaintFixture f(20);
    f.window->SetFocus();
    const RecordingCanvas canvas = f.PaintAll();
    // Byte 19 is drawn; the cells after it in row 3 are not.
    EXPECT_TRUE(TextIn(canvas, f.Cell(8, 3)));
    // Cols 10 and 11 and FirstCharColumn + 4 belong to the absent byte 20. Col 33 is the last
    // digit column.
    for (const int32_t col : {10, 11, 33, f.editor.Layout().FirstCharColumn() + 4}) {
        const Rect cell = f.Cell(col, 3);
        EXPECT_FALSE(TextIn(canvas, cell)) << col;
        EXPECT_EQ(PixelAt(canvas, cell.left, cell.top), kBackground) << col;
    }
}

TEST(Paint, TheAppendPositionShowsOnlyTheCaretAndItsTwinFrame)
{
    PaintFixture f(20);
    // Insert mode lets the caret stand on the append position, byte 20 at col 10 of row 3, just
    // past the data.
    f.editor.SetInsertMode(true);
    f.window->SetFocus();
    ASSERT_TRUE(f.editor.MoveCurrentCell(10, 3));
    // Clearing the records means the caret calls checked come only from this paint.
    f.window->ClearRecords();
    const RecordingCanvas canvas = f.PaintAll();
    const Rect caretCell = f.Cell(10, 3);
    EXPECT_FALSE(TextIn(canvas, caretCell));
    EXPECT_EQ(f.window->CaretCalls().back(),
              (CaretCall{CaretCall::Kind::SetPos, {caretCell.left, caretCell.top}}));
    // The twin of the append position is the character cell byte 20 would occupy.
    const Rect twin = f.Cell(f.editor.Layout().FirstCharColumn() + 4, 3);
    EXPECT_FALSE(TextIn(canvas, twin));
    const std::vector<CanvasOp> frames = OpsOfKind(canvas, CanvasOp::Kind::FocusRect);
    ASSERT_EQ(frames.size(), 1u);
    // The frame is one character wide and stops one pixel above the cell's bottom.
    EXPECT_EQ(frames[0].rect, (Rect{twin.left, twin.top, twin.left + f.W(), twin.bottom - 1}));
}

TEST(Paint, TheCaretsTwinCellIsFramed)
{
    struct Case {
        GridCoord caret;
        bool focusFrame;
        int32_t twinCol;
    };
    // 2 leading columns + 2·16 digit cells + 1 separator gives 35.
    const int32_t firstChar = 16 * 2 + 3;
    const Case cases[] = {
        {{6, 2}, true, firstChar + 2},  // first digit cell of byte 2
        {{7, 2}, true, firstChar + 2},  // its second digit cell
        {{firstChar + 2, 2}, true, 6},  // a character: the first digit cell only
        {{7, 3}, false, firstChar + 2}, // without FocusFrame, a CursorFrame outline
    };
    for (const Case& c : cases) {
        PaintFixture f;
        f.editor.SetFocusFrame(c.focusFrame);
        f.window->SetFocus();
        ASSERT_TRUE(f.editor.MoveCurrentCell(c.caret.col, c.caret.row));
        const RecordingCanvas canvas = f.PaintAll();
        // Col 6 = 2 + 2·2 is byte 2, so its twin is the character at 35 + 2. From that character
        // the twin is only the first digit cell.
        const Rect twin = f.Cell(c.twinCol, c.caret.row);
        const Rect frame{twin.left, twin.top, twin.left + f.W(), twin.bottom - 1};
        const std::vector<CanvasOp> focusRects = OpsOfKind(canvas, CanvasOp::Kind::FocusRect);
        const std::vector<CanvasOp> outlines = OpsOfKind(canvas, CanvasOp::Kind::FrameRect);
        const std::vector<CanvasOp>& drawn = c.focusFrame ? focusRects : outlines;
        // Exactly one frame of either kind must be drawn, never both.
        EXPECT_EQ(focusRects.size() + outlines.size(), 1u) << c.caret.col;
        ASSERT_EQ(drawn.size(), 1u) << c.caret.col;
        EXPECT_EQ(drawn[0].rect, frame) << c.caret.col;
        if (!c.focusFrame) {
            EXPECT_EQ(drawn[0].color, kCursorFrame);
            // The bottom-left pixel of the outline shows that it was rasterised in kCursorFrame.
            EXPECT_EQ(PixelAt(canvas, frame.left, frame.bottom - 1), kCursorFrame);
        }
    }

    // Without the focus no twin is framed.
    PaintFixture f;
    // Without SetFocus the fixture's editor is unfocused.
    const RecordingCanvas canvas = f.PaintAll();
    EXPECT_TRUE(OpsOfKind(canvas, CanvasOp::Kind::FocusRect).empty());
    EXPECT_TRUE(OpsOfKind(canvas, CanvasOp::Kind::FrameRect).empty());
}

TEST(Paint, TheGutterShowsRightAlignedOffsetsAndTheCaretsRow)
{
    PaintFixture f;
    // Moving the caret to row 3 makes row 3 the current row for the gutter.
    ASSERT_TRUE(f.editor.MoveCurrentCell(4, 3));
    const RecordingCanvas canvas = f.PaintAll();
    for (const int32_t row : {2, 3, 4}) {
        const Rect cell = f.Cell(0, row);
        const std::optional<CanvasOp> text = TextIn(canvas, cell);
        ASSERT_TRUE(text) << row;
        // Row r shows offset 16·(r − 2): row 2 shows 0, row 3 shows 16, row 4 shows 32.
        const std::string expected = f.editor.GetOffsetText(static_cast<uint32_t>(16 * (row - 2)));
        EXPECT_EQ(text->text, expected);
        EXPECT_EQ(text->rect, cell);
        const int32_t width = f.editor.MeasuringCanvas().TextWidth(expected);
        // The text starts at the right edge minus its width and a 4 px margin, which right-aligns
        // it, while the clip stays the whole gutter cell.
        EXPECT_EQ(text->from, (Point{cell.right - width - 4, cell.top}));
        const bool current = row == 3;
        EXPECT_EQ(text->color, current ? kCurrentOffsetBackground : kOffsetBackGround) << row;
        EXPECT_EQ(text->textColor, current ? kCurrentOffset : kOffset) << row;
        EXPECT_EQ(PixelAt(canvas, cell.left, cell.top),
                  current ? kCurrentOffsetBackground : kOffsetBackGround);
    }
}

TEST(Paint, TheRulerLabelsEachCellAndHighlightsTheCaretsColumn)
{
    PaintFixture f(64);
    // 64 bytes at 32 per row give two data rows.
    f.editor.SetBytesPerRow(32);
    f.editor.SetShowRuler(true);
    // Bounds this wide keep every column visible, so no label is scrolled out of view.
    f.editor.SetBounds({0, 0, 2000, 600});        // every column in view
    // Col 37 = 3 + 2·17 is byte 17's second digit.
    ASSERT_TRUE(f.editor.MoveCurrentCell(37, 2)); // byte 17's second digit cell
    const RecordingCanvas canvas = f.PaintAll();
    const int32_t firstChar = f.editor.Layout().FirstCharColumn();
    struct Label {
        int32_t col;
        std::string text;
    };
    // Byte 17's digit cells are labelled "1" and "1", byte 31's "1" and "F".
    const Label labels[] = {{2, "0"},
                            {3, "0"},
                            {36, "1"},
                            {37, "1"},
                            {64, "1"},
                            {65, "F"},
                            {66, "  "},
                            {firstChar + 17, "1"},
                            {firstChar + 31, "F"}};
    for (const Label& label : labels) {
        const std::optional<CanvasOp> text = TextIn(canvas, f.Cell(label.col, 0));
        ASSERT_TRUE(text) << label.col;
        EXPECT_EQ(text->text, label.text) << label.col;
        // Only the caret's own column is highlighted. Byte 17's first digit at col 36 keeps the
        // plain ruler colours.
        const bool current = label.col == 37;
        EXPECT_EQ(text->textColor, current ? kCurrentOffset : kOffset) << label.col;
        EXPECT_EQ(text->color, current ? kCurrentOffsetBackground : kOffsetBackGround);
    }
    // The ruler corner above the gutter.
    const Rect corner = f.Cell(0, 0);
    // The sample is taken one pixel inside the corner, away from its edges.
    EXPECT_EQ(PixelAt(canvas, corner.left + 1, corner.top + 1), kOffsetBackGround);
}

TEST(Paint, BookmarkIconsSitInTheGutterOfTheirRow)
{
    PaintFixture f(64);
    const platform::Bitmap strip = TestStrip();
    f.editor.SetBookmarkBitmap(&strip);
    // With 64 bytes, byte 40 is in row 2 + 40 / 16 = 4 and byte 1 is in row 2.
    f.editor.SetBookmark(2, 40, true);
    f.editor.SetBookmark(5, 1, false);
    const RecordingCanvas canvas = f.PaintAll();
    const std::vector<CanvasOp> images = OpsOfKind(canvas, CanvasOp::Kind::Image);
    // Icons are drawn in row order. Bookmark 5 without the flag uses icon 5, and bookmark 2 with
    // the flag uses icon 12.
    ASSERT_EQ(images.size(), 2u);
    const Rect row2 = f.Cell(0, 2);
    const Rect row4 = f.Cell(0, 4);
    // Each icon sits 3 px right of the gutter's left edge and is centred vertically: (height − 10)
    // / 2.
    const Point at2{row2.left + 3, row2.top + (row2.Height() - 10) / 2};
    const Point at4{row4.left + 3, row4.top + (row4.Height() - 10) / 2};
    EXPECT_EQ(images[0].index, 5);
    EXPECT_EQ(images[0].from, at2);
    EXPECT_EQ(images[1].index, 12);
    EXPECT_EQ(images[1].from, at4);
    // Drawn over the gutter: the corners are transparent.
    EXPECT_EQ(PixelAt(canvas, at4.x + 4, at4.y + 4), Rgb(12, 100, 200));
    EXPECT_EQ(PixelAt(canvas, at4.x, at4.y), kOffsetBackGround);
}

TEST(Paint, BookmarkBitmapMustBeAStripOf200By10)
{
    PaintFixture f;
    const platform::Bitmap strip = TestStrip();
    f.window->ClearRecords();
    f.editor.SetBookmarkBitmap(&strip);
    // The editor holds a bitmap equal to the one passed in, split into 20 icons.
    EXPECT_EQ(f.editor.BookmarkBitmap(), strip);
    EXPECT_EQ(f.editor.BookmarkIcons().Count(), 20);
    // Pixel (0, 0) of an icon is the key colour, so it reads as transparent. The pixel beside it
    // reads as the icon colour.
    EXPECT_EQ(f.editor.BookmarkIcons().ImagePixel(7, 0, 0), std::nullopt);
    EXPECT_EQ(f.editor.BookmarkIcons().ImagePixel(7, 1, 0), Rgb(7, 100, 200));
    // The gutter cells of the visible rows are repainted.
    const int32_t top = f.editor.TopRow();
    // Only gutter column 0 for the visible rows is invalidated, not the whole client.
    EXPECT_EQ(f.window->Invalidations(),
              (std::vector<platform::Invalidation>{
                  {false, f.editor.BlockRect(0, top, 0, top + f.editor.VisibleRowCount())}}));

    // A transposed strip, one a row short and an empty one are each rejected with the same
    // message.
    for (const auto& [width, height] : {std::pair{10, 200}, std::pair{200, 9}, std::pair{0, 0}}) {
        const platform::Bitmap wrong(width, height);
        try {
            f.editor.SetBookmarkBitmap(&wrong);
            // Reached only if SetBookmarkBitmap returns without throwing.
            ADD_FAILURE() << width << " x " << height << " was taken";
        } catch (const EQzHException& error) {
            EXPECT_STREQ(error.what(), "Invalid bookmark bitmap (must be 10 x 200 px)");
        }
        // After a rejection the previous strip and its 20 icons are still in place.
        EXPECT_EQ(f.editor.BookmarkBitmap(), strip);
        EXPECT_EQ(f.editor.BookmarkIcons().Count(), 20);
    }

    // Null brings the built-in strip back (there is none among a test program's resources, so
    // natively the icons are gone) and repaints the gutter again.
    f.window->ClearRecords();
    f.editor.SetBookmarkBitmap(nullptr);
    const platform::Bitmap builtIn =
        platform::LoadBitmapResource("BOOKMARKICONS").value_or(platform::Bitmap{});
    EXPECT_NE(f.editor.BookmarkBitmap(), strip);
    EXPECT_EQ(f.editor.BookmarkBitmap(), builtIn);
    EXPECT_EQ(f.editor.BookmarkIcons().Count(), builtIn.IsEmpty() ? 0 : 20);
    if (!builtIn.IsEmpty()) {
        EXPECT_NE(f.editor.BookmarkIcons().ImagePixel(7, 1, 0), Rgb(7, 100, 200));
    }
    EXPECT_EQ(f.window->Invalidations().size(), 1u);
}

TEST(Paint, OnlyCellsInTheUpdateRegionAreDrawn)
{
    PaintFixture f;
    // Col 6 of row 3 is byte 18's first digit (row 3 starts at byte 16). Col 0 of row 4 is a
    // gutter cell.
    const Rect first = f.Cell(6, 3);
    const Rect second = f.Cell(0, 4);
    // The update rectangle spans both cells; the region holds only the two.
    const Rect update{second.left, first.top, first.right, second.bottom};
    const Rect client = f.editor.ClientRect();
    RecordingCanvas canvas(client.Width(), client.Height());
    // The clip rectangles form the update region, so cells inside the bounding rectangle but
    // outside both clips must be skipped.
    canvas.SetClipRects({first, second});
    f.editor.Paint(canvas, update);
    std::set<std::pair<int32_t, int32_t>> drawn;
    for (const CanvasOp& op : OpsOfKind(canvas, CanvasOp::Kind::Text))
        drawn.insert({op.rect.left, op.rect.top});
    EXPECT_EQ(drawn, (std::set<std::pair<int32_t, int32_t>>{{first.left, first.top},
                                                            {second.left, second.top}}));
    // Byte 18 is 0x12, so its first digit is "1".
    EXPECT_EQ(TextIn(canvas, first)->text, "1"); // byte 18's first digit

    // Nothing at all outside the update rectangle.
    RecordingCanvas small(client.Width(), client.Height());
    // With no clip rectangles set, the update rectangle alone limits the drawing to this one cell.
    f.editor.Paint(small, first);
    ASSERT_EQ(OpsOfKind(small, CanvasOp::Kind::Text).size(), 1u);
    EXPECT_EQ(OpsOfKind(small, CanvasOp::Kind::Text)[0].rect.left, first.left);
}

TEST(Paint, GridLinesFollowCellEdges)
{
    PaintFixture f;
    f.editor.SetDrawGridLines(true);
    // Turning off the 3D gutter makes the gutter edge use the grid colour.
    f.editor.SetDrawGutter3D(false);
    const RecordingCanvas canvas = f.PaintAll();
    const Rect data = f.Cell(6, 3);
    // A cell's bottom pixel row is the grid line. The row above it is not.
    EXPECT_EQ(PixelAt(canvas, data.left, data.bottom - 1), kGrid);
    EXPECT_EQ(PixelAt(canvas, data.right - 1, data.bottom - 1), kGrid);
    EXPECT_NE(PixelAt(canvas, data.left, data.bottom - 2), kGrid);
    const Rect separator = f.Cell(f.editor.Layout().SeparatorColumn(), 3);
    // The separator column carries a one-pixel grid line on its left edge only.
    EXPECT_EQ(PixelAt(canvas, separator.left, separator.top), kGrid);
    EXPECT_NE(PixelAt(canvas, separator.left + 1, separator.top), kGrid);
    const Rect last = f.Cell(f.editor.ColCount() - 1, 3);
    EXPECT_EQ(PixelAt(canvas, last.right - 1, last.top), kGrid);
    // The spacer column at col 1 gets a bottom line but no line at its top.
    const Rect spacer = f.Cell(1, 3);
    EXPECT_EQ(PixelAt(canvas, spacer.left + 1, spacer.bottom - 1), kGrid);
    EXPECT_EQ(PixelAt(canvas, spacer.left + 1, spacer.top), kBackground);
    // The gutter edge.
    const int32_t gutter = f.editor.ColWidth(0);
    EXPECT_EQ(PixelAt(canvas, gutter - 1, data.top), kGrid);
}

TEST(Paint, GutterAndRulerEdgesAre3DOrGridLines)
{
    // The 3D edge colours are the system button colours, resolved to RGB for comparison with
    // pixels.
    const TColor shadow = platform::ColorToRGB(platform::SystemColor(platform::kColorBtnShadow));
    const TColor highlight =
        platform::ColorToRGB(platform::SystemColor(platform::kColorBtnHighlight));
    for (const bool threeD : {true, false}) {
        PaintFixture f;
        f.editor.SetShowRuler(true);
        f.editor.SetDrawGridLines(true);
        f.editor.SetDrawGutter3D(threeD);
        const RecordingCanvas canvas = f.PaintAll();
        const int32_t gutter = f.editor.ColWidth(0);
        // Rows 0 and 1 together end where the gutter's vertical edge begins and where the
        // horizontal edge lies.
        const int32_t ruler = f.editor.RowHeight(0) + f.editor.RowHeight(1);
        const int32_t below = f.editor.ClientHeight() - 1;
        const int32_t right = f.editor.ClientWidth() - 1;
        // The vertical edge is sampled at its top, halfway down a row, and at the client's last
        // pixel row.
        for (const int32_t y : {ruler, ruler + f.editor.Layout().RowHeight() / 2, below}) {
            EXPECT_EQ(PixelAt(canvas, gutter, y), threeD ? shadow : kBackground) << y;
            EXPECT_EQ(PixelAt(canvas, gutter - 1, y), threeD ? highlight : kGrid) << y;
        }
        // The horizontal edge has two pixel rows, checked from the gutter edge to the right
        // border.
        for (const int32_t x : {gutter - 1, gutter + 40, right}) {
            EXPECT_EQ(PixelAt(canvas, x, ruler - 1), threeD ? shadow : kGrid) << x;
            EXPECT_EQ(PixelAt(canvas, x, ruler - 2), threeD ? highlight : kOffsetBackGround) << x;
        }
    }
}

TEST(Paint, TheAreaBeyondTheCellsIsFilled)
{
    // 20 bytes and a small grid leave room to the right of and below the cells.
    PaintFixture f(20);
    f.editor.SetShowRuler(true);
    f.editor.SetDrawGutter3D(false);
    const RecordingCanvas canvas = f.PaintAll();
    const int32_t gridRight = f.editor.HorizontalExtents().gridBoundary;
    const int32_t gridBottom = f.editor.VerticalExtents().gridBoundary;
    const int32_t ruler = f.editor.RowHeight(0);
    // Both asserts ensure that some area beyond the cells exists to be checked.
    ASSERT_LT(gridRight, f.editor.ClientWidth());
    ASSERT_LT(gridBottom, f.editor.ClientHeight());
    // Past the grid's right edge, row 0's band keeps the offset background and everything below it
    // is the plain background.
    EXPECT_EQ(PixelAt(canvas, gridRight, ruler - 1), kOffsetBackGround);
    EXPECT_EQ(PixelAt(canvas, gridRight, ruler), kBackground);
    const int32_t gutter = f.editor.ColWidth(0);
    // Below the grid, the gutter's band keeps its offset background down to the gutter edge.
    EXPECT_EQ(PixelAt(canvas, gutter - 1, gridBottom), kOffsetBackGround);
    EXPECT_EQ(PixelAt(canvas, gutter, gridBottom), kBackground);
    EXPECT_EQ(PixelAt(canvas, gutter + 1, f.editor.ClientHeight() - 1), kBackground);
}

TEST(Paint, TheDropMarkerIsA2PixelLineInTheTextColour)
{
    // The using-declaration exposes SetDropMarkerCell, which the fixture's editor type does not
    // offer publicly.
    class MarkedEditor : public TCustomQzHexEditor {
    public:
        using TCustomQzHexEditor::SetDropMarkerCell;
    };
    MarkedEditor editor;
    auto port = std::make_unique<platform::RecordingWindow>(editor);
    // A recording window is attached as the editor's port before bounds, bytes and colours are
    // set.
    editor.CreateHandle(std::move(port), 0);
    editor.SetBounds({0, 0, 800, 600});
    LoadBytes(editor, std::vector<uint8_t>(40, 0x11));
    UseDistinctColors(editor);
    editor.SetDropMarkerCell(GridCoord{6, 3});
    const Rect client = editor.ClientRect();
    RecordingCanvas canvas(client.Width(), client.Height());
    editor.Paint(canvas, client);
    const Rect cell = editor.CellRect(6, 3);
    std::vector<CanvasOp> lines = OpsOfKind(canvas, CanvasOp::Kind::Line);
    // Only lines with a 2-pixel pen are kept, so other lines such as grid lines are ignored.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const CanvasOp& op) { return op.penWidth != 2; }),
                lines.end());
    ASSERT_EQ(lines.size(), 1u);
    // The marker is vertical, one pixel inside the cell's left edge, running from top + 1 to
    // bottom − 1.
    EXPECT_EQ(lines[0].from, (Point{cell.left + 1, cell.top + 1}));
    EXPECT_EQ(lines[0].to, (Point{cell.left + 1, cell.bottom - 1}));
    // Col 6 of row 3 is byte 18, in group 9, an odd group, so its text colour is kEvenColumn.
    EXPECT_EQ(lines[0].color, kEvenColumn);
}

TEST(PaintColors, InverseAndGray)
{
    // Each channel becomes 255 minus itself: 0x12 becomes 0xED.
    EXPECT_EQ(editor::Painter::InverseColor(Rgb(0x12, 0x34, 0x56)), Rgb(0xED, 0xCB, 0xA9));
    const TColor window = platform::SystemColor(platform::kColorWindow);
    // A system colour is resolved to RGB before it is inverted, and the mask keeps the top byte
    // clear.
    EXPECT_EQ(editor::Painter::InverseColor(window), platform::ColorToRGB(window) ^ 0x00FFFFFFu);
    struct Case {
        TColor color;
        uint8_t gray;
    };
    // Each expected result has equal channels. White and black map to themselves.
    const Case cases[] = {{platform::kWhite, 255}, {platform::kBlack, 0}, {Rgb(255, 0, 0), 73},
                          {Rgb(0, 255, 0), 145},   {Rgb(0, 0, 255), 35},  {Rgb(10, 20, 30), 18}};
    for (const Case& c : cases)
        EXPECT_EQ(editor::Painter::GrayColor(c.color), Rgb(c.gray, c.gray, c.gray)) << c.color;
}

TEST(PaintFocus, GainingTheFocusBuildsAndPlacesTheCaret)
{
    PaintFixture f;
    ASSERT_TRUE(f.editor.MoveCurrentCell(6, 3));
    // Clearing the records means the expected caret calls start with the focus change.
    f.window->ClearRecords();
    f.window->SetFocus();
    const Rect cell = f.Cell(6, 3);
    // On gaining focus, any old caret is destroyed first. A new one is created one character wide
    // and two pixels shorter than a row, then shown, then placed.
    const std::vector<CaretCall> expected = {
        {CaretCall::Kind::Destroy, {}},
        {CaretCall::Kind::Create, {f.W(), f.editor.Layout().RowHeight() - 2}},
        {CaretCall::Kind::Show, {}},
        {CaretCall::Kind::SetPos, {cell.left, cell.top}},
    };
    EXPECT_EQ(f.window->CaretCalls(), expected);
    EXPECT_TRUE(f.window->CaretVisible());
    // The whole client is invalidated when the focus is gained.
    EXPECT_TRUE(f.window->Invalidations().back().wholeClient);

    // Painting the caret's cell places the caret there as well.
    f.window->ClearRecords();
    // Painting repeats the SetPos for the caret's cell without rebuilding the caret.
    f.PaintAll();
    EXPECT_EQ(f.window->CaretCalls(),
              (std::vector<CaretCall>{{CaretCall::Kind::SetPos, {cell.left, cell.top}}}));
}

TEST(PaintFocus, ACaretCellOutOfViewParksTheCaret)
{
    // 4000 bytes give enough rows to scroll the caret's row well out of view.
    PaintFixture f(4000);
    ASSERT_TRUE(f.editor.MoveCurrentCell(6, 3));
    f.editor.SetTopRowClamped(100);
    // CellRect returns an empty rectangle for a cell outside the view.
    ASSERT_TRUE(f.editor.CellRect(6, 3).IsEmpty());
    f.window->SetFocus();
    // The caret is parked off the window instead of being placed at an empty rectangle.
    EXPECT_EQ(f.window->CaretPos(), (Point{-50, -50}));
}

TEST(PaintFocus, LosingTheFocusDestroysTheCaretAndEndsSelectionExtension)
{
    PaintFixture f;
    f.window->SetFocus();
    // Extension is switched on so the test can show that losing focus switches it off.
    f.editor.SetSelectionExtension(true);
    f.window->ClearRecords();
    f.window->RemoveFocus();
    // The caret is hidden before it is destroyed, and no caret remains afterwards.
    EXPECT_EQ(f.window->CaretCalls(), (std::vector<CaretCall>{{CaretCall::Kind::Hide, {}},
                                                              {CaretCall::Kind::Destroy, {}}}));
    EXPECT_FALSE(f.window->Caret());
    EXPECT_FALSE(f.editor.Selection().Extension());
    EXPECT_TRUE(f.window->Invalidations().back().wholeClient);
}

TEST(PaintFocus, AResizePlacesTheCaretThroughAPostedMessage)
{
    PaintFixture f;
    f.window->SetFocus();
    ASSERT_TRUE(f.editor.MoveCurrentCell(6, 3));
    // Delivering the pending messages first leaves only the resize's message to check.
    f.window->DeliverPostedMessages();
    f.window->ClearRecords();
    f.editor.SetBounds({0, 0, 700, 500});
    const uint32_t message = 0x0400 + 3;
    // The resize only posts a message, with both parameters 7. The caret is not moved until that
    // message is delivered.
    EXPECT_EQ(f.window->PostedMessages(), (std::vector<platform::PostedMessage>{{message, 7, 7}}));
    EXPECT_TRUE(f.window->CaretCalls().empty());
    f.window->DeliverPostedMessages();
    const Rect cell = f.Cell(6, 3);
    EXPECT_EQ(f.window->CaretCalls(),
              (std::vector<CaretCall>{{CaretCall::Kind::SetPos, {cell.left, cell.top}}}));

    // Another first parameter is ignored, but the message is still the editor's.
    f.window->ClearRecords();
    intptr_t result = -1;
    // The message is reported handled with result 0, but a first parameter of 6 places no caret.
    EXPECT_TRUE(f.editor.CustomMessage(message, 6, 7, result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(f.window->CaretCalls().empty());
}

TEST(PaintFocus, TheCaretsShapeFollowsCaretKind)
{
    enum class Shape { Block, LeftBar, BottomBar };
    struct Case {
        TQzHCaretKind kind;
        bool insert;
        Shape shape;
        // The white part of a width x height caret bitmap: all of it, or a bar 2 pixels thick.
        Rect white(int32_t width, int32_t height) const
        {
            if (shape == Shape::LeftBar) return Rect{0, 0, 2, height};
            if (shape == Shape::BottomBar) return Rect{0, height - 2, width, height};
            return Rect{0, 0, width, height};
        }
    };
    // Automatic: a block in overwrite mode, a bar on the left in insert mode; the other kinds
    // whatever the mode.
    const Case cases[] = {
        {ckFull, false, Shape::Block},       {ckLeft, false, Shape::LeftBar},
        {ckBottom, false, Shape::BottomBar}, {ckAuto, false, Shape::Block},
        {ckAuto, true, Shape::LeftBar},      {ckBottom, true, Shape::BottomBar},
        {ckFull, true, Shape::Block},        {ckLeft, true, Shape::LeftBar},
    };
    for (const Case& c : cases) {
        PaintFixture f;
        // Insert mode and caret kind are set before focus, because the caret bitmap is built when
        // focus arrives.
        f.editor.SetInsertMode(c.insert);
        f.editor.SetCaretKind(c.kind);
        f.window->SetFocus();
        ASSERT_TRUE(f.window->Caret());
        const platform::Bitmap& caret = *f.window->Caret();
        ASSERT_EQ(caret.Width(), f.W());
        ASSERT_EQ(caret.Height(), f.editor.Layout().RowHeight() - 2);
        const Rect white = c.white(caret.Width(), caret.Height());
        // Every pixel of the caret bitmap is checked: white inside the expected part, black
        // everywhere else.
        for (int32_t y = 0; y < caret.Height(); ++y)
            for (int32_t x = 0; x < caret.Width(); ++x)
                ASSERT_EQ(caret.Pixel(x, y),
                          white.Contains({x, y}) ? platform::kWhite : platform::kBlack)
                    << "kind " << int{c.kind} << " at " << x << "," << y;
    }
}

} // namespace
