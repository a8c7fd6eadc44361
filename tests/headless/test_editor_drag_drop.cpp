// The extended editor's drag and drop on the headless backend: the drop effects, the drop marker
// and its auto-scroll, where a drop inserts, a drag of the selection dropped on the editor itself
// (the test's user calls the editor's drop handler from inside the drag), elsewhere, cancelled or
// failing, the drop target's registration following the option and the window, and errors in a
// drop shown in the error box.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/dragdrop/DropHandler.h"
#include "editor/dragdrop/DropSourceRules.h"
#include "platform/RecordingWindow.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"
#include "platform/headless/HeadlessDragDrop.h"
#include "platform/headless/HeadlessErrorBox.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/FileListBlocks.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::DragOutcome;
using platform::DragResult;
using platform::DropEffect;
using platform::GridCoord;
using platform::Point;
using platform::headless::DragDrop;
using platform::headless::HeadlessDataContents;
using platform::headless::HeadlessOffer;

// Drives TQzHexEditorEx's drag and drop through its DropHandler and the headless backend. DropAt
// plays an incoming drag as enter, over and drop at a byte's cell. DragSelection starts the
// editor's own drag with a mouse press and move, running the test's user callback inside RunDrag
// and answering with a scripted result. Effects are read through DropEffectFor after
// FindAcceptedFormat has filled the drop route's format slot. Marker tests aim at cells through
// CellRect and CellAtOffset and read back the drop position, marker cell, scroll position and
// invalidations; registration is read from the backend's targets map.
constexpr DropEffect kNone = platform::kDropEffectNone;
constexpr DropEffect kCopy = platform::kDropEffectCopy;
constexpr DropEffect kMove = platform::kDropEffectMove;
constexpr DropEffect kLink = platform::kDropEffectLink;

// A data object from another program offering one format.
platform::DataObject* Offering(platform::ClipboardFormat format, Bytes block)
{
    HeadlessOffer offer;
    offer.format = platform::OfferedFormat{format};
    offer.block = std::move(block);
    HeadlessDataContents contents;
    contents.offers = {offer};
    return platform::headless::NewDataObject(std::move(contents));
}

class EditorDragDropTest : public testing::Test {
protected:
    // The editor member is declared before window, so it already exists when the initializer opens
    // its recording window.
    EditorDragDropTest() : window(OpenRecordingWindow(*editor)) {}

    void SetUp() override
    {
        platform::headless::ResetDragDrop();
        platform::headless::ShownErrors().clear();
    }
    void TearDown() override
    {
        // The editor goes first, so its revocation and clipboard release run before the shared
        // state is reset.
        editor.reset();
        platform::headless::ResetDragDrop();
        platform::headless::ResetClipboard();
        platform::headless::ResetDataObjects();
    }

    void Load(int32_t count, bool insertMode = true)
    {
        // The tests below expect Load(10) to hold 0 through 9, so each byte's value equals its
        // offset.
        LoadBytes(*editor, CountingBytes(count));
        editor->SetInsertMode(insertMode);
    }
    editor::DropHandler& Handler() { return *editor->DropHandler(); }

    // The middle of the cell.
    Point PointIn(GridCoord cell) const
    {
        const platform::Rect rect = editor->CellRect(cell.col, cell.row);
        EXPECT_FALSE(rect.IsEmpty()) << "cell (" << cell.col << ", " << cell.row << ") in view";
        // The integer midpoint of the rectangle lies well inside the cell whatever its size.
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // The middle of offset's first digit cell (or character cell).
    Point PointOn(int32_t offset, bool charPane = false) const
    {
        // charPane picks the character column instead of the first hex digit.
        return PointIn(editor->CellAtOffset(offset, charPane));
    }

    // Presses on the selection and moves the pointer past the drag threshold: the drag of the
    // selection starts; user plays the user's part while it runs, and answer is what the system
    // then reports.
    void DragSelection(std::function<void(platform::DataObject* data)> user, DragResult answer)
    {
        // Dragging the selection needs the option on, and switching it on also registers the drop
        // target.
        editor->SetOleDragDrop(true);
        const Point press = PointOn(editor->Selection().Start());
        window->SetCursorClientPos(press);
        // The window's cursor position and shift state are set to match the press.
        window->SetShiftState(platform::kShiftLeftButton);
        editor->MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton, press.x,
                          press.y);
        // RunDrag runs synchronously inside MouseMove, so the callback and the answer must be
        // installed before the move; the user receives the dragged data object.
        DragDrop().user = [user](const platform::headless::DragCall& call) { user(call.data); };
        DragDrop().answers = {answer};
        // Moving six pixels to the right passes the drag threshold and starts the drag.
        editor->MouseMove(platform::kShiftLeftButton, press.x + 6, press.y);
        ASSERT_EQ(DragDrop().drags.size(), 1u) << "the drag started";
    }

