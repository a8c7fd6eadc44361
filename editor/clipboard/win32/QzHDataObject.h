// TQzHDataObject: the editor's selection as an OLE data object, rendering editor::ClipboardData's
// four formats into global memory on request. Made with one reference (its maker's); no exception
// leaves a method.
#pragma once

#include <ole2.h>

#include <memory>

#include "editor/clipboard/ClipboardData.h"
#include "platform/win32/ComObject.h"

class TQzHDataObject final : public platform::win32::ComObject<IDataObject> {
public:
    explicit TQzHDataObject(std::shared_ptr<editor::ClipboardData> data) : data_(std::move(data)) {}

    const editor::ClipboardData& Data() const { return *data_; }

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
    std::shared_ptr<editor::ClipboardData> data_;
};
