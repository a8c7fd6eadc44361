// editor::Selection: storing and cancelling the selection.
#include "editor/Selection.h"

#include <algorithm>

namespace editor {

void Selection::Store(int32_t anchor, int32_t start, int32_t end, int32_t dataSize)
{
    // With dataSize 0, last is -1, so every value clamps to -1 and nothing is selected.
    const int32_t last = std::max(-1, dataSize - 1);
    anchor_ = std::clamp(anchor, -1, last);
    start_ = std::clamp(start, -1, last);
    end_ = std::clamp(end, -1, last);
}

void Selection::StoreRange(int32_t anchor, int32_t other, int32_t dataSize)
{
    // Taking min and max orders start and end, while the anchor stays the end the selection grows
    // from.
    Store(anchor, std::min(anchor, other), std::max(anchor, other), dataSize);
}

void Selection::Cancel()
{
    anchor_ = start_ = end_ = -1;
    extension_ = false;
    origin_ = -1;
}

} // namespace editor