    // The user drags data over the editor to offset's cell and drops it with keyState.
    editor::DropAnswer DropAt(platform::DataObject* data, int32_t offset, uint32_t keyState,
                              DropEffect& effect)
    {
        // The effect starts with all three allowed, as the system would offer.
        effect = kCopy | kMove | kLink;
        const Point at = PointOn(offset);
        if (Handler().DragEnter(data, keyState, at, effect) != editor::DropAnswer::Ok)
            return editor::DropAnswer::Refused;
        Handler().DragOver(keyState, at, effect);
        // DragOver narrows effect, so it is reset before Drop to let Drop choose afresh.
        effect = kCopy | kMove | kLink;
        return Handler().Drop(data, keyState, at, effect);
    }

    std::unique_ptr<TQzHexEditorEx> editor = std::make_unique<TQzHexEditorEx>();
    platform::RecordingWindow* window; // owned by the editor
};

// ---- Drop effects.

TEST_F(EditorDragDropTest, TheEffectOfAForeignDropFollowsShiftAndAFileListMovedIsALink)
{
    struct Case {
        platform::ClipboardFormat format;
        uint32_t keyState;
        DropEffect effect;
    };
    const platform::ClipboardFormat own = editor::QzHClipboardFormats().own;
    // Plain text copies by default and moves with Shift, while Ctrl alone keeps a copy. The own
    // format with both keys moves. A file list becomes a link with Shift instead of a move.
    const Case cases[] = {
        {platform::kClipboardText, 0, kCopy},
        {platform::kClipboardText, kMkShift, kMove},
        {platform::kClipboardText, kMkControl, kCopy},
        {own, kMkShift | kMkControl, kMove},
        {kCfHDrop, 0, kCopy},
        {kCfHDrop, kMkShift, kLink},
        {kCfHDrop, kMkControl, kCopy},
    };
    Load(10);
    for (const Case& c : cases) {
        DropEffect offered = kCopy;
        // FindAcceptedFormat fills the drop route's format slot that DropEffectFor reads, so each
        // case's format decides its effect.
        ASSERT_TRUE(editor->FindAcceptedFormat(Offering(c.format, {1, 0}), editor::DataRoute::Drop,
                                               offered));
        EXPECT_EQ(editor->DropEffectFor(c.keyState), c.effect)
            << "format " << c.format << ", keys " << c.keyState;
    }
}

TEST_F(EditorDragDropTest, TheEditorsOwnDragMovesOrCopiesWithCtrl)
{
    struct Case {
        uint32_t keyState;
        DropEffect effect;
    };
    // During the editor's own drag only Ctrl matters: no Ctrl moves, Ctrl copies, and Shift
    // changes nothing.
    const Case cases[] = {
        {0, kMove}, {kMkShift, kMove}, {kMkControl, kCopy}, {kMkShift | kMkControl, kCopy}};
    Load(40);
    DropEffect slot = kCopy;
    // A file list goes into the drop slot first, showing that its Shift-to-link rule does not
    // apply during the editor's own drag.
    ASSERT_TRUE(editor->FindAcceptedFormat(Offering(kCfHDrop, test::AnsiFileListBlock({"x"})),
                                           editor::DataRoute::Drop, slot));
    editor->SelectRange(4, 7);
    std::vector<DropEffect> effects;
    DragSelection(
        [&](platform::DataObject*) {
            EXPECT_TRUE(editor->Dragging());
            // The effects are taken inside the drag, while Dragging() is true, and checked once
            // RunDrag returns.
            for (const Case& c : cases) effects.push_back(editor->DropEffectFor(c.keyState));
        },
        DragResult{DragOutcome::Cancelled, kNone});
    ASSERT_EQ(effects.size(), std::size(cases));
    for (size_t i = 0; i < effects.size(); ++i)
        EXPECT_EQ(effects[i], cases[i].effect) << "keys " << cases[i].keyState;
    // Ending the drag, here by a cancel, clears the dragging state.
    EXPECT_FALSE(editor->Dragging());
}

// ---- The drop position and its marker.

// A point a drop is held at, and the offset and pane it aims at.
struct DropPointCase {
    const char* what;
    Point point;
    int32_t offset;
    bool charPane;
};

