// CellGrid in a real window under Wine: metrics measured from "Courier New" 11, scrolling through
// scroll-bar messages, pixels painted through WM_PRINTCLIENT, WM_PAINT and PaintTo, the caret from
// a bitmap, mouse and key messages, custom messages, the window's lifetime and the GDI canvas.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/CellGrid.h"
#include "platform/ImageList.h"
#include "platform/RecordingCanvas.h"
#include "platform/win32/GdiBitmap.h"
#include "platform/win32/GdiCanvas.h"
#include "tests/support/PlatformPrinters.h"
#include "tests/support/Win32TestSupport.h"

namespace {
using win32test::CreateParentWindow;
using win32test::DibSurface;
using win32test::MessageBoxWatch;
using win32test::PumpMessagesFor;

using platform::GridCoord;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::TColor;

// Pure primaries, so a pixel read from a surface can be told apart from the white cells and from
// each other by plain equality.
constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kBlue = Rgb(0, 0, 255);
constexpr TColor kGreen = Rgb(0, 255, 0);
// The one message number PaintedGrid::CustomMessage claims; CustomMessagesReachTheControl checks
// that any other number, such as WM_USER + 3, falls through to the default result 0.
constexpr UINT kHostControlMessage = 0x04FA;

// A grid that fills each cell with a colour of its own (white unless set) and records what
// happened to it.
class PaintedGrid : public platform::CellGrid {
public:
    // Appends the cell to drawn before filling it, so a test can compare the exact sequence of
    // painted cells; a cell with no entry in fills paints kWhite, which lets the pixel tests find
    // a cell's edges against its neighbours.
    void DrawCell(platform::Canvas& canvas, int32_t col, int32_t row, const Rect& rect,
                  platform::CellDrawState) override
    {
        // The throw comes before the cell is recorded, so a failing paint leaves drawn empty,
        // which AFailingPaintShowsNoBoxAndIsKeptOnTheControl relies on.
        if (failPaint) throw std::runtime_error("a failing paint");
        drawn.push_back(GridCoord{col, row});
        const auto found = fills.find(std::make_pair(col, row));
        canvas.SetBrushColor(found == fills.end() ? platform::kWhite : found->second);
        canvas.FillRect(rect);
    }
    // Key 'X' throws to exercise the control's failure handling; every other key goes to the base
    // handler, which the key tests show moving the current cell.
    void KeyDown(platform::KeyCode& key, platform::ShiftState shift) override
    {
        if (key == 'X') {
            throw std::runtime_error("a failing handler");
        }
        CellGrid::KeyDown(key, shift);
    }
    // Returning false leaves the message to the control's default handling; returning true makes
    // result, here 42, the value SendMessage gives back.
    bool CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                       intptr_t& result) override
    {
        if (message != kHostControlMessage) {
            return false;
        }
        received.push_back({wParam, lParam});
        result = 42;
        return true;
    }
    // Counters read by the mouse and key tests; KeyMessagesMoveTheCurrentCell expects one Click
    // for each of its two arrow-key moves.
    void Click() override { ++clicks; }
    void DblClick() override { ++doubleClicks; }

    // Keyed by (col, row), not by position, so a filled cell keeps its colour after scrolling
    // moves it on screen.
    std::map<std::pair<int32_t, int32_t>, TColor> fills;
    std::vector<GridCoord> drawn;
    std::vector<std::pair<uintptr_t, intptr_t>> received;
    int clicks = 0;
    int doubleClicks = 0;
    bool failPaint = false;
};

