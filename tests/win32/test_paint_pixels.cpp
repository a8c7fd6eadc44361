// The editor's painting on a real window under Wine, checked on pixels: the client area printed
// into a memory DC (WM_PRINTCLIENT), the system caret read back from the screen, and the built-in
// bookmark strip from this program's resources. Metrics come from the editor's own measurement.
//
// Set BITRA_EDITOR_PICTURE to a file name to save the picture of a typical editor there as a
// 24-bit BMP (the documentation's picture).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/QzHMemoryStream.h"
#include "editor/QzHexEditor.h"
#include "platform/win32/GdiBitmap.h"
#include "tests/support/PlatformPrinters.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using win32test::CreateParentWindow;
using win32test::DibSurface;

using platform::Point;
using platform::Rect;
using platform::Rgb;

constexpr TColor kBackground = Rgb(250, 250, 240);
constexpr TColor kYellow = Rgb(255, 255, 0);
constexpr TColor kLightGrey = Rgb(192, 192, 192);
constexpr TColor kBlack = Rgb(0, 0, 0);

// Two hundred bytes of a made-up file: a text header, counting bytes, a zero run and a high run.
std::vector<uint8_t> SampleBytes()
{
    const std::string header = "BitraEdit sample\r\nHex editor plug-in for NeoBook. ";
    std::vector<uint8_t> bytes(header.begin(), header.end());
    for (int i = 0; bytes.size() < 120; ++i) bytes.push_back(static_cast<uint8_t>(i * 7 + 0x30));
    bytes.insert(bytes.end(), 24, 0x00);
    for (int i = 0; bytes.size() < 200; ++i) bytes.push_back(static_cast<uint8_t>(0xFF - i * 3));
    return bytes;
}

class PaintPixelsTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent = CreateParentWindow("paint test", 1000, 700);
        ASSERT_NE(parent, nullptr);
        editor = std::make_unique<TCustomQzHexEditor>();
        editor->SetBounds(Rect{0, 0, 900, 500});
        editor->CreateHandle(reinterpret_cast<platform::NativeWindow>(parent));
        hwnd = reinterpret_cast<HWND>(editor->Handle());
        ASSERT_NE(hwnd, nullptr);
        const std::vector<uint8_t> bytes = SampleBytes();
        TQzHMemoryStream stream;
        stream.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
        editor->LoadFromStream(stream);
        ASSERT_GT(editor->Layout().CharWidth(), 0);
        ::UpdateWindow(hwnd);
    }

    void TearDown() override
    {
        editor.reset();
        if (parent != nullptr) ::DestroyWindow(parent);
    }

    void Focus()
    {
        ::SetForegroundWindow(parent);
        editor->SetFocus();
        ASSERT_TRUE(editor->Focused());
    }

    // The client area as WM_PRINTCLIENT paints it.
    std::unique_ptr<DibSurface> PrintClient() const
    {
        const Rect client = editor->ClientRect();
        auto surface = std::make_unique<DibSurface>(client.Width(), client.Height());
        ::SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface->Dc()), PRF_CLIENT);
        return surface;
    }

    // A pixel of the text background below the text: a row is 2 pixels higher than its text, and
    // the last of them may carry a grid line.
    static Point BelowText(const Rect& cell) { return Point{cell.left, cell.bottom - 2}; }

    HWND parent = nullptr;
    std::unique_ptr<TCustomQzHexEditor> editor;
    HWND hwnd = nullptr;
};

TEST_F(PaintPixelsTest, TheGutterAndTheRulerHave3DEdges)
{
    editor->SetShowRuler(true);
    editor->SetDrawGridLines(true);
    const auto surface = PrintClient();
    const TColor shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const TColor highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    ASSERT_NE(shadow, highlight);
    const int32_t gutter = editor->ColWidth(0);
    const int32_t ruler = editor->RowHeight(0) + editor->RowHeight(1);
    for (const int32_t y :
         {ruler, ruler + editor->Layout().RowHeight() / 2, surface->Height() - 1}) {
        EXPECT_EQ(surface->Pixel(gutter, y), shadow) << y;
        EXPECT_EQ(surface->Pixel(gutter - 1, y), highlight) << y;
    }
    for (const int32_t x :
         {gutter - 1, gutter + 3 * editor->Layout().CharWidth(), surface->Width() - 1}) {
        EXPECT_EQ(surface->Pixel(x, ruler - 1), shadow) << x;
        EXPECT_EQ(surface->Pixel(x, ruler - 2), highlight) << x;
    }
}