TEST_F(EditorDragDropTest, TheDropPositionAndItsMarker)
{
    // 100 bytes, 16 a row: rows 2 to 8, the last holding 96..99; the selection 40..43.
    Load(100);
    // The ruler adds the fixed top row that the "ruler" case points at.
    editor->SetShowRuler(true);
    editor->SelectRange(40, 43);
    const int32_t lastCol = editor->ColCount() - 1;
    const platform::AxisExtents cols = editor->HorizontalExtents();
    const platform::AxisExtents rows = editor->VerticalExtents();
    // These checks make sure that points right of and below the grid still land in the client
    // area.
    ASSERT_LT(cols.gridBoundary, editor->ClientWidth() - 10) << "room right of the grid";
    ASSERT_LT(rows.gridBoundary, editor->ClientHeight() - 10) << "room below the grid";
    const Point rowFour = PointIn({4, 4});
    // Columns 0 and 1 are the gutter, and byte k's digits are columns 2k+2 and 2k+3. Column 13 on
    // row 3 is thus the second digit of byte 5 on the second data row: 16 + 5 = 21. The ruler at
    // column 8 aims at byte 3, and the gutter on row 4 at 32. Points inside the selection aim at
    // its start, 40. Points past the data clamp to the append position 100, such as byte 10 of the
    // last row: 96 + 10 = 106.
    const DropPointCase cases[] = {
        {"a digit cell", PointOn(21), 21, false},
        {"a second digit cell", PointIn({2 * 5 + 3, 3}), 21, false},
        {"a character cell", PointOn(21, true), 21, true},
        {"the gutter: column 2", PointIn({0, 4}), 32, false},
        {"the ruler: row 2", PointIn({8, 0}), 3, false},
        {"the selection: before it", PointOn(42), 40, false},
        {"the selection's end", PointOn(43, true), 40, true},
        {"just after the selection", PointOn(44), 44, false},
        {"the empty cell after the last byte", PointOn(100), 100, false},
        {"an empty cell further right", PointIn({2 * 10 + 2, 8}), 100, false},
        {"below the last row: append", {rowFour.x, rows.gridBoundary + 5}, 100, false},
        {"below the character pane: append",
         {PointOn(3, true).x, rows.gridBoundary + 5},
         100,
         true},
        {"right of the last column: its row's last cell",
         {cols.gridBoundary + 5, rowFour.y},
         editor->OffsetAtCell(lastCol, 4).offset,
         true},
    };
    for (const DropPointCase& c : cases) {
        EXPECT_EQ(editor->UpdateDropPosition(c.point.x, c.point.y), c.offset) << c.what;
        EXPECT_EQ(editor->DropPosition(), c.offset) << c.what;
        EXPECT_EQ(editor->DropMarkerCell(), editor->CellAtOffset(c.offset, c.charPane)) << c.what;
        // All rows fit in the view, so no point may scroll it off row 2.
        EXPECT_EQ(editor->TopRow(), 2) << c.what;
    }
    editor->HideDropMarker();
    EXPECT_FALSE(editor->DropMarkerShown());
    // Hiding the marker also clears the drop position to -1.
    EXPECT_EQ(editor->DropPosition(), -1);
}

// Points that OLE hands over from the editor's border and scroll bars lie outside the client
// area; with the view scrolled far from the data's ends, each aims at the nearest cell in view.
TEST_F(EditorDragDropTest, PointsOutsideTheClientAreaAimAtTheNearestCellInView)
{
    // 4096 bytes, 16 a row: data rows 2 to 257.
    Load(4096);
    editor->SetShowRuler(true);
    constexpr int32_t kTop = 100;
    // The view sits far from both ends of the 256 data rows, so clamping must keep to cells in
    // view rather than to the data's ends.
    editor->SetTopRowClamped(kTop);
    ASSERT_EQ(editor->TopRow(), kTop);
    const platform::AxisExtents rows = editor->VerticalExtents();
    const int32_t bottom = rows.lastInView;
    ASSERT_GT(bottom, kTop + 3);
    const int32_t middle = kTop + 3;
    // Row 2 is the first data row, so offsetOf(100, 5) = 98 * 16 + 5 = 1573.
    auto offsetOf = [](int32_t row, int32_t inRow) { return (row - 2) * 16 + inRow; };
    // Column 2 * 5 + 2 is the first digit of byte 5 in a row.
    const int32_t byteFiveX = PointIn({2 * 5 + 2, kTop}).x;
    const int32_t middleY = PointIn({2, middle}).y;
    // Points below aim at the last row in view and points above at the top row. Points left aim at
    // the row's first byte, and points right at its last byte in the character pane.
    const DropPointCase cases[] = {
        {"1 pixel below the client area",
         {byteFiveX, editor->ClientHeight()},
         offsetOf(bottom, 5),
         false},
        {"the horizontal scroll bar",
         {byteFiveX, editor->ClientHeight() + 10},
         offsetOf(bottom, 5),
         false},
        {"the left border", {-2, middleY}, offsetOf(middle, 0), false},
        {"above the client area", {byteFiveX, -3}, offsetOf(kTop, 5), false},
        {"the vertical scroll bar",
         {editor->ClientWidth() + 8, middleY},
         offsetOf(middle, 15),
         true},
    };
    for (const DropPointCase& c : cases) {
        // Resetting the top row each time keeps an edge point in one case from scrolling the view
        // that the next case sees.
        editor->SetTopRowClamped(kTop);
        EXPECT_EQ(editor->UpdateDropPosition(c.point.x, c.point.y), c.offset) << c.what;
        EXPECT_EQ(editor->DropMarkerCell(), editor->CellAtOffset(c.offset, c.charPane)) << c.what;
    }
}

TEST_F(EditorDragDropTest, MovingTheMarkerRepaintsTheOldAndTheNewCellAndHidingItAll)
{
    Load(100);
    editor->UpdateDropPosition(PointOn(5).x, PointOn(5).y);
    // Offset 5 sits on row 2, the first data row when no ruler is shown.
    const platform::Rect old = editor->CellRect(editor->CellAtOffset(5, false).col, 2);
    window->ClearRecords();
    editor->UpdateDropPosition(PointOn(6).x, PointOn(6).y);
    const GridCoord cell = editor->CellAtOffset(6, false);
    // Moving the marker repaints exactly the old cell and the new one, neither as a whole-client
    // repaint.
    EXPECT_EQ(window->Invalidations(),
              (std::vector<platform::Invalidation>{{false, old},
                                                   {false, editor->CellRect(cell.col, cell.row)}}));
    window->ClearRecords();
    editor->UpdateDropPosition(PointOn(6).x + 1, PointOn(6).y);
    // A move within the same cell repaints nothing.
    EXPECT_TRUE(window->Invalidations().empty()) << "the same cell";
    editor->HideDropMarker();
    ASSERT_EQ(window->Invalidations().size(), 1u);
    // Hiding repaints the whole client area in one invalidation.
    EXPECT_TRUE(window->Invalidations()[0].wholeClient);
}