// Integer midpoint, rounding down; for a cell from x 0 to 7 it gives 3, safely inside the
// half-open rectangle.
Point CenterOf(const Rect& rect)
{
    return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Packs client coordinates the way mouse messages carry them, x in the low word and y in the high;
// each is cut to 16 bits.
LPARAM PointParam(Point point)
{
    return MAKELPARAM(point.x, point.y);
}

// The layout is made of measured metrics: w, the width of "w", and h, the height of "yY" plus 2,
// in "Courier New" 11. Column 0 is fixed and 4w wide, columns 1..16 w wide; row 0 is fixed, rows
// 1..199 h high.
class GridWindowTest : public testing::Test {
protected:
    // The order matters: metrics are measured before the layout uses them, and every size is set
    // before CreateHandle so the window opens with its final layout and scroll bars.
    void SetUp() override
    {
        parent = CreateParentWindow("grid test", 600, 400);
        ASSERT_NE(parent, nullptr);
        grid = std::make_unique<PaintedGrid>();
        // The measuring canvas is used before any window exists, so w and h are known when the
        // column and row sizes are set.
        platform::Canvas& canvas = grid->MeasuringCanvas();
        canvas.SetFont(platform::Font{"Courier New", 11});
        w = canvas.TextWidth("w");
        // The text height of "yY" spans ascender and descender; the caret test later makes a caret
        // h - 2 high, exactly this text height.
        h = canvas.TextHeight("yY") + 2;
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 2);
        // 17 columns: the fixed column 0 plus scrollable columns 1 to 16.
        grid->SetColCount(17);
        grid->SetRowCount(200);
        grid->SetDefaultColWidth(w);
        grid->SetDefaultRowHeight(h);
        // With column 0 at 4w, unscrolled column c (c ≥ 1) starts at (c + 3)w; column 3, for
        // example, starts at 6w.
        grid->SetColWidth(0, 4 * w);
        // With w = 7 and h = 16 this is a 98 by 160 window, far too small for 200 rows, so a
        // vertical scroll bar appears.
        grid->SetBounds(Rect{10, 10, 10 + 14 * w, 10 + 10 * h});
        grid->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
        // Every message the tests send goes to this HWND.
        hwnd = reinterpret_cast<HWND>(grid->Handle());
        ASSERT_NE(hwnd, nullptr);
        ::UpdateWindow(hwnd);
    }

    void TearDown() override
    {
        // The grid goes first, while its parent still exists; destroying the parent first is the
        // separate case DestroyingTheParentFirstLeavesAWindowlessControl.
        grid.reset();
        // Null when a test has already destroyed the parent itself.
        if (parent != nullptr) {
            ::DestroyWindow(parent);
        }
    }

    // The client area as WM_PRINTCLIENT paints it.
    std::unique_ptr<DibSurface> PrintClient() const
    {
        const Rect client = grid->ClientRect();
        // Sized to the client area, so surface pixel coordinates are client coordinates.
        auto surface = std::make_unique<DibSurface>(client.Width(), client.Height());
        ::SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface->Dc()), PRF_CLIENT);
        return surface;
    }

    HWND parent = nullptr;
    std::unique_ptr<PaintedGrid> grid;
    HWND hwnd = nullptr;
    int32_t w = 0;
    int32_t h = 0;
};

TEST_F(GridWindowTest, CourierNewIsMonospacedAndLaysTheCellsOut)
{
    platform::Canvas& canvas = grid->MeasuringCanvas();
    canvas.SetFont(platform::Font{"Courier New", 11});
    // In a monospaced font "i" is as wide as "w", and four characters are four widths.
    EXPECT_EQ(canvas.TextWidth("i"), w);
    EXPECT_EQ(canvas.TextWidth("wwww"), 4 * w);
    // Column 3 starts after column 0 (4w) and columns 1 and 2 (w each), at 6w; row 2 starts after
    // rows 0 and 1, at 2h.
    EXPECT_EQ(grid->CellRect(3, 2), (Rect{6 * w, 2 * h, 7 * w, 3 * h}));
    EXPECT_EQ(grid->CellRect(0, 1), (Rect{0, h, 4 * w, 2 * h}));
    // Cell rectangles are half-open: the pixel at (6w, 2h) lies in cell (3, 2), while the pixel
    // one up and one left lies in (2, 1).
    EXPECT_EQ(grid->MouseToCell(6 * w, 2 * h), (GridCoord{3, 2}));
    EXPECT_EQ(grid->MouseToCell(6 * w - 1, 2 * h - 1), (GridCoord{2, 1}));
}

