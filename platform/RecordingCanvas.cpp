/*
 * Implements the display-less canvas: each drawing call appends a CanvasOp that copies the pen,
 * brush, text colours and font as they stand at that moment, then paints the same operation into
 * pixels_ through RasterFill or RasterPixel. Both raster helpers honour the clip rectangles, and
 * RasterFill does nothing on a canvas built without a size. The setters only change state that
 * later drawing calls read. MoveTo and LineTo share penPosition_, so a LineTo starts where the
 * last MoveTo or LineTo ended.
 */
#include "platform/RecordingCanvas.h"

#include <algorithm>

#include "platform/ImageList.h"

namespace platform {

RecordingCanvas::RecordingCanvas(int32_t width, int32_t height) : pixels_(width, height, kWhite) {}

void RecordingCanvas::SetPenWidth(int32_t width)
{
    // Widths below 1 become 1, so the strip LineTo paints is always at least one pixel thick; 0 or
    // -3 both give 1.
    penWidth_ = std::max(width, 1);
}

void RecordingCanvas::FillRect(const Rect& rect)
{
    CanvasOp op;
    op.kind = CanvasOp::Kind::FillRect;
    op.rect = rect;
    op.color = brushColor_;
    ops_.push_back(op);
    RasterFill(rect, brushColor_);
}

void RecordingCanvas::LineTo(int32_t x, int32_t y)
{
    CanvasOp op;
    op.kind = CanvasOp::Kind::Line;
    op.from = penPosition_;
    op.to = Point{x, y};
    op.color = penColor_;
    op.penWidth = penWidth_;
    ops_.push_back(op);
    // A pen of width w covers w pixels across the line, starting w / 2 before it.
    const int32_t before = penWidth_ / 2;
    // Only lines that run along x or y are painted; any other line is recorded and moves the pen
    // but paints nothing. From (2,5) to (6,5) at width 3: before is 1, so the strip is {2,4,6,7},
    // with x 2..5 painted. Going back from (6,5) to (2,5) gives {3,4,7,7}, x 3..6. Either way the
    // start pixel is painted and the end pixel is not.
    if (y == penPosition_.y) {
        const int32_t left = x > penPosition_.x ? penPosition_.x : x + 1;
        const int32_t right = x > penPosition_.x ? x : penPosition_.x + 1;
        RasterFill(Rect{left, y - before, right, y - before + penWidth_}, penColor_);
    } else if (x == penPosition_.x) {
        const int32_t top = y > penPosition_.y ? penPosition_.y : y + 1;
        const int32_t bottom = y > penPosition_.y ? y : penPosition_.y + 1;
        RasterFill(Rect{x - before, top, x - before + penWidth_, bottom}, penColor_);
    }
    penPosition_ = Point{x, y};
}

void RecordingCanvas::FrameRect(const Rect& rect)
{
    CanvasOp op;
    op.kind = CanvasOp::Kind::FrameRect;
    op.rect = rect;
    op.color = penColor_;
    op.penWidth = penWidth_;
    ops_.push_back(op);
    // The frame is painted one pixel wide whatever the pen width, even though the op records the
    // width. The four strips overlap at the corners.
    RasterFill(Rect{rect.left, rect.top, rect.right, rect.top + 1}, penColor_);
    RasterFill(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, penColor_);
    RasterFill(Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, penColor_);
    RasterFill(Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, penColor_);
}

void RecordingCanvas::DrawFocusRect(const Rect& rect)
{
    CanvasOp op;
    op.kind = CanvasOp::Kind::FocusRect;
    op.rect = rect;
    // Focus rectangles and edges are recorded only; the surface is left as it is.
    ops_.push_back(op);
}

void RecordingCanvas::DrawEdge(const Rect& rect, EdgeKind kind)
{
    CanvasOp op;
    op.kind = CanvasOp::Kind::Edge;
    op.rect = rect;
    op.index = kind == EdgeKind::Raised ? 0 : 1;
    ops_.push_back(op);
}

void RecordingCanvas::DrawTextOpaque(const Rect& clip, Point origin, std::string_view text)
{
    CanvasOp op;
    op.kind = CanvasOp::Kind::Text;
    op.rect = clip;
    op.from = origin;
    op.color = textBackground_;
    op.textColor = textColor_;
    op.text = std::string(text);
    op.font = font_;
    ops_.push_back(std::move(op));
    // Only the background of the whole clip rectangle is painted; the glyphs are not, so the
    // pixels show a filled box of textBackground_.
    RasterFill(clip, textBackground_);
}

int32_t RecordingCanvas::TextWidth(std::string_view text)
{
    // Fixed metrics ignore the font: "abc" is 3 * 8 = 24 pixels.
    return static_cast<int32_t>(text.size()) * kCharWidth;
}

int32_t RecordingCanvas::TextHeight(std::string_view)
{
    return kTextHeight;
}

void RecordingCanvas::DrawImage(const ImageList& images, int32_t index, Point origin)
{
    // An index outside the list records nothing and paints nothing.
    if (index < 0 || index >= images.Count()) {
        return;
    }
    CanvasOp op;
    op.kind = CanvasOp::Kind::Image;
    op.from = origin;
    op.index = index;
    ops_.push_back(op);
    for (int32_t y = 0; y < images.Height(); ++y) {
        for (int32_t x = 0; x < images.Width(); ++x) {
            // Pixels for which ImagePixel gives no colour leave the surface beneath unchanged.
            if (const std::optional<TColor> rgb = images.ImagePixel(index, x, y)) {
                RasterPixel(origin.x + x, origin.y + y, *rgb);
            }
        }
    }
}

bool RecordingCanvas::RectVisible(const Rect& rect) const
{
    if (clipRects_.empty()) {
        // Without a size and without clip rectangles, every rectangle counts as visible, even an
        // empty one.
        return pixels_.IsEmpty() || rect.Intersects(Rect{0, 0, pixels_.Width(), pixels_.Height()});
    }
    return std::any_of(clipRects_.begin(), clipRects_.end(),
                       [&](const Rect& clip) { return clip.Intersects(rect); });
}

Rect RecordingCanvas::ClipBounds() const
{
    if (clipRects_.empty()) {
        return Rect{0, 0, pixels_.Width(), pixels_.Height()};
    }
    // The result is the bounding box of the union, so it can include pixels that lie in no clip
    // rectangle: {0,0,10,10} and {20,0,30,10} give {0,0,30,10}. Without a size and without clips
    // the result is {0,0,0,0}.
    Rect bounds = clipRects_.front();
    for (const Rect& clip : clipRects_) {
        bounds = Rect{std::min(bounds.left, clip.left), std::min(bounds.top, clip.top),
                      std::max(bounds.right, clip.right), std::max(bounds.bottom, clip.bottom)};
    }
    return bounds;
}

void RecordingCanvas::RasterFill(const Rect& rect, TColor color)
{
    if (pixels_.IsEmpty()) {
        return;
    }
    if (clipRects_.empty()) {
        pixels_.FillRectClipped(rect, color);
        return;
    }
    // Each clip rectangle is filled separately; where clip rectangles overlap, the same pixels get
    // the same colour twice.
    for (const Rect& clip : clipRects_) {
        pixels_.FillRectClipped(rect.Intersection(clip), color);
    }
}

void RecordingCanvas::RasterPixel(int32_t x, int32_t y, TColor color)
{
    if (InClip(x, y)) {
        pixels_.SetPixel(x, y, color);
    }
}

bool RecordingCanvas::InClip(int32_t x, int32_t y) const
{
    return clipRects_.empty() ||
           std::any_of(clipRects_.begin(), clipRects_.end(), [&](const Rect& clip) {
               return clip.Contains(Point{x, y});
           });
}

} // namespace platform