TEST_F(EditorDragDropTest, AReleaseOfTheMouseHidesTheMarker)
{
    Load(100);
    editor->UpdateDropPosition(PointOn(5).x, PointOn(5).y);
    // A button release hides the marker whatever the point.
    editor->MouseUp(platform::MouseButton::Left, 0, 1, 1);
    EXPECT_FALSE(editor->DropMarkerShown());
}

// The view shows rows TopRow .. TopRow + VisibleRowCount - 1 fully; each notification on an edge
// row or column scrolls by one, except on the first row or column of the data and the last one.
TEST_F(EditorDragDropTest, TheMarkerOnAnEdgeScrollsOneRowAndOneColumnPerNotification)
{
    Load(64 * 100);
    // At 64 bytes a row the rows are wider than the view, so the left column can scroll.
    editor->SetBytesPerRow(64);
    const int32_t rowsInView = editor->VisibleRowCount();
    const int32_t colsInView = editor->VisibleColCount();
    ASSERT_LT(colsInView, editor->ColCount() - 20) << "64 bytes a row are wider than the view";
    struct Case {
        const char* what;
        GridCoord start; // (LeftCol, TopRow)
        // The cell pointed at, relative to (LeftCol, TopRow).
        GridCoord relative;
        GridCoord scrolled; // (LeftCol, TopRow) afterwards
    };
    // Relative (1, 0) is the top row and (0, 2) the left column. A start row or column of 2 is the
    // first data row or column, which cannot scroll further back. The corner case scrolls both
    // ways at once.
    const Case cases[] = {
        {"the top row", {2, 10}, {1, 0}, {2, 9}},
        {"the top row, first of the data", {2, 2}, {1, 0}, {2, 2}},
        {"the last fully visible row", {2, 10}, {1, rowsInView - 1}, {2, 11}},
        {"a middle row", {2, 10}, {1, 2}, {2, 10}},
        {"the left column", {10, 10}, {0, 2}, {9, 10}},
        {"the left column, first of the data", {2, 10}, {0, 2}, {2, 10}},
        {"the last fully visible column", {10, 10}, {colsInView - 1, 2}, {11, 10}},
        {"the top-left corner", {10, 10}, {0, 0}, {9, 9}},
    };
    for (const Case& c : cases) {
        // The setters clamp, so the check below confirms each start took effect.
        editor->SetLeftColClamped(c.start.col);
        editor->SetTopRowClamped(c.start.row);
        ASSERT_EQ((GridCoord{editor->LeftCol(), editor->TopRow()}), c.start) << c.what;
        const Point at = PointIn({c.start.col + c.relative.col, c.start.row + c.relative.row});
        editor->UpdateDropPosition(at.x, at.y);
        EXPECT_EQ((GridCoord{editor->LeftCol(), editor->TopRow()}), c.scrolled) << c.what;
    }
    editor->SetLeftColClamped(2);
    editor->SetTopRowClamped(10);
    const Point top = PointIn({3, 10});
    editor->UpdateDropPosition(top.x, top.y);
    editor->UpdateDropPosition(top.x, top.y);
    // Two notifications on the top row move it from 10 to 8, one row each, without the pointer
    // moving.
    EXPECT_EQ(editor->TopRow(), 8) << "a row per notification while the pointer rests";
}

// The fixed rows (the ruler) and columns (the gutter) are never edge cells: a drop held over them
// aims at the nearest data cell but does not scroll, while one on that data cell does.
TEST_F(EditorDragDropTest, ADropHeldOverTheRulerOrTheGutterDoesNotScroll)
{
    Load(64 * 100);
    editor->SetBytesPerRow(64);
    editor->SetShowRuler(true);
    struct Case {
        const char* what;
        GridCoord start; // (LeftCol, TopRow)
        GridCoord cell;  // the cell pointed at
        GridCoord scrolled;
    };
    const Case cases[] = {
        {"the ruler", {2, 10}, {3, 0}, {2, 10}},
        {"the gutter", {10, 10}, {0, 12}, {10, 10}},
        {"the top data row", {2, 10}, {3, 10}, {2, 9}},
        {"the left data column", {10, 10}, {10, 12}, {9, 10}},
    };
    for (const Case& c : cases) {
        editor->SetLeftColClamped(c.start.col);
        editor->SetTopRowClamped(c.start.row);
        ASSERT_EQ((GridCoord{editor->LeftCol(), editor->TopRow()}), c.start) << c.what;
        const Point at = PointIn(c.cell);
        // This check makes sure the point really hits the ruler or gutter cell rather than a
        // neighbouring data cell.
        ASSERT_EQ(editor->MouseToCell(at.x, at.y), c.cell) << c.what;
        editor->UpdateDropPosition(at.x, at.y);
        // The marker still shows over the fixed cells, aimed at the nearest data cell.
        EXPECT_TRUE(editor->DropMarkerShown()) << c.what;
        EXPECT_EQ((GridCoord{editor->LeftCol(), editor->TopRow()}), c.scrolled) << c.what;
    }
}

