// The portable drawing pieces: colours, bitmaps, image lists and the recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/ImageList.h"
#include "platform/RecordingCanvas.h"

namespace {

using platform::Bitmap;
using platform::CanvasOp;
using platform::Point;
using platform::RecordingCanvas;
using platform::Rect;
using platform::Rgb;
using platform::TColor;

// Pure primaries, built with Rgb; Picture maps exactly these three to letters, so any other colour
// reads as '.'.
constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kGreen = Rgb(0, 255, 0);
constexpr TColor kBlue = Rgb(0, 0, 255);

TEST(Color, EncodesRgbAsWindowsDoes)
{
    // Rgb packs red into the lowest byte, green into the next and blue into the third, so (0x12,
    // 0x34, 0x56) gives 0x00563412; RedOf, GreenOf and BlueOf read the same bytes back out.
    EXPECT_EQ(Rgb(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(platform::RedOf(0x00563412u), 0x12);
    EXPECT_EQ(platform::GreenOf(0x00563412u), 0x34);
    EXPECT_EQ(platform::BlueOf(0x00563412u), 0x56);
}

TEST(Color, ColorToRgbResolvesOnlySystemColors)
{
    // For each of these four indices, a colour made by SystemColor resolves through ColorToRGB to
    // the same value that SystemColorRgb gives directly.
    for (const int32_t index : {platform::kColorWindow, platform::kColorBtnFace,
                                platform::kColorBtnShadow, platform::kColorBtnHighlight}) {
        EXPECT_EQ(platform::ColorToRGB(platform::SystemColor(index)),
                  platform::SystemColorRgb(index))
            << index;
    }
    // A colour whose high byte is zero is already plain RGB and comes back unchanged.
    EXPECT_EQ(platform::ColorToRGB(0x00A8FFFFu), 0x00A8FFFFu);
    // Other high bytes are not system colours: the low 24 bits stay.
    EXPECT_EQ(platform::ColorToRGB(0x02123456u), 0x00123456u);
    // The system's window and window text colours differ on any usable scheme.
    EXPECT_NE(platform::SystemColorRgb(platform::kColorWindow),
              platform::SystemColorRgb(platform::kColorWindowText));
}

TEST(Bitmap, FillsOnlyInsideItself)
{
    // A 4 x 3 bitmap that starts all red.
    Bitmap bitmap(4, 3, kRed);
    // The rect covers x 2 to 10 and y -5 to 2, right and bottom exclusive; clipped to the bitmap
    // it touches only columns 2 and 3 of rows 0 and 1, and nothing outside the bitmap raises an
    // error.
    bitmap.FillRectClipped(Rect{2, -5, 10, 2}, kBlue);
    // (9, 9) lies outside the 4 x 3 surface, so the call is dropped and changes no pixel.
    bitmap.SetPixel(9, 9, kGreen);
    bitmap.SetPixel(0, 2, kGreen);
    // Row-major order, top row first, four pixels a row.
    const std::vector<TColor> expected = {
        kRed,   kRed, kBlue, kBlue, //
        kRed,   kRed, kBlue, kBlue, //
        kGreen, kRed, kRed,  kRed,
    };
    EXPECT_EQ(bitmap.Pixels(), expected);
}

TEST(ImageList, CutsAStripAndKeepsTheTransparentColourOut)
{
    // Three 2 x 2 images and one column left over; green is transparent.
    Bitmap strip(7, 2, kGreen);
    // In the strip, image 0 is columns 0 and 1, image 1 is columns 2 and 3, image 2 is columns 4
    // and 5, and column 6 is dropped; this pixel is image 0's (0, 0).
    strip.SetPixel(0, 0, kRed);
    // Column 3 of row 1 is image 1's pixel (1, 1).
    strip.SetPixel(3, 1, kBlue);
    platform::ImageList images(2, 2);
    // AddMasked returns how many images it cut: 7 / 2 = 3 whole images.
    EXPECT_EQ(images.AddMasked(strip, kGreen), 3);
    EXPECT_EQ(images.Count(), 3);
    EXPECT_EQ(images.ImagePixel(0, 0, 0), kRed);
    // ImagePixel(image, x, y) returns nullopt wherever the source pixel had the transparent
    // colour.
    EXPECT_EQ(images.ImagePixel(0, 1, 0), std::nullopt);
    EXPECT_EQ(images.ImagePixel(1, 1, 1), kBlue);
    EXPECT_EQ(images.ImagePixel(2, 1, 1), std::nullopt);

    // A bitmap only one row high cannot supply a full 2-pixel-high image, so nothing is added and
    // the count stays 3.
    EXPECT_EQ(images.AddMasked(Bitmap(4, 1), kGreen), 0);
    images.Clear();
    EXPECT_EQ(images.Count(), 0);
}

TEST(ImageList, AResourceThatDoesNotExistAddsNothing)
{
    platform::ImageList images(10, 10);
    // A missing resource is reported as false rather than raised, and the list is left empty.
    EXPECT_FALSE(images.AddMaskedResource("NO SUCH BITMAP", platform::kBlack));
    EXPECT_EQ(images.Count(), 0);
}

TEST(RecordingCanvas, MeasuresWithFixedMetrics)
{
    RecordingCanvas canvas;
    // The font's size does not change the fixed metrics below.
    canvas.SetFont(platform::Font{"Courier New", 30});
    // Width is kCharWidth per character, whatever the characters, so "abc" is three times "w" and
    // "" is 0.
    EXPECT_EQ(canvas.TextWidth("w"), RecordingCanvas::kCharWidth);
    EXPECT_EQ(canvas.TextWidth("abc"), 3 * RecordingCanvas::kCharWidth);
    EXPECT_EQ(canvas.TextWidth(""), 0);
    // Height is kTextHeight for any string.
    EXPECT_EQ(canvas.TextHeight("yY"), RecordingCanvas::kTextHeight);
}

TEST(RecordingCanvas, RecordsOperationsWithTheirState)
{
    RecordingCanvas canvas;
    // Setters such as brush, pen, font and text colours, and MoveTo, record no op of their own;
    // their current values are copied into the next drawing op, which is why ten calls yield four
    // ops.
    canvas.SetBrushColor(kRed);
    canvas.FillRect(Rect{1, 2, 3, 4});
    canvas.SetPenColor(kBlue);
    canvas.SetPenWidth(2);
    canvas.MoveTo(5, 6);
    canvas.LineTo(5, 9);
    canvas.SetFont(platform::Font{"Courier New", 11});
    canvas.SetTextColor(kGreen);
    canvas.SetTextBackground(kBlue);
    // A text op keeps the background in color, the text colour in textColor and the origin point
    // in from.
    canvas.DrawTextOpaque(Rect{0, 0, 8, 16}, Point{1, 0}, "A");
    canvas.DrawFocusRect(Rect{0, 0, 8, 15});
    const std::vector<CanvasOp>& ops = canvas.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Kind::FillRect);
    EXPECT_EQ(ops[0].rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(ops[0].color, kRed);
    EXPECT_EQ(ops[1].kind, CanvasOp::Kind::Line);
    EXPECT_EQ(ops[1].from, (Point{5, 6}));
    EXPECT_EQ(ops[1].to, (Point{5, 9}));
    EXPECT_EQ(ops[1].color, kBlue);
    EXPECT_EQ(ops[1].penWidth, 2);
    EXPECT_EQ(ops[2].kind, CanvasOp::Kind::Text);
    EXPECT_EQ(ops[2].text, "A");
    EXPECT_EQ(ops[2].font.name, "Courier New");
    EXPECT_EQ(ops[2].textColor, kGreen);
    EXPECT_EQ(ops[2].color, kBlue);
    EXPECT_EQ(ops[2].from, (Point{1, 0}));
    EXPECT_EQ(ops[3].kind, CanvasOp::Kind::FocusRect);
}

// The rows of a small surface as text: '.' white, 'r' red, 'b' blue, 'g' green.
std::vector<std::string> Picture(const Bitmap& pixels)
{
    // One string per pixel row, top to bottom, each pixel left to right mapped to one letter.
    std::vector<std::string> rows;
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < pixels.Width(); ++x) {
            const TColor rgb = pixels.Pixel(x, y);
            row += rgb == kRed ? 'r' : rgb == kBlue ? 'b' : rgb == kGreen ? 'g' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(RecordingCanvas, RasterisesLinesWithoutTheirEndPoint)
{
    // A 6 x 4 surface that starts white, so untouched pixels read '.'.
    RecordingCanvas canvas(6, 4);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(1, 0);
    // From (1, 0) to (5, 0): x 1 to 4 turn red and the end point (5, 0) stays unset.
    canvas.LineTo(5, 0);
    canvas.SetPenColor(kBlue);
    // LineTo continues from the last end point, (5, 0), so blue covers (5, 0) to (5, 2), painting
    // over nothing red and leaving (5, 3) white.
    canvas.LineTo(5, 3);
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(3, 2);
    // Drawn right to left, from x 3 down to x 1; the end point x 0 is again left out.
    canvas.LineTo(0, 2);
    EXPECT_EQ(Picture(canvas.Pixels()), (std::vector<std::string>{
                                            ".rrrrb",
                                            ".....b",
                                            ".ggg.b",
                                            "......",
                                        }));
}

TEST(RecordingCanvas, RasterisesFillsFramesAndOpaqueTextInsideTheClip)
{
    RecordingCanvas canvas(6, 5);
    // Clip to the top four rows, so row 4 stays white whatever is drawn there.
    canvas.SetClipRects({Rect{0, 0, 6, 4}});
    canvas.SetBrushColor(kRed);
    // The fill spans rows 0 to 4 in columns 0 and 1; the clip cuts off row 4.
    canvas.FillRect(Rect{0, 0, 2, 5});
    canvas.SetPenColor(kBlue);
    // FrameRect draws a one-pixel outline in the pen colour on the rect's edges, x 2 to 5 and y 0
    // to 2, leaving the inside white.
    canvas.FrameRect(Rect{2, 0, 6, 3});
    canvas.SetTextBackground(kGreen);
    // The opaque text fills its rect, x 3 and 4 of rows 3 and 4, with the text background; only
    // row 3 is inside the clip.
    canvas.DrawTextOpaque(Rect{3, 3, 5, 5}, Point{3, 3}, "x");
    EXPECT_EQ(Picture(canvas.Pixels()), (std::vector<std::string>{
                                            "rrbbbb",
                                            "rrb..b",
                                            "rrbbbb",
                                            "rr.gg.",
                                            "......",
                                        }));
}

TEST(RecordingCanvas, ClipRectsDecideVisibility)
{
    RecordingCanvas canvas;
    // With no clip rects set, any rect counts as visible, even one far off the surface.
    EXPECT_TRUE(canvas.RectVisible(Rect{500, 500, 510, 510}));
    canvas.SetClipRects({Rect{0, 0, 10, 10}, Rect{20, 0, 30, 10}});
    // This strip crosses both clip rects.
    EXPECT_TRUE(canvas.RectVisible(Rect{5, 5, 25, 6}));
    // Shares only the pixel (29, 9) with the second clip rect, and that is enough.
    EXPECT_TRUE(canvas.RectVisible(Rect{29, 9, 40, 40}));
    // Right edges are exclusive, so x 10 to 20 lies exactly in the gap between the two clip rects.
    EXPECT_FALSE(canvas.RectVisible(Rect{10, 0, 20, 10}));
    // A rect with zero width is never visible, even inside a clip rect.
    EXPECT_FALSE(canvas.RectVisible(Rect{5, 5, 5, 9}));
    // ClipBounds is the bounding box of all clip rects, gap included.
    EXPECT_EQ(canvas.ClipBounds(), (Rect{0, 0, 30, 10}));
}

TEST(RecordingCanvas, DrawsImagesTransparently)
{
    // The strip cuts into two 2 x 2 images; red becomes image 1's pixel (0, 0) and blue its pixel
    // (1, 1).
    Bitmap strip(4, 2, kGreen);
    strip.SetPixel(2, 0, kRed);
    strip.SetPixel(3, 1, kBlue);
    platform::ImageList images(2, 2);
    images.AddMasked(strip, kGreen);
    RecordingCanvas canvas(4, 3);
    // Image 1 drawn at (1, 1) puts red at (1, 1) and blue at (2, 2); its green pixels are masked
    // out and leave the background.
    canvas.DrawImage(images, 1, Point{1, 1});
    // Index 2 is past the two images in the list, so nothing is drawn.
    canvas.DrawImage(images, 2, Point{0, 0});
    EXPECT_EQ(Picture(canvas.Pixels()), (std::vector<std::string>{
                                            "....",
                                            ".r..",
                                            "..b.",
                                        }));
    // Only the valid image draw is recorded; the out-of-range one adds no op.
    EXPECT_EQ(canvas.Ops().size(), 1u);
}

} // namespace
