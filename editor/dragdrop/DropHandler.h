// editor::DropHandler: the editor's drag and drop, apart from COM. It keeps the registration of the
// editor's window (the handle registered, to be revoked again) and whether the data being dragged
// over it was accepted, and carries out DragEnter, DragOver, DragLeave and Drop on the editor;
// it moves the drop marker and scrolls at the view's edges; and it runs the drag of the editor's
// selection, with what a move within the editor recorded. The backend's object (TQzHDropTarget on
// Win32) converts the system's calls and result codes; points arrive here in the editor's client
// pixels. It reaches the editor through its public operations, the received data through the
// clipboard controller, and whether a drag of the selection runs through the editor's drag state.
#pragma once

#include <cstdint>
#include <span>

#include "editor/dragdrop/DropInput.h"
#include "platform/CellGrid.h"
#include "platform/DragDrop.h"
#include "platform/Geometry.h"

class TCustomQzHexEditor;
namespace editor {
class ClipboardController;
struct DragCheck;
} // namespace editor

namespace editor {

class DropHandler final : public DropInput {
public:
    // Makes the backend's drop target for editor, not registered. The editor, its clipboard
    // controller and its drag state outlive the handler.
    DropHandler(TCustomQzHexEditor& editor, ClipboardController& clipboard,
                const DragCheck& dragState);
    // Revokes the registration (an error is dropped: a destructor cannot report) and frees the
    // drop target.
    ~DropHandler();
    DropHandler(const DropHandler&) = delete;
    DropHandler& operator=(const DropHandler&) = delete;

    // Registers the editor's window as a drop target (on) or revokes the window registered
    // (off); nothing when that is the state already, or, for on, while the editor has no window
    // that the system knows.
    // Raises OleError when the system refuses, the state then as before.
    void SetRegistered(bool on);
    bool Registered() const { return registeredWindow_ != 0; }
    // The window registered; 0 when none is.
    platform::NativeWindow RegisteredWindow() const override { return registeredWindow_; }
    platform::DropTarget* Target() const { return target_; }

    // The source's allowed effects are not consulted.
    DropAnswer DragEnter(platform::DataObject* data, uint32_t keyState, platform::Point client,
                         platform::DropEffect& effect) override;
    DropAnswer DragOver(uint32_t keyState, platform::Point client,
                        platform::DropEffect& effect) override;
    void DragLeave() override;
    // Inserts the data at the drop marker, where the last DragOver left it (the drop's own point
    // steers nothing). An error in the insertion (a dropped file that cannot be read) is shown in
    // the error box and answered Failed with effect none.
    DropAnswer Drop(platform::DataObject* data, uint32_t keyState, platform::Point client,
                    platform::DropEffect& effect) override;

    // Shows the drop marker where a drop at client point (x, y) would insert, scrolls one row
    // and one column when the point rests on an edge of the view, and returns that offset
    // (0 .. DataSize; a drop on the selection goes before it).
    int32_t UpdateDropPosition(int32_t x, int32_t y);
    // The effect a drop with keyState (MK_* bits) makes: a drag of this editor's own selection
    // moves, or copies with Ctrl; other data is copied, or moved with Shift, and a file list moved
    // is a link (its names go in instead of the first file's contents).
    platform::DropEffect DropEffectFor(uint32_t keyState) const;
    // The offset of the drop marker's cell while it is shown; -1 otherwise.
    int32_t DropPosition() const;
    // A drag of this editor's selection is in progress.
    bool Dragging() const;
    // Reads data in the drop route's format and inserts its bytes at the drop marker; see the
    // clipboard controller's InsertFromDataObject.
    bool InsertData(platform::DataObject* data, platform::DropEffect& effect);
    // The drop end of an insertion: bytes (never empty) go in at the drop position as one
    // "Data Dropped" step, past the end appended; a move of the editor's own selection first
    // deletes it. False when nothing went in (no drop marker, or the change was refused).
    bool InsertDroppedBytes(std::span<const uint8_t> bytes, platform::DropEffect effect);

    // The drag of the selection, from the mouse link's drag check: runs the system's drag loop
    // with the selection's data object, then deletes the selection when it moved elsewhere, or
    // makes the two steps of a move within the editor one ("Data Moved").
    void DragSelection(editor::DragCheck& check);

private:
    // ReadOnlyView and NoSizeChange refuse drops; otherwise the accepted format on the drop route.
    bool Accepts(platform::DataObject* data);
    // Accepted data under the pointer: the effect for keyState, and the marker moved to client.
    void FollowPointer(uint32_t keyState, platform::Point client, platform::DropEffect& effect);
    // One row and one column toward cell when it lies on an edge of the view; cell as the grid
    // gave it, before any clamping.
    void ScrollForDrop(platform::GridCoord cell);

    TCustomQzHexEditor& editor_;
    ClipboardController& clipboard_;
    const DragCheck& dragState_;
    // One reference, the target's own; freed with the handler.
    platform::DropTarget* target_;
    platform::NativeWindow registeredWindow_ = 0;
    // The last DragEnter found a format the editor accepts.
    bool dataAccepted_ = false;
    // During a drag of the selection: the drop happened in the editor as a move, and how many of
    // its two steps (the deletion, the insertion) were recorded.
    bool movedWithin_ = false;
    int32_t moveStepsRecorded_ = 0;
};

} // namespace editor
