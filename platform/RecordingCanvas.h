// RecordingCanvas: a Canvas without a display. It records every drawing operation with the state
// it was drawn in, measures text with fixed metrics (every character kCharWidth pixels wide, every
// line kTextHeight high, whatever the font), and, when given a size, also paints into an RGB
// bitmap: fills, opaque text backgrounds, lines that run along x or y, frames and images (not the
// glyphs, focus rectangles or 3D edges). Used by the headless backend and by tests on every build.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace platform {

struct CanvasOp {
    enum class Kind : uint8_t { FillRect, Line, FrameRect, FocusRect, Edge, Text, Image };

    Kind kind = Kind::FillRect;
    // FillRect, FrameRect, FocusRect, Edge: the rectangle; Text: the clip rectangle.
    Rect rect;
    // Line: from and to (to excluded); Text, Image: the origin in `from`.
    Point from;
    Point to;
    // FillRect: the brush colour; Line, FrameRect: the pen colour; Text: the text background.
    TColor color = 0;
    // Text: the text colour.
    TColor textColor = 0;
    // Line, FrameRect: the pen width.
    int32_t penWidth = 1;
    // Text: the text and the font it was drawn in.
    std::string text;
    Font font;
    // Image: the image index; Edge: 0 for raised, 1 for sunken.
    int32_t index = 0;
};

class RecordingCanvas final : public Canvas {
public:
    static constexpr int32_t kCharWidth = 8;
    static constexpr int32_t kTextHeight = 16;

    // Without a size nothing is rasterised and, unless clip rectangles are set, every rectangle
    // is visible. With one, the surface is width x height pixels, white at the start.
    RecordingCanvas() = default;
    RecordingCanvas(int32_t width, int32_t height);

    // The clipping region as a union of rectangles (as Windows keeps an update region); an empty
    // list means the whole surface.
    void SetClipRects(std::vector<Rect> rects) { clipRects_ = std::move(rects); }

    const std::vector<CanvasOp>& Ops() const { return ops_; }
    void ClearOps() { ops_.clear(); }
    // The rasterised surface; empty without a size.
    const Bitmap& Pixels() const { return pixels_; }

    void SetFont(const Font& font) override { font_ = font; }
    void SetPenColor(TColor color) override { penColor_ = color; }
    void SetPenWidth(int32_t width) override;
    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void SetTextColor(TColor color) override { textColor_ = color; }
    void SetTextBackground(TColor color) override { textBackground_ = color; }
    void FillRect(const Rect& rect) override;
    void MoveTo(int32_t x, int32_t y) override { penPosition_ = Point{x, y}; }
    void LineTo(int32_t x, int32_t y) override;
    void FrameRect(const Rect& rect) override;
    void DrawFocusRect(const Rect& rect) override;
    void DrawEdge(const Rect& rect, EdgeKind kind) override;
    void DrawTextOpaque(const Rect& clip, Point origin, std::string_view text) override;
    int32_t TextWidth(std::string_view text) override;
    int32_t TextHeight(std::string_view text) override;
    void DrawImage(const ImageList& images, int32_t index, Point origin) override;
    bool RectVisible(const Rect& rect) const override;
    Rect ClipBounds() const override;

private:
    // Paints rect into the surface where it lies inside the clipping region.
    void RasterFill(const Rect& rect, TColor color);
    void RasterPixel(int32_t x, int32_t y, TColor color);
    bool InClip(int32_t x, int32_t y) const;

    std::vector<CanvasOp> ops_;
    std::vector<Rect> clipRects_;
    Bitmap pixels_;
    Font font_;
    TColor penColor_ = kBlack;
    int32_t penWidth_ = 1;
    Point penPosition_;
    TColor brushColor_ = kWhite;
    TColor textColor_ = kBlack;
    TColor textBackground_ = kWhite;
};

} // namespace platform