TEST_F(EditorDragDropTest, TheLastRowOfTheDataDoesNotScroll)
{
    Load(64 * 100);
    editor->SetBytesPerRow(64);
    // At the greatest top row the last data row is in view; a drop held there must not scroll past
    // the end.
    editor->SetTopRowClamped(editor->MaxTopRow());
    const int32_t top = editor->TopRow();
    const Point last = PointIn({3, editor->RowCount() - 1});
    editor->UpdateDropPosition(last.x, last.y);
    EXPECT_EQ(editor->TopRow(), top);
}

// ---- Drops from other programs.

TEST_F(EditorDragDropTest, ForeignDataGoesInAtTheMarkerAndPastTheEndIsAppended)
{
    Load(10);
    DropEffect effect = kNone;
    // The text is 'a','b' and its terminator; only the two characters go in, before byte 4.
    EXPECT_EQ(DropAt(Offering(platform::kClipboardText, {'a', 'b', 0}), 4, 0, effect),
              editor::DropAnswer::Ok);
    EXPECT_EQ(effect, kCopy);
    EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 2, 3, 'a', 'b', 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(editor->UndoDescription(), "Data Dropped");
    // A completed drop hides the marker.
    EXPECT_FALSE(editor->DropMarkerShown());

    // Offset 12 is one past the twelve bytes, so the drop appends; Shift makes it a move.
    EXPECT_EQ(DropAt(Offering(platform::kClipboardText, {'z', 0}), 12, kMkShift, effect),
              editor::DropAnswer::Ok);
    EXPECT_EQ(effect, kMove);
    EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 2, 3, 'a', 'b', 4, 5, 6, 7, 8, 9, 'z'}));
    EXPECT_EQ(editor->UndoDescription(), "Data Dropped");
}

TEST_F(EditorDragDropTest, AFileListGivesItsFirstFileOrWithShiftTheNames)
{
    TempDir dir;
    WriteWholeFile(dir.Path("one.bin"), {0x11, 0x22});
    WriteWholeFile(dir.Path("two.bin"), {0x33});
    const std::vector<std::string> names = {dir.Path("one.bin"), dir.Path("two.bin")};
    Load(4);
    DropEffect effect = kNone;
    ASSERT_EQ(DropAt(Offering(kCfHDrop, test::AnsiFileListBlock(names)), 2, 0, effect),
              editor::DropAnswer::Ok);
    EXPECT_EQ(effect, kCopy);
    // Without Shift, the first file's bytes 11 22 go in at offset 2.
    EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 0x11, 0x22, 2, 3}));

    Load(1);
    ASSERT_EQ(DropAt(Offering(kCfHDrop, test::AnsiFileListBlock(names)), 0, kMkShift, effect),
              editor::DropAnswer::Ok);
    EXPECT_EQ(effect, kLink);
    // With Shift, each path goes in followed by a zero; the last zero is the single byte Load(1)
    // left, now after the names.
    const std::string expected = names[0] + '\0' + names[1] + '\0' + '\0';
    const Bytes bytes = EditorBytes(*editor);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST_F(EditorDragDropTest, AnErrorInADropIsShownInTheErrorBoxAndChangesNothing)
{
    TempDir dir;
    Load(4);
    DropEffect effect = kNone;
    EXPECT_EQ(DropAt(Offering(kCfHDrop, test::AnsiFileListBlock({dir.Path("missing.bin")})), 2, 0,
                     effect),
              editor::DropAnswer::Failed);
    EXPECT_EQ(effect, kNone);
    ASSERT_EQ(platform::headless::ShownErrors().size(), 1u);
    EXPECT_NE(platform::headless::ShownErrors()[0].find("missing.bin"), std::string::npos)
        << platform::headless::ShownErrors()[0];
    EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 2, 3}));
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_FALSE(editor->DropMarkerShown());
}

TEST_F(EditorDragDropTest, DataWithoutAnAcceptedFormatIsRefusedThroughout)
{
    Load(4);
    editor->SetSupportsOtherClipFormats(false);
    platform::DataObject* text = Offering(platform::kClipboardText, {'a', 0});
    DropEffect effect = kCopy;
    const Point at = PointOn(1);
    EXPECT_EQ(Handler().DragEnter(text, 0, at, effect), editor::DropAnswer::Refused);
    // DragEnter refuses data without an accepted format and reports no effect.
    EXPECT_EQ(effect, kNone);
    EXPECT_FALSE(editor->DropMarkerShown());
    effect = kCopy;
    // DragOver still answers Ok but keeps the effect at none.
    EXPECT_EQ(Handler().DragOver(0, at, effect), editor::DropAnswer::Ok);
    EXPECT_EQ(effect, kNone);
    effect = kCopy;
    EXPECT_EQ(Handler().Drop(text, 0, at, effect), editor::DropAnswer::Refused);
    EXPECT_EQ(effect, kNone);
    EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 2, 3}));
}

