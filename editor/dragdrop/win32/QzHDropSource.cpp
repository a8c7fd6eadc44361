#include "editor/dragdrop/win32/QzHDropSource.h"

#include "editor/dragdrop/QzHDropObjects.h"
#include "editor/dragdrop/QzHDropSourceRules.h"
#include "platform/win32/OleHandles.h"

HRESULT STDMETHODCALLTYPE TQzHDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    switch (NextDragStep(escapePressed != FALSE, keyState)) {
    case TQzHDragStep::Cancel:
        return DRAGDROP_S_CANCEL;
    case TQzHDragStep::Drop:
        return DRAGDROP_S_DROP;
    case TQzHDragStep::Continue:
        break;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TQzHDropSource::GiveFeedback(DWORD effect)
{
    return UsesDefaultCursors(effect) ? DRAGDROP_S_USEDEFAULTCURSORS : E_INVALIDARG;
}

void TQzHDropSourceRelease::operator()(platform::DropSource* source) const noexcept
{
    platform::win32::ToCom(source)->Release();
}

TQzHDropSourceRef NewQzHDropSource()
{
    return TQzHDropSourceRef(platform::win32::ToHandle(new TQzHDropSource()));
}
