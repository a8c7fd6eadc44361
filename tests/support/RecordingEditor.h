// An editor under test on a recording window, and the bytes the editor tests load.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Control.h"
#include "platform/RecordingWindow.h"

// Gives control a recording window with bounds of 800 x 600 pixels and returns it; the control
// owns it.
inline platform::RecordingWindow* OpenRecordingWindow(platform::Control& control)
{
    auto port = std::make_unique<platform::RecordingWindow>(control);
    platform::RecordingWindow* window = port.get();
    control.CreateHandle(std::move(port), 0);
    control.SetBounds({0, 0, 800, 600});
    return window;
}

// count bytes 0, 1, 2, ... (mod 256).
inline std::vector<uint8_t> CountingBytes(int32_t count)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    return bytes;
}
