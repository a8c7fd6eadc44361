// The headless backend's windows: every control gets a RecordingWindow.
#include "platform/RecordingWindow.h"
#include "platform/WindowPort.h"

namespace platform {

std::unique_ptr<WindowPort> NewWindowPort(Control& control)
{
    return std::make_unique<RecordingWindow>(control);
}

bool RecordingWindowsAreSystemWindows()
{
    return true;
}

} // namespace platform
