// The clipboard on Win32, through the OLE clipboard functions.
#include "platform/Clipboard.h"

#include "platform/win32/OleHandles.h"

namespace platform {

namespace {

// Another program may hold the clipboard open for a moment: a call that finds it so is tried a
// few more times before its failure counts.
constexpr int kClipboardAttempts = 5;
constexpr DWORD kClipboardRetryPauseMs = 20;

// Calls call once, then again only while it returns CLIPBRD_E_CANT_OPEN, pausing 20 ms before each
// retry. At most that makes 5 calls and 80 ms of sleep. Any other result, success or another
// failure, is returned at once.
template <typename Call>
HRESULT WithClipboardRetry(Call call)
{
    HRESULT result = call();
    for (int attempt = 1; attempt < kClipboardAttempts && result == CLIPBRD_E_CANT_OPEN;
         ++attempt) {
        ::Sleep(kClipboardRetryPauseMs);
        result = call();
    }
    return result;
}

} // namespace

void ReleaseDataObject(DataObject* object)
{
    win32::ToCom(object)->Release();
}

void PutOnClipboard(DataObject* data)
{
    if (data == nullptr) {
        // A null object is refused here as E_INVALIDARG, because OleSetClipboard given null would
        // empty the clipboard instead.
        throw win32::ToOleError(E_INVALIDARG);
    }
    win32::ThrowIfFailed(WithClipboardRetry([&] { return ::OleSetClipboard(win32::ToCom(data)); }));
}

void ClearClipboard()
{
    // Passing null to OleSetClipboard empties the clipboard.
    win32::ThrowIfFailed(WithClipboardRetry([] { return ::OleSetClipboard(nullptr); }));
}

void FlushClipboard()
{
    win32::ThrowIfFailed(WithClipboardRetry([] { return ::OleFlushClipboard(); }));
}

bool IsOnClipboard(DataObject* data)
{
    // Only S_OK counts as current, and S_FALSE does not. Null answers false without calling OLE.
    return data != nullptr && ::OleIsCurrentClipboard(win32::ToCom(data)) == S_OK;
}

DataObjectRef ClipboardContents()
{
    IDataObject* contents = nullptr;
    win32::ThrowIfFailed(WithClipboardRetry([&] { return ::OleGetClipboard(&contents); }));
    // The reference OleGetClipboard returned is handed to DataObjectRef::Adopt.
    return DataObjectRef::Adopt(win32::ToHandle(contents));
}

ClipboardFormat RegisteredClipboardFormat(const std::string& name)
{
    const UINT format = ::RegisterClipboardFormatA(name.c_str());
    if (format == 0) {
        const DWORD error = ::GetLastError();
        // A zero result with no last error is still reported as a failure, as E_INVALIDARG.
        throw win32::ToOleError(error == ERROR_SUCCESS ? E_INVALIDARG : HRESULT_FROM_WIN32(error));
    }
    return format;
}

std::string ClipboardFormatName(ClipboardFormat format)
{
    char name[256] = {};
    const int length = ::GetClipboardFormatNameA(format, name, sizeof name);
    // A zero length (a predefined format, or a failure) gives an empty name. The 256-byte buffer
    // keeps at most 255 characters.
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

} // namespace platform
