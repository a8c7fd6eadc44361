/*
 * Walks the four formats of editor::ClipboardData in order, with one cursor that Next and Skip
 * advance, Reset rewinds and Clone copies.
 */
#include "editor/clipboard/win32/QzHEnumFormatETC.h"

#include "editor/clipboard/ClipboardData.h"
#include "platform/win32/CallbackGuard.h"

HRESULT STDMETHODCALLTYPE TQzHEnumFormatETC::Next(ULONG count, FORMATETC* entries, ULONG* fetched)
{
    return platform::win32::AnswerOr(E_UNEXPECTED, [&] {
        if (entries == nullptr && count > 0) return E_POINTER;
        const auto formats = editor::ClipboardData::Formats();
        ULONG copied = 0;
        // Copies until the request is met or the list ends; e.g. count 3 at position 2 copies two
        // entries and answers S_FALSE.
        while (copied < count && position_ < kEntryCount) {
            entries[copied] = FORMATETC{static_cast<CLIPFORMAT>(formats[position_]), nullptr,
                                        DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
            ++copied;
            ++position_;
        }
        if (fetched != nullptr) *fetched = copied;
        return copied == count ? S_OK : S_FALSE;
    });
}

HRESULT STDMETHODCALLTYPE TQzHEnumFormatETC::Skip(ULONG count)
{
    // The subtraction form keeps a huge count from overflowing; a skip past the end moves nothing
    // and answers S_FALSE.
    if (count > kEntryCount - position_) return S_FALSE;
    position_ += count;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TQzHEnumFormatETC::Reset()
{
    position_ = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TQzHEnumFormatETC::Clone(IEnumFORMATETC** copy)
{
    if (copy == nullptr) return E_POINTER;
    *copy = new (std::nothrow) TQzHEnumFormatETC(position_);
    return *copy == nullptr ? E_OUTOFMEMORY : S_OK;
}
