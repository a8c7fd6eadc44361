// A data object that offers one text as CF_TEXT in global memory: the least that the clipboard
// and a drag need, for the Win32 tests of those seams. A small COM object: made with one
// reference (its maker's), freed by the last Release; no exception leaves a method.
// References() counts those held by its maker and by the system.
#pragma once

#include <ole2.h>
#include <shlobj.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/win32/ComObject.h"

namespace win32test {

class TextDataObject final : public platform::win32::ComObject<IDataObject> {
public:
    explicit TextDataObject(std::string text) : text_(std::move(text)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        try {
            if (format == nullptr || medium == nullptr) {
                return E_INVALIDARG;
            }
            *medium = STGMEDIUM{};
            const HRESULT offered = QueryGetData(format);
            if (offered != S_OK) {
                return offered;
            }
            const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text_.size() + 1);
            if (block == nullptr) {
                return E_OUTOFMEMORY;
            }
            std::memcpy(::GlobalLock(block), text_.c_str(), text_.size() + 1);
            ::GlobalUnlock(block);
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = block;
            return S_OK;
        } catch (...) {
            return E_UNEXPECTED;
        }
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override
    {
        return DATA_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        if (format == nullptr) {
            return E_INVALIDARG;
        }
        if (format->dwAspect != DVASPECT_CONTENT) {
            return DV_E_DVASPECT;
        }
        if ((format->tymed & TYMED_HGLOBAL) == 0) {
            return DV_E_TYMED;
        }
        return format->cfFormat == CF_TEXT ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override
    {
        if (in == nullptr || out == nullptr) {
            return E_INVALIDARG;
        }
        *out = *in;
        out->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override
    {
        try {
            if (formats == nullptr) {
                return E_INVALIDARG;
            }
            *formats = nullptr;
            if (direction != DATADIR_GET) {
                return E_NOTIMPL;
            }
            FORMATETC text{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
            return ::SHCreateStdEnumFmtEtc(1, &text, formats);
        } catch (...) {
            return E_UNEXPECTED;
        }
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override
    {
        if (advises != nullptr) {
            *advises = nullptr;
        }
        return OLE_E_ADVISENOTSUPPORTED;
    }

private:
    std::string text_;
};

// The CF_TEXT that data renders; "<no text: HRESULT>" when it renders none.
inline std::string TextOf(IDataObject* data)
{
    FORMATETC format{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    const HRESULT result = data->GetData(&format, &medium);
    if (FAILED(result)) {
        return "<no text: " + std::to_string(static_cast<unsigned long>(result)) + ">";
    }
    const char* text = static_cast<const char*>(::GlobalLock(medium.hGlobal));
    std::string copy = text == nullptr ? std::string() : std::string(text);
    ::GlobalUnlock(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return copy;
}

} // namespace win32test