TEST_F(GridWindowTest, TheClientAreaIsTheWindowLessBorderAndScrollBars)
{
    RECT client{};
    ::GetClientRect(hwnd, &client);
    EXPECT_EQ(grid->ClientRect(), (Rect{0, 0, client.right, client.bottom}));
    EXPECT_EQ(grid->Bounds(), (Rect{10, 10, 10 + 14 * w, 10 + 10 * h}));
    const LONG style = ::GetWindowLongA(hwnd, GWL_STYLE);
    EXPECT_NE(style & WS_BORDER, 0);
    // Two hundred rows do not fit: the vertical bar shows and takes room.
    EXPECT_LT(client.right, 14 * w - 2);
    // Only whole rows below the fixed row count; with a client height of 150 and h = 16, (150 -
    // 16) / 16 = 8 rows.
    EXPECT_EQ(grid->VisibleRowCount(), (client.bottom - h) / h);
}

TEST_F(GridWindowTest, ScrollBarMessagesMoveTheTopRowAndTheCells)
{
    const Rect before = grid->CellRect(3, 5);
    ::SendMessageA(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    // TopRow starts at 1, the first row under the fixed row; one line down makes it 2, and every
    // cell moves up by h.
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->CellRect(3, 5), before.Offset(0, -h));
    // Row 1 has scrolled out of view, so its rectangle is empty.
    EXPECT_EQ(grid->CellRect(3, 1), Rect{});
    SCROLLINFO info{sizeof(info), SIF_POS | SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    ::GetScrollInfo(hwnd, SB_VERT, &info);
    // The scroll position counts from the first scrollable row: TopRow 2 is nPos 1, and nMax 198
    // covers rows 1 to 199.
    EXPECT_EQ(info.nPos, 1);
    EXPECT_EQ(info.nMax, 198);
    EXPECT_EQ(info.nPage, static_cast<UINT>(grid->VisibleRowCount()));

    ::SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0);
    // Thumb position 40 maps back to TopRow 41 by the same offset of one.
    EXPECT_EQ(grid->TopRow(), 41);
    ::SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(grid->TopRow(), grid->MaxTopRow());
    // At the bottom, the lower edge of the last row ends exactly at the extents' fullBoundary.
    EXPECT_EQ(grid->CellRect(0, 199).bottom, grid->VerticalExtents().fullBoundary);

    ::SendMessageA(hwnd, WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(grid->LeftCol(), 2);
    // The new leftmost scrollable column, 2, starts right after the fixed column at 4w.
    EXPECT_EQ(grid->CellRect(2, 0).left, 4 * w);
}

TEST_F(GridWindowTest, PrintClientShowsEachCellsFill)
{
    grid->fills[{3, 4}] = kRed;
    // The background colour shows only where no cell covers the client area, so every cell pixel
    // here must still be a cell fill.
    grid->SetColor(kBlue);
    const Rect cell = grid->CellRect(3, 4);
    {
        const auto surface = PrintClient();
        EXPECT_EQ(surface->Pixel(CenterOf(cell).x, CenterOf(cell).y), kRed);
        EXPECT_EQ(surface->Pixel(cell.left, cell.top), kRed);
        EXPECT_EQ(surface->Pixel(cell.right - 1, cell.bottom - 1), kRed);
        // The right and bottom edges are exclusive: the next pixel belongs to a white neighbour.
        EXPECT_EQ(surface->Pixel(cell.right, cell.top), platform::kWhite);
        EXPECT_EQ(surface->Pixel(cell.left, cell.bottom), platform::kWhite);
    }
    // After scrolling one row the cell shows one row higher.
    ::SendMessageA(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    const auto surface = PrintClient();
    // After one line down, the same red cell appears h higher, and its former bottom row of pixels
    // shows a white cell.
    EXPECT_EQ(surface->Pixel(cell.left, cell.top - h), kRed);
    EXPECT_EQ(surface->Pixel(cell.left, cell.bottom - 1), platform::kWhite);
}

TEST_F(GridWindowTest, PrintClientFillsBeyondTheCellsWithTheBackground)
{
    // Five columns make the grid 4w + 4w = 8w wide, leaving client area to its right that the
    // assertion confirms.
    grid->SetColCount(5);
    grid->SetColor(kBlue);
    const Rect client = grid->ClientRect();
    const int32_t gridRight = grid->HorizontalExtents().gridBoundary;
    ASSERT_LT(gridRight, client.right);
    const auto surface = PrintClient();
    // gridBoundary is exclusive: the pixel at it is blue background, while the one before it is in
    // a white cell.
    EXPECT_EQ(surface->Pixel(gridRight, h), kBlue);
    EXPECT_EQ(surface->Pixel(gridRight - 1, h), platform::kWhite);
}

TEST_F(GridWindowTest, WmPaintDrawsOnlyTheInvalidatedCells)
{
    grid->fills[{3, 4}] = kRed;
    grid->fills[{5, 7}] = kGreen;
    // Clears the cells drawn by SetUp's UpdateWindow, so only this repaint is recorded.
    grid->drawn.clear();
    grid->InvalidateCell(3, 4);
    grid->InvalidateCell(5, 7);
    ::UpdateWindow(hwnd);
    // Exactly these two cells are redrawn, and in this order, not the whole visible grid.
    EXPECT_EQ(grid->drawn, (std::vector<GridCoord>{{3, 4}, {5, 7}}));

    // The double buffer reached the screen.
    const Rect cell = grid->CellRect(5, 7);
    // The pixel is read back from the window's own DC, so it shows what reached the screen rather
    // than what the control drew off-screen.
    HDC screen = ::GetDC(hwnd);
    DibSurface copy(1, 1);
    ::BitBlt(copy.Dc(), 0, 0, 1, 1, screen, CenterOf(cell).x, CenterOf(cell).y, SRCCOPY);
    ::ReleaseDC(hwnd, screen);
    EXPECT_EQ(copy.Pixel(0, 0), kGreen);
}

TEST_F(GridWindowTest, PaintToDrawsTheBorderAndTheClient)
{
    grid->fills[{3, 4}] = kRed;
    const Rect bounds = grid->Bounds();
    // 20 spare pixels leave untouched margin around the window painted at (5, 7).
    DibSurface surface(bounds.Width() + 20, bounds.Height() + 20);
    grid->PaintTo(reinterpret_cast<platform::NativeDeviceContext>(surface.Dc()), Point{5, 7});
    // The one-pixel border, then the client area.
    const Point cell = CenterOf(grid->CellRect(3, 4));
    // Surface position = origin (5, 7), plus one pixel of border, plus the cell's client
    // coordinates.
    EXPECT_EQ(surface.Pixel(5 + 1 + cell.x, 7 + 1 + cell.y), kRed);
    // The border as the screen shows it.
    HDC window = ::GetWindowDC(hwnd);
    DibSurface screen(1, 1);
    ::BitBlt(screen.Dc(), 0, 0, 1, 1, window, 0, 20, SRCCOPY);
    ::ReleaseDC(hwnd, window);
    // Window DC pixel (0, 20) is the left border 20 pixels down; PaintTo must put the same colour
    // at origin x 5, y 7 + 20.
    EXPECT_EQ(surface.Pixel(5, 7 + 20), screen.Pixel(0, 0));
    EXPECT_NE(screen.Pixel(0, 0), platform::kWhite);
    // One pixel left of the origin the surface stays white, so PaintTo draws nothing outside its
    // origin.
    EXPECT_EQ(surface.Pixel(4, 7 + 20), platform::kWhite);
}

TEST_F(GridWindowTest, TheCaretComesFromABitmap)
{
    ::SetForegroundWindow(parent);
    // A caret belongs to the focused window, so focus is taken and checked before the caret is
    // made.
    grid->SetFocus();
    ASSERT_TRUE(grid->Focused());
    const Rect cell = grid->CellRect(3, 4);
    // The caret is w by h - 2 pixels, the size of one character's text height.
    grid->CreateCaret(platform::Bitmap(w, h - 2, platform::kWhite));
    grid->SetCaretPos(Point{cell.left, cell.top});
    grid->ShowCaret();
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
    EXPECT_EQ(info.hwndCaret, hwnd);
    // The system caret rectangle is the set position plus the bitmap's size.
    EXPECT_EQ((Rect{info.rcCaret.left, info.rcCaret.top, info.rcCaret.right, info.rcCaret.bottom}),
              (Rect{cell.left, cell.top, cell.left + w, cell.top + h - 2}));

    grid->DestroyCaret();
    ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
    // Once destroyed, no window of this thread owns a caret.
    EXPECT_EQ(info.hwndCaret, nullptr);
}

TEST_F(GridWindowTest, MouseMessagesSelectCellsAndClick)
{
    const Point press = CenterOf(grid->CellRect(3, 4));
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(press));
    EXPECT_EQ(grid->CurrentCell(), (GridCoord{3, 4}));
    // Pressing starts a selecting drag and takes mouse capture and focus, so moves outside the
    // window still arrive.
    EXPECT_TRUE(grid->Selecting());
    EXPECT_EQ(::GetCapture(), hwnd);
    EXPECT_EQ(::GetFocus(), hwnd);

    const Point over = CenterOf(grid->CellRect(6, 5));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, PointParam(over));
    // A move with the button held makes the cell under the pointer current.
    EXPECT_EQ(grid->CurrentCell(), (GridCoord{6, 5}));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, PointParam(over));
    EXPECT_FALSE(grid->Selecting());
    EXPECT_EQ(::GetCapture(), nullptr);
    // Release ends the selection, frees the capture and fires Click once for the whole press, drag
    // and release.
    EXPECT_EQ(grid->clicks, 1);

    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(press));
    EXPECT_EQ(grid->doubleClicks, 1);
    // A double click fires DblClick but leaves the current cell at (6, 5) rather than moving it to
    // where it happened.
    EXPECT_EQ(grid->CurrentCell(), (GridCoord{6, 5}));
}

