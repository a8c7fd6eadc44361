// GdiCanvas: the Canvas on a Windows device context.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/Canvas.h"
#include "platform/win32/GdiHandles.h"

namespace platform::win32 {

class GdiCanvas final : public Canvas {
public:
    // Draws on dc, which the caller keeps valid and owns for the canvas's lifetime. The canvas
    // saves the dc's state and restores it when destroyed, so its pens, brushes and fonts are
    // deselected before it deletes them.
    explicit GdiCanvas(HDC dc);
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;
    ~GdiCanvas() override;

    HDC Dc() const { return dc_; }

    void SetFont(const Font& font) override;
    void SetPenColor(TColor color) override;
    void SetPenWidth(int32_t width) override;
    void SetBrushColor(TColor color) override;
    void SetTextColor(TColor color) override { textColor_ = color; }
    void SetTextBackground(TColor color) override { textBackground_ = color; }
    void FillRect(const Rect& rect) override;
    void MoveTo(int32_t x, int32_t y) override;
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
    // Selects a pen of the current colour and width, made when either changed.
    void SelectPen();
    SIZE TextExtent(std::string_view text) const;

    HDC dc_;
    int savedState_;
    // The font selected with SetFont, so that selecting it again makes no new system font.
    std::optional<Font> selectedFont_;
    GdiObject<HFONT> font_;
    GdiObject<HPEN> pen_;
    GdiObject<HBRUSH> brush_;
    TColor penColor_ = kBlack;
    int32_t penWidth_ = 1;
    TColor brushColor_ = kWhite;
    TColor textColor_ = kBlack;
    TColor textBackground_ = kWhite;
};

// A LOGFONT for font on dc (its size converted to pixels with the dc's vertical resolution).
LOGFONTA ToLogFont(HDC dc, const Font& font);

} // namespace platform::win32
