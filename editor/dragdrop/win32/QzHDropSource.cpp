/*
 * Implements the editor's IDropSource by turning the COM-free drag rules into the system's result
 * codes. It also makes and releases the source through the handle type the editor holds. Each
 * callback runs inside AnswerOr with a fallback answer.
 */
#include "editor/dragdrop/win32/QzHDropSource.h"

#include "editor/dragdrop/DropObjects.h"
#include "editor/dragdrop/DropSourceRules.h"
#include "platform/win32/CallbackGuard.h"
#include "platform/win32/OleHandles.h"

using platform::win32::AnswerOr;

// A failure cancels the drag; the cursors stay the system's.
HRESULT STDMETHODCALLTYPE TQzHDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    return AnswerOr(DRAGDROP_S_CANCEL, [&] {
        switch (editor::NextDragStep(escapePressed != FALSE, keyState)) {
        case editor::DragStep::Cancel:
            return DRAGDROP_S_CANCEL;
        case editor::DragStep::Drop:
            return DRAGDROP_S_DROP;
        case editor::DragStep::Continue:
            break;
        }
        // S_OK tells the system to keep its drag loop running.
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE TQzHDropSource::GiveFeedback(DWORD effect)
{
    return AnswerOr(DRAGDROP_S_USEDEFAULTCURSORS, [&] {
        return editor::UsesDefaultCursors(effect) ? DRAGDROP_S_USEDEFAULTCURSORS : E_INVALIDARG;
    });
}

void editor::DropSourceRelease::operator()(platform::DropSource* source) const noexcept
{
    // Drops the caller's one reference, and the object goes when no other reference remains.
    platform::win32::ToCom(source)->Release();
}

editor::DropSourceRef editor::NewQzHDropSource()
{
    // new makes the object with one reference, which the returned DropSourceRef owns.
    return editor::DropSourceRef(platform::win32::ToHandle(new TQzHDropSource()));
}