TEST_F(GridWindowTest, TheSelectingTimerScrollsWhileThePointerIsBelow)
{
    const Point press = CenterOf(grid->CellRect(3, 4));
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(press));
    // Three rows below the client area's bottom, converted to screen coordinates because
    // SetCursorPos takes those.
    POINT below{press.x, grid->ClientHeight() + 3 * h};
    ::ClientToScreen(hwnd, &below);
    ::SetCursorPos(below.x, below.y);
    // The grid's timer only fires while messages are dispatched, so the pump is what lets the drag
    // scroll.
    PumpMessagesFor(std::chrono::milliseconds(400));
    EXPECT_GT(grid->TopRow(), 2);
    // As it scrolls, the current row follows the last fully visible row.
    EXPECT_EQ(grid->Row(), grid->VerticalExtents().lastFullyVisible);
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, PointParam(press));
    EXPECT_FALSE(grid->Selecting());
}

TEST_F(GridWindowTest, KeyMessagesMoveTheCurrentCell)
{
    // The control asks the dialog manager only for arrow keys.
    EXPECT_EQ(::SendMessageA(hwnd, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    ::SendMessageA(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 0);
    // From the first scrollable cell (1, 1), down then right gives (2, 2).
    EXPECT_EQ(grid->CurrentCell(), (GridCoord{2, 2}));
    EXPECT_EQ(grid->clicks, 2);
}

TEST_F(GridWindowTest, AFailingKeyHandlerIsShownInTheErrorBoxAndEscapesNothing)
{
    // Captures the text of any message box shown within the next five seconds.
    MessageBoxWatch watch(std::chrono::seconds(5));
    ::SendMessageA(hwnd, WM_KEYDOWN, 'X', 0);
    // The box shows "Error: " followed by the exception's message.
    EXPECT_EQ(watch.Text(), "Error: a failing handler");
    ::SendMessageA(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    // The next key still moves the row from 1 to 2, so the exception ended inside the window
    // procedure and the control keeps working.
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridWindowTest, AFailingPaintShowsNoBoxAndIsKeptOnTheControl)
{
    grid->drawn.clear();
    grid->failPaint = true;
    // A short watch, since no box is expected here.
    MessageBoxWatch watch(std::chrono::milliseconds(500));
    ::InvalidateRect(hwnd, nullptr, TRUE);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(watch.Text(), "");
    // DrawCell throws before recording, so drawn stays empty.
    EXPECT_TRUE(grid->drawn.empty());
    ASSERT_TRUE(grid->LastFailure().has_value()) << "the failure is kept on the control";
    // The failure is kept with the name of the handler it happened in and the exception's message.
    EXPECT_EQ(grid->LastFailure()->handler, "Paint");
    EXPECT_EQ(grid->LastFailure()->message, "a failing paint");
    grid->failPaint = false;
    ::InvalidateRect(hwnd, nullptr, TRUE);
    ::UpdateWindow(hwnd);
    EXPECT_FALSE(grid->drawn.empty()) << "the window paints again once painting works";
}

TEST_F(GridWindowTest, CustomMessagesReachTheControl)
{
    EXPECT_EQ(::SendMessageA(hwnd, kHostControlMessage, 5, 6), 42);
    // A posted message arrives only once the queue is pumped, after the one sent directly.
    grid->PostMessageToSelf(kHostControlMessage, 7, 8);
    PumpMessagesFor(std::chrono::milliseconds(50));
    using Received = std::vector<std::pair<uintptr_t, intptr_t>>;
    // Both messages arrive, in the order they were sent and posted, with their parameters
    // unchanged.
    EXPECT_EQ(grid->received, (Received{{5, 6}, {7, 8}}));
    // A message the control does not handle gets the default result.
    EXPECT_EQ(::SendMessageA(hwnd, WM_USER + 3, 7, 7), 0);
}

TEST_F(GridWindowTest, ThePointerIsTheControlsOverTheClientArea)
{
    // WM_SETCURSOR over the client area makes the control set the shape chosen here.
    grid->SetPointer(platform::PointerShape::IBeam);
    ::SendMessageA(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, 0));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_IBEAM));
    grid->SetPointer(platform::PointerShape::Arrow);
    ::SendMessageA(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, 0));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(GridWindowTest, DestroyingTheParentFirstLeavesAWindowlessControl)
{
    ::DestroyWindow(parent);
    // Cleared so TearDown does not destroy it again.
    parent = nullptr;
    // The child window went with its parent, and the control has dropped its handle.
    EXPECT_FALSE(grid->HandleAllocated());
    EXPECT_FALSE(::IsWindow(hwnd));
    // Invalidating and moving the current cell still work without a window.
    grid->Invalidate();
    EXPECT_TRUE(grid->MoveCurrentCell(4, 4));
}

