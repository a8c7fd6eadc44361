// Drag and drop on Win32, through OLE.
#include "platform/DragDrop.h"

#include "platform/win32/OleHandles.h"

namespace platform {

static_assert(kDropEffectCopy == DROPEFFECT_COPY && kDropEffectMove == DROPEFFECT_MOVE &&
              kDropEffectLink == DROPEFFECT_LINK && kDropEffectNone == DROPEFFECT_NONE);

void RegisterDropTarget(NativeWindow window, DropTarget* target)
{
    const HWND hwnd = reinterpret_cast<HWND>(window);
    win32::ThrowIfFailed(::RegisterDragDrop(hwnd, win32::ToCom(target)));
    const HRESULT locked = ::CoLockObjectExternal(win32::ToCom(target), TRUE, FALSE);
    if (FAILED(locked)) {
        // Registered without the lock, the target could go while the window still refers to it.
        ::RevokeDragDrop(hwnd);
        throw win32::ToOleError(locked);
    }
}

void RevokeDropTarget(NativeWindow window, DropTarget* target)
{
    win32::ThrowIfFailed(::RevokeDragDrop(reinterpret_cast<HWND>(window)));
    win32::ThrowIfFailed(::CoLockObjectExternal(win32::ToCom(target), FALSE, TRUE));
}

DragResult RunDrag(DataObject* data, DropSource* source, DropEffect allowed)
{
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(win32::ToCom(data), win32::ToCom(source), allowed, &effect);
    if (result == DRAGDROP_S_DROP) {
        return DragResult{DragOutcome::Dropped, effect};
    }
    if (result == DRAGDROP_S_CANCEL) {
        return DragResult{DragOutcome::Cancelled, kDropEffectNone};
    }
    // Any other result, a success code among them, is no drag the caller can act on.
    throw win32::ToOleError(FAILED(result) ? result : E_UNEXPECTED);
}

} // namespace platform
