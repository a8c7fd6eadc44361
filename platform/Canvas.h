// The abstract drawing surface. The portable code paints and measures text only through it; each
// backend implements it once (GDI on Win32, a recorder for tests and headless runs).
//
// A canvas carries a drawing state like a Windows device context: a font, a pen (colour and width)
// and its current point, a brush colour, and a text colour and text background colour. Colours may
// be system colours; the canvas resolves them when it draws. Text is single-byte in the ANSI code
// page (1252). Coordinates are the pixels of the surface (client pixels while a control paints).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

namespace platform {

class ImageList;

// The two 3D borders of DrawEdge.
enum class EdgeKind : uint8_t { Raised, Sunken };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetFont(const Font& font) = 0;
    virtual void SetPenColor(TColor color) = 0;
    // In pixels, at least 1.
    virtual void SetPenWidth(int32_t width) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    virtual void SetTextColor(TColor color) = 0;
    virtual void SetTextBackground(TColor color) = 0;

    // Fills rect with the brush colour.
    virtual void FillRect(const Rect& rect) = 0;
    // Sets the current point.
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    // Draws a line with the pen from the current point up to, but not including, (x, y), which
    // becomes the current point.
    virtual void LineTo(int32_t x, int32_t y) = 0;
    // Draws a one-pixel outline in the pen colour along the inside of rect; the inside stays.
    virtual void FrameRect(const Rect& rect) = 0;
    // Draws the system's dotted focus rectangle along the inside of rect by inverting pixels, so
    // a second call at the same place removes it.
    virtual void DrawFocusRect(const Rect& rect) = 0;
    // Draws a two-pixel 3D border along the inside of rect in the system's button colours.
    virtual void DrawEdge(const Rect& rect, EdgeKind kind) = 0;

    // Fills clip with the text background colour and writes text in the selected font and the
    // text colour with its top-left corner at origin, showing only what lies inside clip
    // (ExtTextOut with ETO_OPAQUE | ETO_CLIPPED).
    virtual void DrawTextOpaque(const Rect& clip, Point origin, std::string_view text) = 0;
    // The advance width and the line height of text in the selected font, in pixels.
    virtual int32_t TextWidth(std::string_view text) = 0;
    virtual int32_t TextHeight(std::string_view text) = 0;

    // Draws image index of images with its top-left corner at origin; its transparent pixels
    // leave the surface as it was. An index outside the list draws nothing.
    virtual void DrawImage(const ImageList& images, int32_t index, Point origin) = 0;

    // True when some pixel of rect lies in the clipping region: while a control paints, the
    // update region, so a painter can skip what will not be shown.
    virtual bool RectVisible(const Rect& rect) const = 0;
    // The smallest rectangle around the clipping region.
    virtual Rect ClipBounds() const = 0;
};

} // namespace platform
