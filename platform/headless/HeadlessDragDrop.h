// Headless drag and drop, for tests: the drop targets registered per window, the drags started,
// and the answers that the next drags return (the user's part, scripted). Handles are identities
// here; no target or source is ever called.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/DragDrop.h"

namespace platform::headless {

struct DragCall {
    DataObject* data = nullptr;
    DropSource* source = nullptr;
    DropEffect allowed = kDropEffectNone;
};

struct DragDropState {
    // The registered drop target of each window.
    std::map<NativeWindow, DropTarget*> targets;
    // Every RunDrag, in order.
    std::vector<DragCall> drags;
    // What the next RunDrag calls return, first one first. A drag with no answer left raises
    // std::logic_error: the test forgot the user.
    std::deque<DragResult> answers;
};

// The state; one per process.
DragDropState& DragDrop();

// No targets, drags or answers.
void ResetDragDrop();

} // namespace platform::headless
