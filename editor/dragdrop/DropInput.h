// editor::DropInput: what a drop target's calls meet, apart from COM: the data dragged over a
// window, the pointer in that window's client pixels and the keys held. The backend's drop target
// (TQzHDropTarget on Win32) converts the system's calls and result codes for it; the editor's
// drop handler implements it.
#pragma once

#include <cstdint>

#include "platform/DragDrop.h"
#include "platform/Geometry.h"

namespace editor {

// The result of a drop target call: S_OK, S_FALSE and E_FAIL on Win32.
enum class DropAnswer : uint8_t { Ok, Refused, Failed };

class DropInput {
public:
    // The window the drops arrive at, whose client pixels the points are measured in; 0 when none
    // is registered.
    virtual platform::NativeWindow RegisteredWindow() const = 0;

    // client: the pointer in the window's client pixels. keyState: MK_* bits. effect: in, what
    // the source allows; out, what a drop here would do.
    virtual DropAnswer DragEnter(platform::DataObject* data, uint32_t keyState,
                                 platform::Point client, platform::DropEffect& effect) = 0;
    virtual DropAnswer DragOver(uint32_t keyState, platform::Point client,
                                platform::DropEffect& effect) = 0;
    virtual void DragLeave() = 0;
    virtual DropAnswer Drop(platform::DataObject* data, uint32_t keyState, platform::Point client,
                            platform::DropEffect& effect) = 0;

protected:
    DropInput() = default;
    ~DropInput() = default;
    DropInput(const DropInput&) = default;
    DropInput& operator=(const DropInput&) = default;
};

} // namespace editor
