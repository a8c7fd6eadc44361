// TQzHDropTarget: the editor's IDropTarget. It converts the system's calls (screen points, result
// codes) for its editor::DropInput, which does the work. It holds one reference to itself, so the
// releases of the system never free it; FreeQzHDropTarget detaches it and drops that
// reference. Detached, it refuses every drop. No exception leaves a method.
#pragma once

#include <ole2.h>

#include "platform/win32/ComObject.h"

namespace editor {
class DropInput;
}

class TQzHDropTarget final : public platform::win32::ComObject<IDropTarget> {
public:
    explicit TQzHDropTarget(editor::DropInput& input) : input_(&input) {}

    // The input goes (its owner frees the target): from now on every drop is refused.
    void Detach() { input_ = nullptr; }

    // The data object passed to DragEnter and Drop is valid only until the call returns.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point,
                                   DWORD* effect) override;

private:
    // A call that carries data: refused while detached or without data; otherwise call's answer
    // (call(input, effect) returns a editor::DropAnswer).
    template <typename Call>
    HRESULT WithData(IDataObject* data, DWORD* effect, Call call);

    editor::DropInput* input_;
};
