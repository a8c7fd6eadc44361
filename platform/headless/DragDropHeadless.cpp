// Drag and drop without a system: registrations and drags recorded, drags answered by tests.
#include <stdexcept>

#include "platform/DragDrop.h"
#include "platform/headless/HeadlessDragDrop.h"

namespace platform {

namespace {

headless::DragDropState state;

[[noreturn]] void Fail(uint32_t code)
{
    throw OleError(code, OleErrorCodeText(code));
}

} // namespace

void RegisterDropTarget(NativeWindow window, DropTarget* target)
{
    if (window == 0) {
        Fail(kDragDropInvalidWindow);
    }
    if (target == nullptr) {
        Fail(kOleInvalidArgument);
    }
    if (!state.targets.emplace(window, target).second) {
        Fail(kDragDropAlreadyRegistered);
    }
}

void RevokeDropTarget(NativeWindow window, DropTarget* target)
{
    const auto found = state.targets.find(window);
    if (found == state.targets.end()) {
        Fail(kDragDropNotRegistered);
    }
    // The system would unlock target while window's own target stays locked: a fault to show.
    if (found->second != target) {
        Fail(kOleInvalidArgument);
    }
    state.targets.erase(found);
}

DragResult RunDrag(DataObject* data, DropSource* source, DropEffect allowed)
{
    const headless::DragCall call{data, source, allowed};
    state.drags.push_back(call);
    if (state.user) {
        state.user(call);
    }
    if (state.answers.empty()) {
        throw std::logic_error("a drag ran with no answer scripted");
    }
    const DragResult answer = state.answers.front();
    state.answers.pop_front();
    return answer;
}

namespace headless {

DragDropState& DragDrop()
{
    return state;
}

void ResetDragDrop()
{
    state = DragDropState{};
}

} // namespace headless

} // namespace platform
