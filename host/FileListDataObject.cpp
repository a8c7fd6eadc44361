/*
 * Serves one fixed file list to drop targets. QueryGetData accepts only a request for CF_HDROP,
 * content aspect, that allows global memory, and GetData passes the same check before it renders a
 * new block on each call, so every caller gets its own copy. Writing, in-place rendering and
 * advise connections are refused, and EnumFormatEtc lists the single format only for reading.
 */
#include "host/FileListDataObject.h"

#include <shlobj.h>

#include <cstring>

namespace host {
namespace {

FORMATETC FileListFormat()
{
    return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

} // namespace

HGLOBAL FileListDataObject::RenderFileList() const
{
    size_t characters = 1; // the zero that ends the list
    // Each path counts with its own zero; for example, "C:\a" and "C:\bc" give 1 + 5 + 6 = 12
    // characters after the header.
    for (const std::wstring& path : paths_) characters += path.size() + 1;
    // GMEM_ZEROINIT leaves the list's final zero and the header's unset fields zero without
    // writing them.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                                      sizeof(DROPFILES) + characters * sizeof(wchar_t));
    if (block == nullptr) return nullptr;
    auto* header = static_cast<DROPFILES*>(GlobalLock(block));
    // pFiles is the byte offset of the first name from the block's start: the names follow the
    // header directly.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto* names = reinterpret_cast<wchar_t*>(header + 1);
    for (const std::wstring& path : paths_) {
        // The copy includes each name's zero, so the next name starts right after it.
        std::memcpy(names, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
        names += path.size() + 1;
    }
    GlobalUnlock(block);
    return block;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (format == nullptr || medium == nullptr) return E_INVALIDARG;
    *medium = STGMEDIUM{};
    // Reuses QueryGetData's check, so the two never disagree; on refusal the medium stays empty.
    const HRESULT offered = QueryGetData(format);
    if (offered != S_OK) return offered;
    // The caller owns the block through the medium, with no release object set.
    const HGLOBAL block = RenderFileList();
    if (block == nullptr) return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return DATA_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::QueryGetData(FORMATETC* format)
{
    if (format == nullptr) return E_INVALIDARG;
    if (format->cfFormat != CF_HDROP) return DV_E_FORMATETC;
    if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    // tymed is a bit set: a request allowing several media passes if global memory is among them.
    if ((format->tymed & TYMED_HGLOBAL) == 0) return DV_E_TYMED;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out)
{
    if (in == nullptr || out == nullptr) return E_INVALIDARG;
    *out = *in;
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

// A file manager's list is fixed: what a target reports back (such as the performed effect) is
// not kept.
HRESULT STDMETHODCALLTYPE FileListDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::EnumFormatEtc(DWORD direction,
                                                            IEnumFORMATETC** formats)
{
    if (formats == nullptr) return E_INVALIDARG;
    *formats = nullptr;
    // Only the get direction has a format, since SetData accepts nothing.
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC offered = FileListFormat();
    return SHCreateStdEnumFmtEtc(1, &offered, formats);
}

HRESULT STDMETHODCALLTYPE FileListDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE FileListDataObject::EnumDAdvise(IEnumSTATDATA** advises)
{
    // The out pointer is cleared even though the call fails.
    if (advises != nullptr) *advises = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

} // namespace host