TEST_F(PaintPixelsTest, ASelectedCellIsInvertedAndItsGapFilled)
{
    editor->Colors().SetBackground(kBackground);
    editor->SelectRange(3, 9);
    const auto surface = PrintClient();
    const TColor inverse = kBackground ^ 0xFFFFFFu;
    // Byte 5's second digit cell is 2w wide: inside the selection its gap takes the inverse.
    const Rect inside = editor->CellRect(13, 2);
    ASSERT_EQ(inside.Width(), 2 * editor->Layout().CharWidth());
    EXPECT_EQ(surface->Pixel(BelowText(inside).x, BelowText(inside).y), inverse);
    EXPECT_EQ(surface->Pixel(inside.left + editor->Layout().CharWidth(), inside.top), inverse);
    // Byte 9 ends the selection: its gap keeps the background.
    const Rect end = editor->CellRect(21, 2);
    EXPECT_EQ(surface->Pixel(BelowText(end).x, BelowText(end).y), inverse);
    EXPECT_EQ(surface->Pixel(end.left + editor->Layout().CharWidth(), end.top), kBackground);
    // Byte 11 is not selected.
    const Rect outside = editor->CellRect(25, 2);
    EXPECT_EQ(surface->Pixel(BelowText(outside).x, BelowText(outside).y), kBackground);
}

// True when some pixel of the rectangle has the colour.
bool Shows(const DibSurface& surface, const Rect& rect, TColor color)
{
    for (int32_t y = rect.top; y < rect.bottom; ++y)
        for (int32_t x = rect.left; x < rect.right; ++x)
            if (surface.Pixel(x, y) == color) return true;
    return false;
}

TEST_F(PaintPixelsTest, DigitsTakeTheirGroupColourAndTheCaretRowItsGutterColours)
{
    editor->Colors().SetBackground(kBackground);
    ASSERT_EQ(editor->BytesPerColumn(), 2);
    const auto surface = PrintClient();
    const TColor odd = editor->Colors().OddColumn(), even = editor->Colors().EvenColumn();
    ASSERT_NE(odd, even);
    // Bytes 0 and 1 form the first group, bytes 2 and 3 the second; each digit cell is w wide.
    const auto digit = [&](int32_t col, int32_t row) {
        const Rect cell = editor->CellRect(col, row);
        return Rect{cell.left, cell.top, cell.left + editor->Layout().CharWidth(), cell.bottom};
    };
    for (const int32_t col : {2, 3, 4, 5}) {
        EXPECT_TRUE(Shows(*surface, digit(col, 3), odd)) << col;
        EXPECT_FALSE(Shows(*surface, digit(col, 3), even)) << col;
    }
    for (const int32_t col : {6, 7, 8, 9}) {
        EXPECT_TRUE(Shows(*surface, digit(col, 3), even)) << col;
        EXPECT_FALSE(Shows(*surface, digit(col, 3), odd)) << col;
    }
    // The caret stands in row 2: its gutter cell takes the current-offset colours.
    const TColor current = platform::ColorToRGB(editor->Colors().CurrentOffsetBackground());
    const TColor other = platform::ColorToRGB(editor->Colors().OffsetBackGround());
    ASSERT_NE(current, other);
    const Rect caretRow = editor->CellRect(0, 2), nextRow = editor->CellRect(0, 3);
    EXPECT_EQ(surface->Pixel(caretRow.left + 1, caretRow.top + 1), current);
    EXPECT_EQ(surface->Pixel(nextRow.left + 1, nextRow.top + 1), other);
    EXPECT_TRUE(Shows(*surface, caretRow, platform::ColorToRGB(editor->Colors().CurrentOffset())));
}

TEST_F(PaintPixelsTest, AChangedByteHasTheChangedBackground)
{
    editor->Colors().SetBackground(kBackground);
    editor->SetByteModified(21, true);
    const auto surface = PrintClient();
    const TColor changed = editor->Colors().ChangedBackground();
    // Byte 21 is byte 5 of row 3.
    for (const int32_t col : {12, 13, editor->Layout().FirstCharColumn() + 5}) {
        const Point below = BelowText(editor->CellRect(col, 3));
        EXPECT_EQ(surface->Pixel(below.x, below.y), changed) << col;
    }
    const Rect second = editor->CellRect(13, 3);
    EXPECT_EQ(surface->Pixel(second.left + editor->Layout().CharWidth(), second.top), kBackground);
    const Point unchanged = BelowText(editor->CellRect(14, 3));
    EXPECT_EQ(surface->Pixel(unchanged.x, unchanged.y), kBackground);
}

