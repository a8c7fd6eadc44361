// TQzHDropSource: the IDropSource of a drag of the editor's selection; no state. Made with one
// reference, its maker's.
#pragma once

#include <ole2.h>

#include "platform/win32/ComObject.h"

class TQzHDropSource final : public platform::win32::ComObject<IDropSource> {
public:
    TQzHDropSource() = default;

    // Escape cancels, the left button held goes on, its release drops.
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    // The system's cursors for none, copy and move; E_INVALIDARG for any other effect.
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;
};
