#include "platform/DragThreshold.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// One user-interface thread reads and writes it.
int32_t threshold = kDefaultDragThreshold;

} // namespace

void SetDragThreshold(int32_t pixels)
{
    threshold = std::max(pixels, 1);
}

bool BeyondDragThreshold(Point from, Point to)
{
    // In 64 bits: client points far outside the window must not overflow the difference.
    const int64_t dx = std::llabs(int64_t{to.x} - from.x);
    const int64_t dy = std::llabs(int64_t{to.y} - from.y);
    return dx >= threshold || dy >= threshold;
}

} // namespace platform
