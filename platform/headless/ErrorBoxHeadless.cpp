// The error box without a display: the text is recorded and the box counts as closed at once.
#include "platform/ErrorBox.h"
#include "platform/headless/HeadlessErrorBox.h"

namespace platform {

void ShowErrorBox(NativeWindow, const std::string& text) noexcept
{
    try {
        headless::ShownErrors().push_back(text);
    } catch (...) {
        // Out of memory: the box would have shown nothing either.
    }
}

namespace headless {

std::vector<std::string>& ShownErrors()
{
    static std::vector<std::string> shown;
    return shown;
}

} // namespace headless

} // namespace platform
