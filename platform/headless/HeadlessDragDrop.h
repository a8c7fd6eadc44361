// Headless drag and drop, for tests: the drop targets registered per window, the drags started,
// and the answers that the next drags return (the user's part, scripted). Handles are identities
// here; the system calls no target or source, but a test's user may, from inside the drag.
#pragma once

#include <deque>
#include <functional>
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
    // When set, runs inside every RunDrag before its answer is taken, as the user moves the
    // pointer while the system's drag loop calls drop targets (this process's own among them).
    std::function<void(const DragCall&)> user;
};

// The state; one per process.
DragDropState& DragDrop();

// No targets, drags or answers.
void ResetDragDrop();

} // namespace platform::headless
