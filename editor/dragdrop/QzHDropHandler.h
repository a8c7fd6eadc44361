// TQzHDropHandler: what the editor's drop target does, apart from COM. It keeps the registration
// of the editor's window (the handle registered, to be revoked again) and whether the data being
// dragged over it was accepted, and carries out DragEnter, DragOver, DragLeave and Drop on the
// editor. The backend's object (TQzHDropTarget on Win32) converts the system's calls and result
// codes; points arrive here in the editor's client pixels.
#pragma once

#include <cstdint>

#include "platform/DragDrop.h"
#include "platform/Geometry.h"

class TQzHexEditorEx;

// The result of a drop target call: S_OK, S_FALSE and E_FAIL on Win32.
enum class TQzHDropAnswer : uint8_t { Ok, Refused, Failed };

class TQzHDropHandler {
public:
    // Makes the backend's drop target for editor, not registered.
    explicit TQzHDropHandler(TQzHexEditorEx& editor);
    // Revokes the registration (an error is dropped: a destructor cannot report) and frees the
    // drop target.
    ~TQzHDropHandler();
    TQzHDropHandler(const TQzHDropHandler&) = delete;
    TQzHDropHandler& operator=(const TQzHDropHandler&) = delete;

    // Registers the editor's window as a drop target (on) or revokes the window registered
    // (off); nothing when that is the state already, or, for on, while the editor has no window
    // that the system knows.
    // Raises OleError when the system refuses, the state then as before.
    void SetRegistered(bool on);
    bool Registered() const { return registeredWindow_ != 0; }
    // The window registered; 0 when none is.
    platform::NativeWindow RegisteredWindow() const { return registeredWindow_; }
    platform::DropTarget* Target() const { return target_; }

    // client: the pointer in the editor's client pixels. keyState: MK_* bits. effect: in, what
    // the source allows (not consulted); out, what a drop here would do.
    TQzHDropAnswer DragEnter(platform::DataObject* data, uint32_t keyState, platform::Point client,
                             platform::DropEffect& effect);
    TQzHDropAnswer DragOver(uint32_t keyState, platform::Point client,
                            platform::DropEffect& effect);
    void DragLeave();
    // Inserts the data at the drop marker. An error in the insertion (a dropped file that cannot
    // be read) is shown in the error box and answered Failed with effect none.
    TQzHDropAnswer Drop(platform::DataObject* data, uint32_t keyState, platform::Point client,
                        platform::DropEffect& effect);

private:
    // Accepted data under the pointer: the effect for keyState, and the marker moved to client.
    void FollowPointer(uint32_t keyState, platform::Point client, platform::DropEffect& effect);

    TQzHexEditorEx& editor_;
    // One reference, the target's own; freed with the handler.
    platform::DropTarget* target_;
    platform::NativeWindow registeredWindow_ = 0;
    // The last DragEnter found a format the editor accepts.
    bool dataAccepted_ = false;
};
