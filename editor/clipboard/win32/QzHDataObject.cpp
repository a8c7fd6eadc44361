/*
 * Implements IDataObject over editor::ClipboardData. Queries become a FormatRequest and the answer
 * becomes an HRESULT. GetData renders the requested format into a new global block that is handed
 * to the caller. SetData takes only the two performed-drop-effect formats and passes their value
 * to the data; advising and rendering into a caller's medium are refused. Exceptions are turned
 * into error codes rather than escaping.
 */
#include "editor/clipboard/win32/QzHDataObject.h"

#include <new>

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/win32/QzHEnumFormatETC.h"
#include "platform/win32/CallbackGuard.h"
#include "platform/win32/OleHandles.h"

namespace {

HRESULT ToResult(editor::QueryAnswer answer)
{
    switch (answer) {
    case editor::QueryAnswer::Ok:
        return S_OK;
    case editor::QueryAnswer::BadAspect:
        return DV_E_DVASPECT;
    case editor::QueryAnswer::BadMedium:
        return DV_E_TYMED;
    case editor::QueryAnswer::BadIndex:
        return DV_E_LINDEX;
    case editor::QueryAnswer::BadFormat:
        break;
    }
    // BadFormat, and any value outside the enum, fall through to DV_E_FORMATETC.
    return DV_E_FORMATETC;
}

editor::FormatRequest ToRequest(const FORMATETC& format)
{
    return editor::FormatRequest{format.cfFormat, format.dwAspect, format.tymed, format.lindex};
}

} // namespace

HRESULT STDMETHODCALLTYPE TQzHDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (format == nullptr || medium == nullptr) return E_INVALIDARG;
    *medium = STGMEDIUM{};
    // GetData renders exactly what QueryGetData accepts; a rejected request returns the query's
    // code.
    const HRESULT query = QueryGetData(format);
    if (query != S_OK) return query;
    HGLOBAL block = nullptr;
    try {
        const size_t size = data_->RenderedSize(format->cfFormat);
        // The block is zero-initialized, so any bytes that Render does not write read as zero; a
        // moveable block needs the lock below to get an address.
        block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, size);
        if (block == nullptr) return E_OUTOFMEMORY;
        auto* bytes = static_cast<uint8_t*>(::GlobalLock(block));
        // A zero-size block may lock to null, which is allowed; a null lock when there are bytes
        // to write is treated as out of memory.
        if (bytes == nullptr && size > 0) throw std::bad_alloc();
        data_->Render(format->cfFormat, std::span<uint8_t>(bytes, size), editor::FileTimeNow());
        ::GlobalUnlock(block);
    } catch (...) {
        if (block != nullptr) ::GlobalFree(block);
        return E_OUTOFMEMORY;
    }
    // A null pUnkForRelease gives the receiver ownership of the block, which it frees with
    // ReleaseStgMedium.
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::QueryGetData(FORMATETC* format)
{
    if (format == nullptr) return E_INVALIDARG;
    return platform::win32::AnswerOr(E_UNEXPECTED,
                                     [&] { return ToResult(data_->Query(ToRequest(*format))); });
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out)
{
    if (in == nullptr || out == nullptr) return E_INVALIDARG;
    *out = *in;
    // The canonical form is the same request with no target device, matching the enumerated
    // formats, which name none.
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::SetData(FORMATETC* format, STGMEDIUM* medium,
                                                  BOOL release)
{
    if (format == nullptr || medium == nullptr) return E_INVALIDARG;
    HRESULT result = E_NOTIMPL;
    try {
        const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
        const bool effect = format->cfFormat == formats.performedDropEffect ||
                            format->cfFormat == formats.logicalPerformedDropEffect;
        // Any other format or medium is answered E_NOTIMPL.
        if (effect && medium->tymed == TYMED_HGLOBAL) {
            const auto* value = static_cast<const DWORD*>(::GlobalLock(medium->hGlobal));
            // A block too small for the value reports nothing.
            if (value != nullptr && ::GlobalSize(medium->hGlobal) >= sizeof(DWORD)) {
                data_->ReportEffect(*value);
                result = S_OK;
            } else {
                result = E_INVALIDARG;
            }
            if (value != nullptr) ::GlobalUnlock(medium->hGlobal);
        }
    } catch (...) {
        result = E_UNEXPECTED;
    }
    // When release is set, the medium is released on every path, failures included.
    if (release) ::ReleaseStgMedium(medium);
    return result;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats)
{
    if (formats == nullptr) return E_POINTER;
    *formats = nullptr;
    // Only the get direction has formats to list; the formats SetData takes are not enumerated.
    if (direction != DATADIR_GET) return E_NOTIMPL;
    *formats = new (std::nothrow) TQzHEnumFormatETC();
    return *formats == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE TQzHDataObject::EnumDAdvise(IEnumSTATDATA** advises)
{
    if (advises != nullptr) *advises = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

platform::DataObjectRef editor::NewQzHDataObject(std::shared_ptr<editor::ClipboardData> data)
{
    return platform::DataObjectRef::Adopt(
        platform::win32::ToHandle(new TQzHDataObject(std::move(data))));
}