TEST_F(GridWindowTest, DestroyingTheControlDestroysItsWindow)
{
    // Destroying the control destroys its window with it.
    grid.reset();
    EXPECT_FALSE(::IsWindow(hwnd));
}

// The same drawing on the GDI canvas and the recording canvas gives the same pixels.
TEST(GdiCanvas, PaintsWhatTheRecordingCanvasRasterises)
{
    // An 8 by 4 strip cut into 4 by 4 images; green is the mask colour, so only image 1's red and
    // blue pixels draw.
    platform::Bitmap strip(8, 4, kGreen);
    strip.SetPixel(5, 1, kRed);
    strip.SetPixel(6, 2, kBlue);
    platform::ImageList images(4, 4);
    images.AddMasked(strip, kGreen);
    const auto draw = [&](platform::Canvas& canvas) {
        canvas.SetBrushColor(kBlue);
        canvas.FillRect(Rect{2, 2, 12, 6});
        canvas.SetPenColor(kRed);
        canvas.MoveTo(0, 8);
        canvas.LineTo(15, 8);
        canvas.LineTo(15, 1);
        canvas.FrameRect(Rect{1, 10, 9, 15});
        canvas.SetTextBackground(kGreen);
        canvas.DrawTextOpaque(Rect{10, 10, 14, 15}, Point{10, 10}, "");
        // Image 1's red pixel at (1, 1) and blue at (2, 2), drawn at (3, 2), land on (4, 3) and
        // (5, 4).
        canvas.DrawImage(images, 1, Point{3, 2});
    };
    platform::RecordingCanvas recording(16, 16);
    draw(recording);
    DibSurface surface(16, 16);
    {
        // The GdiCanvas is confined to this block, so it is gone before the surface pixels are
        // compared.
        platform::win32::GdiCanvas gdi(surface.Dc());
        draw(gdi);
    }
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            // All 256 pixels must match; a failure names its x, y.
            EXPECT_EQ(surface.Pixel(x, y), recording.Pixels().Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(GdiCanvas, OpaqueTextStaysInsideItsClipRectangle)
{
    DibSurface surface(40, 20);
    {
        platform::win32::GdiCanvas canvas(surface.Dc());
        canvas.SetFont(platform::Font{"Courier New", 11});
        canvas.SetTextColor(kBlue);
        canvas.SetTextBackground(kRed);
        // The clip rectangle is one character wide, so three of the four "W"s fall outside it.
        const int32_t w = canvas.TextWidth("W");
        canvas.DrawTextOpaque(Rect{0, 0, w, 18}, Point{0, 0}, "WWWW");
        // Beyond the clip rectangle nothing changed; inside, the background and some ink show.
        EXPECT_EQ(surface.Pixel(w, 5), platform::kWhite);
        // The bottom row inside the clip shows the opaque red background.
        EXPECT_EQ(surface.Pixel(0, 17), kRed);
        int32_t ink = 0;
        for (int32_t y = 0; y < 18; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                // Every pixel inside the clip that is not red counts as ink.
                ink += surface.Pixel(x, y) != kRed ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 0);
    }
}

TEST(GdiCanvas, RectVisibleFollowsTheClipRegion)
{
    DibSurface surface(40, 40);
    HRGN region = ::CreateRectRgn(10, 10, 20, 20);
    ::SelectClipRgn(surface.Dc(), region);
    ::DeleteObject(region);
    platform::win32::GdiCanvas canvas(surface.Dc());
    EXPECT_TRUE(canvas.RectVisible(Rect{15, 15, 30, 30}));
    // A rectangle starting at x 20 lies just past the clip's exclusive right edge.
    EXPECT_FALSE(canvas.RectVisible(Rect{20, 0, 30, 30}));
    // ClipBounds gives the clip region's bounding box.
    EXPECT_EQ(canvas.ClipBounds(), (Rect{10, 10, 20, 20}));
}

TEST(SystemColors, ResolveThroughTheUsersScheme)
{
    // System colours resolve to the current GetSysColor values.
    EXPECT_EQ(platform::ColorToRGB(platform::SystemColor(platform::kColorBtnFace)),
              ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(platform::ColorToRGB(platform::SystemColor(platform::kColorWindow)),
              ::GetSysColor(COLOR_WINDOW));
}

} // namespace