TEST_F(PaintPixelsTest, TheBuiltInBookmarkIconsAreDrawnTransparently)
{
    ASSERT_EQ(editor->BookmarkBitmap().Width(), 200);
    ASSERT_EQ(editor->BookmarkBitmap().Height(), 10);
    ASSERT_EQ(editor->BookmarkIcons().Count(), 20);
    editor->SetBookmark(3, 0x25, false);
    editor->SetBookmark(7, 0x47, true);
    const auto surface = PrintClient();
    const TColor gutter = platform::ColorToRGB(editor->Colors().OffsetBackGround());
    struct Icon {
        int32_t row;
        bool yellowLeft;
    };
    for (const Icon icon : {Icon{4, true}, Icon{6, false}}) {
        const Rect cell = editor->CellRect(0, icon.row);
        const Point at{cell.left + 3, cell.top + (cell.Height() - 10) / 2};
        // The red corners are transparent: the gutter shows through.
        for (const Point corner : {Point{0, 0}, Point{9, 0}, Point{0, 9}, Point{9, 9}})
            EXPECT_EQ(surface->Pixel(at.x + corner.x, at.y + corner.y), gutter) << icon.row;
        EXPECT_EQ(surface->Pixel(at.x + 1, at.y + 1), icon.yellowLeft ? kYellow : kLightGrey);
        EXPECT_EQ(surface->Pixel(at.x + 8, at.y + 1), icon.yellowLeft ? kLightGrey : kYellow);
        // Both digits, 3 and 7, begin with a black top bar at (3, 2).
        EXPECT_EQ(surface->Pixel(at.x + 3, at.y + 2), kBlack) << icon.row;
    }
}

TEST_F(PaintPixelsTest, NullBookmarkBitmapReloadsTheBuiltInStrip)
{
    const platform::Bitmap builtIn = editor->BookmarkBitmap();
    EXPECT_EQ(builtIn.Pixel(0, 0), Rgb(255, 0, 0));
    const platform::Bitmap other(200, 10, kYellow);
    editor->SetBookmarkBitmap(&other);
    EXPECT_EQ(editor->BookmarkBitmap(), other);
    editor->SetBookmarkBitmap(nullptr);
    EXPECT_EQ(editor->BookmarkBitmap(), builtIn);
    EXPECT_EQ(editor->BookmarkIcons().Count(), 20);
    EXPECT_EQ(editor->BookmarkIcons().ImagePixel(0, 0, 0), std::nullopt);
}

