// The system's standard error message box: an error that reaches the user outside any caller that
// could report it (a drop, a key or mouse handler), told in a modal box with the error icon and an
// OK button. One
// implementation per backend: win32 (MessageBox with MB_ICONERROR) and headless (the texts
// recorded for tests, platform/headless/HeadlessErrorBox.h).
#pragma once

#include <string>

#include "platform/WindowPort.h"

namespace platform {

// Shows text in the error box, owned by owner's top-level window (0: no owner), and returns
// when the user closed it. Raises nothing.
void ShowErrorBox(NativeWindow owner, const std::string& text) noexcept;

} // namespace platform
