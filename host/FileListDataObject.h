#pragma once
// A file list as a file manager's drag offers it: CF_HDROP in global memory, a DROPFILES header
// followed by the full path names as wide text, each ended by a zero, the list by one more.
// Made with one reference (its maker's), freed by the last Release; no exception leaves a method.
#include "platform/win32/ComObject.h"

#include <ole2.h>

#include <string>
#include <vector>

namespace host {

class FileListDataObject final : public platform::win32::ComObject<IDataObject> {
public:
    explicit FileListDataObject(std::vector<std::wstring> paths) : paths_(std::move(paths)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override;

private:
    // A new CF_HDROP block of the list, or null when memory runs out; the caller owns it.
    HGLOBAL RenderFileList() const;

    std::vector<std::wstring> paths_;
};

} // namespace host