// The caret's pixels as the screen shows them: those that hiding the caret changes.
std::vector<std::string> CaretOnScreen(HWND hwnd, const Rect& area)
{
    DibSurface shown(area.Width(), area.Height());
    DibSurface hidden(area.Width(), area.Height());
    HDC window = ::GetDC(hwnd);
    ::BitBlt(shown.Dc(), 0, 0, area.Width(), area.Height(), window, area.left, area.top, SRCCOPY);
    ::HideCaret(hwnd);
    ::BitBlt(hidden.Dc(), 0, 0, area.Width(), area.Height(), window, area.left, area.top, SRCCOPY);
    ::ShowCaret(hwnd);
    ::ReleaseDC(hwnd, window);
    std::vector<std::string> rows;
    for (int32_t y = 0; y < area.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < area.Width(); ++x)
            row += shown.Pixel(x, y) != hidden.Pixel(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ExpectedCaret(int32_t width, int32_t height, const Rect& bar)
{
    std::vector<std::string> rows;
    for (int32_t y = 0; y < height; ++y) {
        std::string row;
        for (int32_t x = 0; x < width; ++x) row += bar.Contains(Point{x, y}) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST_F(PaintPixelsTest, TheCaretTakesTheShapeOfItsKind)
{
    Focus();
    ASSERT_TRUE(editor->MoveCurrentCell(6, 3));
    const Rect cell = editor->CellRect(6, 3);
    const int32_t w = editor->Layout().CharWidth();
    const int32_t h = editor->Layout().RowHeight() - 2;
    struct Case {
        TQzHCaretKind kind;
        bool insert;
        Rect bar;
    };
    const Case cases[] = {
        {ckFull, false, {0, 0, w, h}},       {ckLeft, false, {0, 0, 2, h}},
        {ckBottom, false, {0, h - 2, w, h}}, {ckAuto, false, {0, 0, w, h}},
        {ckAuto, true, {0, 0, 2, h}},
    };
    for (const Case& c : cases) {
        editor->SetInsertMode(c.insert);
        editor->SetCaretKind(c.kind == ckFull ? ckLeft : ckFull);
        editor->SetCaretKind(c.kind);
        // A kind change parks the caret; the resize message puts it back on its cell.
        ::SendMessageA(hwnd, TCustomQzHexEditor::kPlaceCaretMessage, 7, 7);
        ::UpdateWindow(hwnd);
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
        EXPECT_EQ(info.hwndCaret, hwnd);
        EXPECT_EQ(
            (Rect{info.rcCaret.left, info.rcCaret.top, info.rcCaret.right, info.rcCaret.bottom}),
            (Rect{cell.left, cell.top, cell.left + w, cell.top + h}));
        const Rect area{cell.left, cell.top, cell.left + w, cell.top + h};
        EXPECT_EQ(CaretOnScreen(hwnd, area), ExpectedCaret(w, h, c.bar))
            << "kind " << int{c.kind} << (c.insert ? " insert" : "");
    }
}

TEST_F(PaintPixelsTest, TheCaretLivesWithTheFocusAndFollowsAResize)
{
    Focus();
    ASSERT_TRUE(editor->MoveCurrentCell(8, 4));
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
    EXPECT_EQ(info.hwndCaret, hwnd);

    // The resize posts the placing message; the message loop delivers it.
    ::SetCaretPos(0, 0);
    editor->SetBounds(Rect{0, 0, 800, 400});
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
    ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
    const Rect cell = editor->CellRect(8, 4);
    EXPECT_EQ((Point{info.rcCaret.left, info.rcCaret.top}), (Point{cell.left, cell.top}));

    ::SetFocus(parent);
    ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
    EXPECT_EQ(info.hwndCaret, nullptr);
}

TEST_F(PaintPixelsTest, ATypicalEditor)
{
    editor->SetShowRuler(true);
    editor->SetDrawGridLines(true);
    editor->SetByteModified(0x52, true);
    editor->SetByte(0x52, 0x3F);
    editor->SetBookmark(1, 0x12, false);
    editor->SetBookmark(2, 0x67, true);
    Focus();
    ASSERT_TRUE(editor->MoveCurrentCell(2 * 0x0A + 3, 4));
    editor->SelectRange(0x24, 0x3B);
    // Sized to the grid with room for the fills beyond the last column and row.
    const int32_t w = editor->Layout().CharWidth();
    const Rect bounds = editor->Bounds();
    const Rect client = editor->ClientRect();
    const int32_t width = editor->HorizontalExtents().gridBoundary + 2 * w;
    const int32_t height = editor->VerticalExtents().gridBoundary + editor->Layout().RowHeight();
    editor->SetBounds(Rect{0, 0, bounds.Width() - client.Width() + width,
                           bounds.Height() - client.Height() + height});
    ASSERT_EQ(editor->VerticalExtents().lastInView, editor->RowCount() - 1);
    ASSERT_EQ(editor->HorizontalExtents().lastInView, editor->ColCount() - 1);
    const auto surface = PrintClient();

    const TColor background = platform::ColorToRGB(editor->Colors().Background());
    const Rect selected = editor->CellRect(2 * 5 + 3, 4); // byte 0x25
    EXPECT_EQ(surface->Pixel(selected.left + w, selected.top), background ^ 0xFFFFFFu);
    const Point changed = BelowText(editor->CellRect(2 * 2 + 2, 7)); // byte 0x52
    EXPECT_EQ(surface->Pixel(changed.x, changed.y), editor->Colors().ChangedBackground());
    const Rect gutter = editor->CellRect(0, 3);
    EXPECT_EQ(surface->Pixel(gutter.left + 4, gutter.top + gutter.Height() / 2), kYellow);

    if (const char* file = std::getenv("BITRA_EDITOR_PICTURE")) {
        ASSERT_TRUE(surface->SaveBmp(file)) << file;
    }
}

} // namespace
