// A drop source that lets the system's drag loop look around a few times, then ends the drag as
// told (a drop, or a cancel) wherever the pointer is: a drag with no input at all. A small COM
// object: made with one reference, freed by the last Release.
#pragma once

#include <ole2.h>
#include <windows.h>

#include "platform/win32/ComObject.h"

namespace win32test {

class ScriptedDropSource final : public platform::win32::ComObject<IDropSource> {
public:
    explicit ScriptedDropSource(HRESULT ending) : ending_(ending) {}

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override
    {
        return ++queries_ < kQueriesBeforeEnd ? S_OK : ending_;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    static constexpr int kQueriesBeforeEnd = 4;
    int queries_ = 0;
    HRESULT ending_;
};

} // namespace win32test
