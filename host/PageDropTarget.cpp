#include "host/PageDropTarget.h"

#include "host/HostOle.h"
#include "host/PageWindow.h"
#include "host/Statements.h"
#include "platform/win32/ComObject.h"

#include <ole2.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace host {
namespace {

// The names in a CF_HDROP medium as the system's DragQueryFileA gives them.
void PrintFileList(HDROP files)
{
    const UINT count = DragQueryFileA(files, 0xFFFFFFFF, nullptr, 0);
    std::printf("Page received files=%u\n", count);
    for (UINT i = 0; i < count; ++i) {
        std::string name(DragQueryFileA(files, i, nullptr, 0) + 1, '\0');
        name.resize(DragQueryFileA(files, i, name.data(), static_cast<UINT>(name.size())));
        std::printf("  %s\n", name.c_str());
    }
}

void PrintReceived(IDataObject* data)
{
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (data == nullptr || FAILED(data->GetData(&format, &medium))) {
        std::printf("Page received no file list\n");
        return;
    }
    PrintFileList(static_cast<HDROP>(medium.hGlobal));
    ReleaseStgMedium(&medium);
}

// Copies of anything: the effect is copy whenever the source offers it.
DWORD CopyIfOffered(DWORD offered)
{
    return (offered & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

class PageDropTarget final : public platform::win32::ComObject<IDropTarget> {
public:
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD keys, POINTL point,
                                        DWORD* effect) override
    {
        return DragOver(keys, point, effect);
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override
    {
        if (effect == nullptr) return E_INVALIDARG;
        *effect = CopyIfOffered(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        if (effect == nullptr) return E_INVALIDARG;
        try {
            PrintReceived(data);
            *effect = CopyIfOffered(*effect);
            return S_OK;
        } catch (...) {
            *effect = DROPEFFECT_NONE;
            return E_UNEXPECTED;
        }
    }
};

} // namespace

void AcceptDropsOnPage()
{
    static bool registered = false;
    if (registered) return;
    EnsureOleStarted();
    // The registration holds its own reference; the maker's is dropped at once, so the target
    // lives exactly as long as the page's registration, which is until the process ends.
    auto* target = new PageDropTarget();
    const HRESULT result = RegisterDragDrop(PageWindow(), target);
    target->Release();
    if (FAILED(result)) throw ScriptError("the page cannot become a drop target");
    registered = true;
}

} // namespace host
