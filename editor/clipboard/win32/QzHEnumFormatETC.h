// TQzHEnumFormatETC: the four formats of TQzHDataObject, each with no target device, aspect
// DVASPECT_CONTENT, index -1 and medium TYMED_HGLOBAL. Made with one reference (its maker's).
#pragma once

#include <ole2.h>

#include "platform/win32/ComObject.h"

class TQzHEnumFormatETC final : public platform::win32::ComObject<IEnumFORMATETC> {
public:
    static constexpr ULONG kEntryCount = 4;

    explicit TQzHEnumFormatETC(ULONG position = 0) : position_(position) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* entries, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** copy) override;

private:
    // invariant: 0 <= position_ <= kEntryCount
    ULONG position_;
};
