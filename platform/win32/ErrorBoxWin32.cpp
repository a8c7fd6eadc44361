// The error box on Win32: MessageBox with the error icon, owned by the owner's top-level window.
#include <windows.h>

#include "platform/ErrorBox.h"

namespace platform {

void ShowErrorBox(NativeWindow owner, const std::string& text) noexcept
{
    HWND ownerWindow = reinterpret_cast<HWND>(owner);
    if (ownerWindow != nullptr) {
        ownerWindow = ::GetAncestor(ownerWindow, GA_ROOT);
    }
    ::MessageBoxA(ownerWindow, text.c_str(), "Error", MB_OK | MB_ICONERROR);
}

} // namespace platform
