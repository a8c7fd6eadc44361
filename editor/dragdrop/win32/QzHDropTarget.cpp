/*
 * Implements the editor's IDropTarget. Each system call becomes a DropInput call with the point in
 * client pixels, and the answer is turned back into an HRESULT. Guarded checks the effect pointer,
 * copies the effect in and out, and turns any exception into E_UNEXPECTED. WithData also refuses a
 * missing data object. Once FreeQzHDropTarget detaches the input, no call reaches it, and each
 * call that has an effect answers none.
 */
#include "editor/dragdrop/win32/QzHDropTarget.h"

#include "editor/dragdrop/DropInput.h"
#include "editor/dragdrop/DropObjects.h"
#include "platform/win32/CallbackGuard.h"
#include "platform/win32/OleHandles.h"

namespace {

HRESULT ToResult(editor::DropAnswer answer)
{
    switch (answer) {
    case editor::DropAnswer::Ok:
        return S_OK;
    case editor::DropAnswer::Refused:
        return S_FALSE;
    case editor::DropAnswer::Failed:
        break;
    }
    // Failed, and any value outside the enum, falls through to E_FAIL.
    return E_FAIL;
}

// point, in screen pixels, in the client pixels of the window registered.
platform::Point ClientPoint(const editor::DropInput& input, POINTL point)
{
    POINT client{point.x, point.y};
    ::ScreenToClient(reinterpret_cast<HWND>(input.RegisteredWindow()), &client);
    return platform::Point{client.x, client.y};
}

// Runs call, which answers through effect; any error answers E_UNEXPECTED with effect none.
template <typename Call>
HRESULT Guarded(DWORD* effect, Call call)
{
    if (effect == nullptr) return E_INVALIDARG;
    try {
        // The source's allowed effects go in, so a call that leaves answered untouched hands them
        // back unchanged.
        platform::DropEffect answered = *effect;
        const HRESULT result = call(answered);
        *effect = answered;
        return result;
    } catch (...) {
        *effect = DROPEFFECT_NONE;
        return E_UNEXPECTED;
    }
}

} // namespace

HRESULT STDMETHODCALLTYPE TQzHDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point,
                                                    DWORD* effect)
{
    return WithData(data, effect, [&](editor::DropInput& input, platform::DropEffect& answered) {
        return input.DragEnter(platform::win32::ToHandle(data), keyState, ClientPoint(input, point),
                               answered);
    });
}

HRESULT STDMETHODCALLTYPE TQzHDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    return Guarded(effect, [&](platform::DropEffect& answered) {
        // With no input, the drag goes on with effect none and the answer is S_OK.
        if (input_ == nullptr) {
            answered = DROPEFFECT_NONE;
            return S_OK;
        }
        return ToResult(input_->DragOver(keyState, ClientPoint(*input_, point), answered));
    });
}

HRESULT STDMETHODCALLTYPE TQzHDropTarget::DragLeave()
{
    return platform::win32::AnswerOr(E_UNEXPECTED, [&] {
        if (input_ != nullptr) input_->DragLeave();
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE TQzHDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point,
                                               DWORD* effect)
{
    return WithData(data, effect, [&](editor::DropInput& input, platform::DropEffect& answered) {
        return input.Drop(platform::win32::ToHandle(data), keyState, ClientPoint(input, point),
                          answered);
    });
}

template <typename Call>
HRESULT TQzHDropTarget::WithData(IDataObject* data, DWORD* effect, Call call)
{
    return Guarded(effect, [&](platform::DropEffect& answered) {
        // With no input or no data, the answer is S_FALSE with effect none, so the input never
        // receives a null data object.
        if (input_ == nullptr || data == nullptr) {
            answered = DROPEFFECT_NONE;
            return S_FALSE;
        }
        return ToResult(call(*input_, answered));
    });
}

platform::DropTarget* editor::NewQzHDropTarget(editor::DropInput& input)
{
    // The cast picks the IDropTarget base before converting to the opaque handle, and
    // FreeQzHDropTarget casts back from it.
    return platform::win32::ToHandle(static_cast<IDropTarget*>(new TQzHDropTarget(input)));
}

void editor::FreeQzHDropTarget(platform::DropTarget* target) noexcept
{
    auto* object = static_cast<TQzHDropTarget*>(platform::win32::ToCom(target));
    // Detaching comes first, so a system call that still arrives through the system's own
    // reference finds no input.
    object->Detach();
    // Releases only the self-reference, and the object lives on while the system still holds it.
    object->Release();
}