// Editing operations leave ReadOnlyView to their callers, and NoSizeChange refuses every
// insertion: a drop would edit a view the user may only look at, or fail after showing a marker.
TEST_F(EditorDragDropTest, AViewThatMayNotChangeSizeRefusesDrops)
{
    for (const bool readOnly : {true, false}) {
        Load(4);
        editor->SetReadOnlyView(readOnly);
        // The loop first covers a read-only view with size changes allowed, then an editable one
        // with size changes forbidden.
        editor->SetNoSizeChange(!readOnly);
        DropEffect effect = kCopy;
        EXPECT_EQ(DropAt(Offering(platform::kClipboardText, {'a', 0}), 1, 0, effect),
                  editor::DropAnswer::Refused);
        EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 2, 3}));
        // The drop was refused at DragEnter, so no marker was shown.
        EXPECT_FALSE(editor->DropMarkerShown());
        editor->SetReadOnlyView(false);
        editor->SetNoSizeChange(false);
    }
}

TEST_F(EditorDragDropTest, WithoutAMarkerADropInsertsNothing)
{
    Load(4);
    platform::DataObject* text = Offering(platform::kClipboardText, {'a', 0});
    DropEffect effect = kCopy;
    // A Drop with no DragEnter before it has no marker, so it fails and reports no effect.
    EXPECT_EQ(Handler().Drop(text, 0, PointOn(1), effect), editor::DropAnswer::Failed);
    EXPECT_EQ(effect, kNone);
    EXPECT_EQ(EditorBytes(*editor), Bytes({0, 1, 2, 3}));
}

// ---- Dragging the selection.

struct MoveCase {
    const char* what;
    int32_t first, last; // the selection
    int32_t dropAt;      // the offset pointed at
    uint32_t keyState;
    Bytes expected;
    const char* undoDescription;
};

