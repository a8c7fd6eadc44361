/*
 * Implements the Canvas on a Windows device context. The constructor saves the context's state and
 * the destructor restores it. The destructor body runs before the members are destroyed, so the
 * pen and font this canvas selected are deselected before their owners delete them. Pens and
 * brushes are made lazily: on a change of colour or width, or on first use. The brush is never
 * selected into the context; the constructor selects a hollow brush instead. Text colours are only
 * stored by their setters and applied on each DrawTextOpaque.
 */
#include "platform/win32/GdiCanvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ImageList.h"
#include "platform/win32/GdiBitmap.h"

namespace platform::win32 {

namespace {

constexpr int kPointsPerInch = 72;

RECT ToRect(const Rect& rect)
{
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

LOGFONTA ToLogFont(HDC dc, const Font& font)
{
    LOGFONTA logFont{};
    // A negative size is taken as a character height already in device pixels. A positive size is
    // in points, scaled by the context's vertical dots per inch: 9 points at 96 dpi gives
    // MulDiv(9, 96, 72) = 12, stored as -12. A size of 0 stays 0, which lets GDI choose its
    // default height.
    logFont.lfHeight = font.size < 0
                           ? font.size
                           : -::MulDiv(font.size, ::GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
    logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = font.italic ? TRUE : FALSE;
    logFont.lfUnderline = font.underline ? TRUE : FALSE;
    logFont.lfStrikeOut = font.strikeOut ? TRUE : FALSE;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // At most one character fewer than the face buffer is copied, so the zero-initialised LOGFONT
    // always keeps a terminator. Longer names are cut off.
    const size_t length = std::min(font.name.size(), sizeof(logFont.lfFaceName) - 1);
    std::memcpy(logFont.lfFaceName, font.name.data(), length);
    return logFont;
}

// dc_ is declared before savedState_, so SaveDC runs on a valid handle. It also runs before the
// body changes the brush and background mode, so RestoreDC undoes those changes too.
GdiCanvas::GdiCanvas(HDC dc) : dc_(dc), savedState_(::SaveDC(dc))
{
    // Rectangle draws outlines only; FillRect takes its brush directly.
    ::SelectObject(dc_, ::GetStockObject(NULL_BRUSH));
    ::SetBkMode(dc_, OPAQUE);
}

GdiCanvas::~GdiCanvas()
{
    ::RestoreDC(dc_, savedState_);
}

void GdiCanvas::SetFont(const Font& font)
{
    // selectedFont_ starts empty, so the first SetFont always creates a font.
    if (selectedFont_ == font) {
        return;
    }
    selectedFont_ = font;
    const LOGFONTA logFont = ToLogFont(dc_, font);
    GdiObject<HFONT> created(::CreateFontIndirectA(&logFont));
    ::SelectObject(dc_, created.Get());
    // The previous font is no longer selected and may go.
    font_ = std::move(created);
}

void GdiCanvas::SetPenColor(TColor color)
{
    if (color != penColor_) {
        penColor_ = color;
        SelectPen();
    }
}

void GdiCanvas::SetPenWidth(int32_t width)
{
    // Widths of zero or below become 1.
    width = std::max(width, 1);
    if (width != penWidth_) {
        penWidth_ = width;
        SelectPen();
    }
}

void GdiCanvas::SelectPen()
{
    // The new pen is selected before the move assignment deletes the old pen, so no pen is deleted
    // while it is still selected.
    GdiObject<HPEN> created(::CreatePen(PS_SOLID, penWidth_, ColorToRGB(penColor_)));
    ::SelectObject(dc_, created.Get());
    pen_ = std::move(created);
}

void GdiCanvas::SetBrushColor(TColor color)
{
    // A null brush_ forces creation even when the colour is unchanged. That is how FillRect makes
    // the first brush.
    if (color != brushColor_ || brush_.Get() == nullptr) {
        brushColor_ = color;
        brush_.Reset(::CreateSolidBrush(ColorToRGB(color)));
    }
}

void GdiCanvas::FillRect(const Rect& rect)
{
    // Before any SetBrushColor, this fills with the default brushColor_ (kWhite).
    if (brush_.Get() == nullptr) {
        SetBrushColor(brushColor_);
    }
    const RECT r = ToRect(rect);
    ::FillRect(dc_, &r, brush_.Get());
}

void GdiCanvas::MoveTo(int32_t x, int32_t y)
{
    ::MoveToEx(dc_, x, y, nullptr);
}

void GdiCanvas::LineTo(int32_t x, int32_t y)
{
    // Before any pen setter runs, the first line draws with the defaults: black and 1 pixel wide.
    if (pen_.Get() == nullptr) {
        SelectPen();
    }
    ::LineTo(dc_, x, y);
}

void GdiCanvas::FrameRect(const Rect& rect)
{
    // Rectangle also fills with the selected brush, which is the hollow stock brush from the
    // constructor, so only the outline appears.
    if (pen_.Get() == nullptr) {
        SelectPen();
    }
    ::Rectangle(dc_, rect.left, rect.top, rect.right, rect.bottom);
}

void GdiCanvas::DrawFocusRect(const Rect& rect)
{
    const RECT r = ToRect(rect);
    ::DrawFocusRect(dc_, &r);
}

void GdiCanvas::DrawEdge(const Rect& rect, EdgeKind kind)
{
    RECT r = ToRect(rect);
    ::DrawEdge(dc_, &r, kind == EdgeKind::Raised ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT);
}

// Colours are applied here on every call, because SetTextColor and SetTextBackground only store
// them.
void GdiCanvas::DrawTextOpaque(const Rect& clip, Point origin, std::string_view text)
{
    ::SetTextColor(dc_, ColorToRGB(textColor_));
    ::SetBkColor(dc_, ColorToRGB(textBackground_));
    const RECT r = ToRect(clip);
    ::ExtTextOutA(dc_, origin.x, origin.y, ETO_CLIPPED | ETO_OPAQUE, &r, text.data(),
                  static_cast<UINT>(text.size()), nullptr);
}

SIZE GdiCanvas::TextExtent(std::string_view text) const
{
    SIZE size{};
    ::GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

int32_t GdiCanvas::TextWidth(std::string_view text)
{
    return TextExtent(text).cx;
}

int32_t GdiCanvas::TextHeight(std::string_view text)
{
    return TextExtent(text).cy;
}

void GdiCanvas::DrawImage(const ImageList& images, int32_t index, Point origin)
{
    if (index < 0 || index >= images.Count()) {
        return;
    }
    // Two blits: AND with a mask that is white where the image is transparent clears the opaque
    // pixels, then OR with the image (black where transparent) paints them.
    const int32_t width = images.Width();
    const int32_t height = images.Height();
    // Pixels are appended row by row from the top. This matches the top-down DIB described by
    // TopDownDibInfo. An empty optional from ImagePixel marks a transparent pixel.
    std::vector<uint32_t> mask;
    std::vector<uint32_t> image;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const std::optional<TColor> rgb = images.ImagePixel(index, x, y);
            mask.push_back(rgb ? 0x000000u : 0xFFFFFFu);
            // TColor is 0x00BBGGRR while the DIB wants 0x00RRGGBB: red 0x000000FF becomes
            // 0x00FF0000.
            image.push_back(rgb ? SwapRedAndBlue(*rgb) : 0x000000u);
        }
    }
    const BITMAPINFO info = TopDownDibInfo(width, height);
    ::StretchDIBits(dc_, origin.x, origin.y, width, height, 0, 0, width, height, mask.data(), &info,
                    DIB_RGB_COLORS, SRCAND);
    ::StretchDIBits(dc_, origin.x, origin.y, width, height, 0, 0, width, height, image.data(),
                    &info, DIB_RGB_COLORS, SRCPAINT);
}

bool GdiCanvas::RectVisible(const Rect& rect) const
{
    const RECT r = ToRect(rect);
    // An empty rect counts as invisible without asking GDI.
    return !rect.IsEmpty() && ::RectVisible(dc_, &r) != FALSE;
}

Rect GdiCanvas::ClipBounds() const
{
    RECT r{};
    ::GetClipBox(dc_, &r);
    return Rect{r.left, r.top, r.right, r.bottom};
}

} // namespace platform::win32
