// The editor's input chain: controllers in a fixed order of roles, each passing on what it does
// not handle. The order is the order in which a key or a mouse event meets them:
//
//   Keys            every key the key map binds: editing, navigation, bookmarks and the extended
//                   editor's shortcuts (editor/input/KeyMap.h)
//   Typing          hex digits and characters typed into the panes
//   MouseSelection  presses, drags, the wheel and its zoom, the auto-scroll ticks and the caret
//                   after scroll-bar scrolling; a press on the selection may start its drag,
//                   which the drop handler carries out
//   Grid            the cell grid's own handling; always present, always last
//
// A role holds at most one controller; installing one relinks the chain. Each kind of input
// (keys, the mouse, the wheel) meets only the controllers that implement its interface.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "editor/input/InputLink.h"

namespace editor {

enum class InputRole : uint8_t {
    Keys,
    Typing,
    MouseSelection,
    Grid,
};

class InputChain final : public KeyInput, public MouseInput, public WheelInput {
public:
    // Puts controller in role's place, replacing what was there; null empties the place.
    void Install(InputRole role, std::unique_ptr<InputLink> controller);
    InputLink* Controller(InputRole role) const;

private:
    static constexpr size_t kRoleCount = static_cast<size_t>(InputRole::Grid) + 1;

    // invariant, for each interface: the chain's own next link is the first installed controller
    // implementing it, and each such controller's next link is the next such one in role order.
    void Relink();
    template <typename Interface>
    void RelinkInterface();

    std::array<std::unique_ptr<InputLink>, kRoleCount> controllers_;
};

} // namespace editor
