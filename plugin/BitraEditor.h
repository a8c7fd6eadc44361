#pragma once
// The editor attached to a NeoBook Rectangle object: it reports the caret's offset into a host
// variable on every click or caret move, and answers the host's control message.
#include "editor/QzHexEditorEx.h"

#include <string>

namespace bitra {

// The host control message: LParam carries the request code, WParam its argument.
constexpr uint32_t kHostControlMessage = 0x04FA;

class BitraEditor final : public TQzHexEditorEx {
public:
    // Host variable that receives the caret's offset text; may be empty.
    std::string PositionVariable;
    // The host object name the editor is registered under.
    std::string ObjectName;

    // Places the window over the whole client area of its parent, on top of its siblings, shown.
    void FillParent();

    void Click() override;
    bool CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                       intptr_t& result) override;
};

} // namespace bitra
