// GoogleTest printers for the platform's small value types, for readable failure messages.
#pragma once

#include <ostream>

#include "platform/CellGrid.h"
#include "platform/Geometry.h"

namespace platform {

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << "}";
}

inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const GridCoord& cell, std::ostream* out)
{
    *out << "(" << cell.col << ", " << cell.row << ")";
}

} // namespace platform
