// How far the pointer must move from the point where the left button went down before the press
// becomes a drag: at least the threshold in x or in y. One setting for the process, 5 pixels unless
// changed, the same on every backend (it is the toolkit's setting, not the system's SM_CXDRAG).
#pragma once

#include <cstdint>

#include "platform/Geometry.h"

namespace platform {

inline constexpr int32_t kDefaultDragThreshold = 5;

// Values below 1 count as 1: a press without any movement is never a drag.
void SetDragThreshold(int32_t pixels);

// True when to lies at least the threshold's pixels from from in x or in y.
bool BeyondDragThreshold(Point from, Point to);

} // namespace platform
