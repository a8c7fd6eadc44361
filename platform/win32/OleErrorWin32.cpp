// OleError on Win32: the system's message text for an OLE result code.
#include "platform/FileSystem.h"
#include "platform/win32/OleHandles.h"

namespace platform::win32 {

OleError ToOleError(HRESULT result)
{
    const auto code = static_cast<uint32_t>(result);
    char text[512] = {};
    const DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                         0, text, sizeof text, nullptr);
    return OleError(code, length == 0 ? OleErrorCodeText(code)
                                      : TrimSystemMessage(std::string(text, length)));
}

} // namespace platform::win32
