// The two scroll bars of a control: what the control shows on them and what the user does to them.
#pragma once

#include <cstdint>

namespace platform {

enum class ScrollBarKind : uint8_t { Horizontal, Vertical };

// What the user did to a scroll bar (the SB_* codes of WM_VSCROLL and WM_HSCROLL).
enum class ScrollCode : uint8_t {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    // The thumb was released at a position.
    ThumbPosition,
    // The thumb is being dragged; sent for every move.
    ThumbTrack,
    Top,
    Bottom,
    EndScroll,
};

// A scroll bar's range, page and thumb position (SCROLLINFO). The bar is shown only while the range
// is larger than one page: page <= maximum - minimum.
struct ScrollBarState {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t page = 0;
    int32_t position = 0;

    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

} // namespace platform
