// Small geometry value types in client pixels, with the Windows conventions: x grows to the right,
// y downwards, and a rectangle includes its left and top edges but not its right and bottom ones.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    // True when the rectangle covers no pixel.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // True when the two rectangles share at least one pixel.
    bool Intersects(const Rect& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && left < other.right && other.left < right &&
               top < other.bottom && other.top < bottom;
    }
    // The pixels both rectangles cover; the all-zero rectangle when they share none.
    Rect Intersection(const Rect& other) const
    {
        if (!Intersects(other)) {
            return Rect{};
        }
        return Rect{std::max(left, other.left), std::max(top, other.top),
                    std::min(right, other.right), std::min(bottom, other.bottom)};
    }
    Rect Offset(int32_t dx, int32_t dy) const
    {
        return Rect{left + dx, top + dy, right + dx, bottom + dy};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