// With bytes 0..9, "forward" takes 2 3 out, giving 0 1 4 5 6..., and puts them back before 6.
// Dropping onto the selection or right after it leaves the bytes unchanged but still records a
// move. Ctrl copies instead.
const MoveCase kMoveCases[] = {
    {"forward", 2, 3, 6, 0, {0, 1, 4, 5, 2, 3, 6, 7, 8, 9}, "Data Moved"},
    {"backward", 6, 7, 1, 0, {0, 6, 7, 1, 2, 3, 4, 5, 8, 9}, "Data Moved"},
    {"to the end", 1, 2, 10, 0, {0, 3, 4, 5, 6, 7, 8, 9, 1, 2}, "Data Moved"},
    {"onto itself", 3, 5, 4, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Data Moved"},
    {"right after itself", 3, 5, 6, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Data Moved"},
    {"copied with Ctrl", 2, 3, 6, kMkControl, {0, 1, 2, 3, 4, 5, 2, 3, 6, 7, 8, 9}, "Data Dropped"},
};

class SelectionMove : public EditorDragDropTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(SelectionMove, DroppedOnTheEditorItselfOneUndoRestores)
{
    const MoveCase& c = GetParam();
    Load(10);
    editor->SelectRange(c.first, c.last);
    editor::DropAnswer answer = editor::DropAnswer::Refused;
    DropEffect performed = kNone;
    // Only Ctrl alone copies in these cases; every other key state moves.
    const DropEffect expectedEffect = c.keyState == kMkControl ? kCopy : kMove;
    // The system reports the effect of the target, here the editor itself.
    DragSelection(
        [&](platform::DataObject* data) { answer = DropAt(data, c.dropAt, c.keyState, performed); },
        DragResult{DragOutcome::Dropped, expectedEffect});
    EXPECT_EQ(answer, editor::DropAnswer::Ok);
    EXPECT_EQ(performed, expectedEffect);
    EXPECT_EQ(EditorBytes(*editor), c.expected);
    EXPECT_EQ(editor->UndoDescription(), c.undoDescription);
    EXPECT_FALSE(editor->Dragging());
    EXPECT_FALSE(editor->DropMarkerShown());
    editor->Undo();
    EXPECT_EQ(EditorBytes(*editor), CountingBytes(10));
    // The move's deletion and insertion form a single undo step.
    EXPECT_FALSE(editor->CanUndo()) << "one step";
}

// Test names must be identifiers, so every character of the label that is not a letter or digit
// becomes an underscore: "copied with Ctrl" becomes "copied_with_Ctrl".
INSTANTIATE_TEST_SUITE_P(EditorDragDrop, SelectionMove, testing::ValuesIn(kMoveCases),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(EditorDragDropTest, AMoveToAnotherWindowDeletesTheSelectionAndACopyKeepsIt)
{
    struct Case {
        DragResult result;
        Bytes expected;
    };
    // A move reported by another window deletes the selected bytes 2 3; copy, link and cancel
    // leave them.
    const Case cases[] = {
        {{DragOutcome::Dropped, kMove}, {0, 1, 4, 5}},
        {{DragOutcome::Dropped, kCopy}, {0, 1, 2, 3, 4, 5}},
        {{DragOutcome::Dropped, kLink}, {0, 1, 2, 3, 4, 5}},
        {{DragOutcome::Cancelled, kNone}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Load(6);
        editor->SelectRange(2, 3);
        DragSelection([](platform::DataObject*) {}, c.result);
        EXPECT_EQ(EditorBytes(*editor), c.expected) << static_cast<int>(c.result.effect);
        // After a move there is no selection, so its start is -1; otherwise it stays at 2.
        EXPECT_EQ(editor->Selection().Start(), c.result.effect == kMove ? -1 : 2);
        EXPECT_FALSE(editor->Dragging());
        // DragSelection asserts exactly one recorded drag, so the list is cleared each round.
        DragDrop().drags.clear();
    }
}

TEST_F(EditorDragDropTest, TheDragOffersCopyAndMoveOfTheSelectionsBytes)
{
    Load(6);
    editor->SelectRange(1, 3);
    Bytes dragged;
    DragSelection(
        [&](platform::DataObject* data) {
            const HeadlessDataContents* contents = platform::headless::ContentsOf(data);
            ASSERT_NE(contents, nullptr);
            for (const HeadlessOffer& offer : contents->offers)
                if (offer.format.format == editor::QzHClipboardFormats().fileContents)
                    dragged = platform::headless::OfferedBlock(offer);
        },
        DragResult{DragOutcome::Cancelled, kNone});
    // An editable view lets the drag either move or copy.
    EXPECT_EQ(DragDrop().drags[0].allowed, kCopy | kMove);
    EXPECT_NE(DragDrop().drags[0].source, nullptr);
    // The file-contents offer carries the selected bytes 1 2 3.
    EXPECT_EQ(dragged, Bytes({1, 2, 3}));
}

// A move would delete from a view the user may only look at: it offers a copy only, and a move
// reported anyway deletes nothing.
TEST_F(EditorDragDropTest, AReadOnlyViewOnlyLetsItsSelectionBeCopied)
{
    Load(6);
    editor->SetReadOnlyView(true);
    editor->SelectRange(1, 3);
    DragSelection([](platform::DataObject*) {}, DragResult{DragOutcome::Dropped, kMove});
    // Only copy is allowed, and the move reported anyway deletes nothing.
    EXPECT_EQ(DragDrop().drags[0].allowed, kCopy);
    EXPECT_EQ(EditorBytes(*editor), CountingBytes(6));
}

TEST_F(EditorDragDropTest, EscapeCancelsAndLeavesEverythingAsItWas)
{
    // Escape cancels even while the left button is down.
    EXPECT_EQ(editor::NextDragStep(true, kMkLeftButton), editor::DragStep::Cancel);
    Load(10);
    editor->SelectRange(2, 4);
    DragSelection(
        [&](platform::DataObject*) {
            DropEffect effect = kMove;
            // The user enters the editor and leaves again, and DragLeave must hide the marker
            // without dropping anything.
            Handler().DragEnter(nullptr, 0, PointOn(8), effect);
            Handler().DragLeave();
        },
        DragResult{DragOutcome::Cancelled, kNone});
    EXPECT_EQ(EditorBytes(*editor), CountingBytes(10));
    EXPECT_EQ(editor->Selection().Start(), 2);
    EXPECT_EQ(editor->Selection().End(), 4);
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_FALSE(editor->DropMarkerShown());
}

TEST_F(EditorDragDropTest, AFailingDragRaisesItsErrorAfterTheDragStateIsCleared)
{
    Load(10);
    editor->SelectRange(2, 4);
    editor->SetOleDragDrop(true);
    const Point press = PointOn(2);
    window->SetCursorClientPos(press);
    window->SetShiftState(platform::kShiftLeftButton);
    editor->MouseDown(platform::MouseButton::Left, platform::kShiftLeftButton, press.x, press.y);
    // The user shows a marker and then fails, so the test sees that the error path clears both the
    // dragging state and the marker.
    DragDrop().user = [&](const platform::headless::DragCall&) {
        editor->UpdateDropPosition(PointOn(8).x, PointOn(8).y);
        throw platform::OleError(0x80004005, "failed");
    };
    uint32_t code = 0;
    try {
        editor->MouseMove(platform::kShiftLeftButton, press.x + 6, press.y);
    } catch (const platform::OleError& error) {
        code = error.Code();
    }
    // The error from inside the drag reaches MouseMove's caller with its code intact.
    EXPECT_EQ(code, 0x80004005u);
    EXPECT_FALSE(editor->Dragging());
    EXPECT_FALSE(editor->DropMarkerShown());
    EXPECT_EQ(EditorBytes(*editor), CountingBytes(10));
}

// A move whose insertion was refused records only the deletion, or nothing: no group may then
// swallow older steps.
TEST_F(EditorDragDropTest, AMoveThatWasNotCompletedGroupsNothing)
{
    Load(10);
    const Bytes one{0xAA};
    // Two single-byte insertions give two undo steps with the same description.
    editor->InsertBuffer(one.data(), 1, 0);
    editor->InsertBuffer(one.data(), 1, 0);
    const std::string earlier = editor->UndoDescription();
    editor->SelectRange(3, 4);
    DragSelection(
        [&](platform::DataObject*) {
            editor->UpdateDropPosition(PointOn(8).x, PointOn(8).y);
            // With size changes forbidden, the insertion below must fail even though the backend
            // then reports a move.
            editor->SetNoSizeChange(true);
            DropEffect effect = kMove;
            // The drop end runs as Drop would, with the change refused.
            const Bytes bytes{3, 4};
            HeadlessDataContents contents;
            HeadlessOffer offer;
            offer.format = platform::OfferedFormat{editor::QzHClipboardFormats().own};
            // The four bytes 2,0,0,0 before the data count the two bytes 3 4.
            offer.block = {'Q', 'Z', 'T', 'H', 1, 0, 1, 0, 2, 0, 0, 0, 3, 4};
            contents.offers = {offer};
            platform::DataObject* data = platform::headless::NewDataObject(contents);
            ASSERT_TRUE(editor->FindAcceptedFormat(data, editor::DataRoute::Drop, effect));
            effect = kMove;
            EXPECT_FALSE(editor->InsertFromDataObject(data, editor::DataRoute::Drop, effect, {}));
        },
        DragResult{DragOutcome::Dropped, kMove});
    editor->SetNoSizeChange(false);
    // After the failed move the top step still carries the insertions' description, and so does
    // the next one after one undo. The older insertion was therefore not swallowed into a group.
    EXPECT_EQ(editor->UndoDescription(), earlier);
    editor->Undo();
    EXPECT_EQ(editor->UndoDescription(), earlier) << "the older of the two steps";
}

TEST_F(EditorDragDropTest, TheDropSourcesAnswers)
{
    // While the left button is held the drag continues whatever other keys are down; once it is
    // released the drag drops, and Escape cancels.
    EXPECT_EQ(editor::NextDragStep(false, kMkLeftButton), editor::DragStep::Continue);
    EXPECT_EQ(editor::NextDragStep(false, kMkLeftButton | kMkControl), editor::DragStep::Continue);
    EXPECT_EQ(editor::NextDragStep(false, 0), editor::DragStep::Drop);
    EXPECT_EQ(editor::NextDragStep(false, kMkControl), editor::DragStep::Drop);
    EXPECT_EQ(editor::NextDragStep(true, 0), editor::DragStep::Cancel);
    for (const DropEffect effect : {0u, 1u, 2u, 8u, 0x80000000u, 0x80000002u})
        EXPECT_TRUE(editor::UsesDefaultCursors(effect)) << effect;
    for (const DropEffect effect : {3u, 4u, 5u, 7u, 0x80000004u})
        EXPECT_FALSE(editor::UsesDefaultCursors(effect)) << effect;
}

// ---- The registration.

TEST_F(EditorDragDropTest, TheRegistrationFollowsTheOptionAndTheWindow)
{
    auto& targets = DragDrop().targets;
    // Registration stays off until the option is switched on.
    EXPECT_TRUE(targets.empty()) << "off by default";
    editor->SetOleDragDrop(true);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.at(editor->Handle()), Handler().Target());
    // Switching on again must not register a second time, which the backend would refuse.
    editor->SetOleDragDrop(true);
    EXPECT_EQ(targets.size(), 1u);

    const platform::NativeWindow first = editor->Handle();
    // Destroying the handle revokes the target, and reopening a window registers the new handle.
    editor->DestroyHandle();
    EXPECT_TRUE(targets.empty()) << "revoked with the window";
    window = OpenRecordingWindow(*editor);
    ASSERT_NE(editor->Handle(), first);
    EXPECT_EQ(targets.count(editor->Handle()), 1u) << "the new window registered";

    editor->SetOleDragDrop(false);
    EXPECT_TRUE(targets.empty()) << "switched off while the window exists";

    editor->SetOleDragDrop(true);
    // A window destroyed from outside also revokes its target.
    window->DestroyFromOutside();
    EXPECT_TRUE(targets.empty()) << "destroyed with its parent";

    window = OpenRecordingWindow(*editor);
    EXPECT_EQ(targets.size(), 1u);
    // Destroying the editor revokes its last registration.
    editor.reset();
    EXPECT_TRUE(targets.empty()) << "revoked when the editor goes";
}

TEST_F(EditorDragDropTest, SwitchedOnWithoutAWindowTheWindowsCreationRegisters)
{
    editor->DestroyHandle();
    editor->SetOleDragDrop(true);
    // Without a window there is nothing to register, so the option waits for the window's
    // creation.
    EXPECT_TRUE(DragDrop().targets.empty());
    EXPECT_FALSE(Handler().Registered());
    window = OpenRecordingWindow(*editor);
    EXPECT_EQ(DragDrop().targets.count(editor->Handle()), 1u);
    EXPECT_EQ(Handler().RegisteredWindow(), editor->Handle());
}

TEST_F(EditorDragDropTest, ARegistrationTheSystemRefusesRaisesAndLeavesTheOptionUnregistered)
{
    // An entry already present under the editor's handle makes the backend refuse the
    // registration; the null target only fills that slot.
    DragDrop().targets[editor->Handle()] = nullptr;
    EXPECT_THROW(editor->SetOleDragDrop(true), platform::OleError);
    EXPECT_FALSE(Handler().Registered());
    // The option stays off when its setter raises.
    EXPECT_FALSE(editor->OleDragDrop()) << "the setter that raised left the option as it was";
    DragDrop().targets.clear();
}

} // namespace
