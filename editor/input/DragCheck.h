// The state that decides when a press on the selection becomes a drag of it. A left press on the
// selection, while dragging the selection is switched on, makes a drag pending with the press
// point as received; the drag starts once the pointer has moved the drag threshold from there.
#pragma once

#include "platform/Geometry.h"

namespace editor {

struct DragCheck {
    // A drag may start from this press.
    bool pending = false;
    // A drag of the selection that this editor started is in progress.
    bool dragging = false;
    // The press point, in client pixels, not adjusted.
    platform::Point start;
};

} // namespace editor
