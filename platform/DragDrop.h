// OLE drag and drop: a control's window receives drops through a registered drop target, and a
// drag of a data object runs until the user drops or cancels it. One implementation per backend:
// win32 (RegisterDragDrop, RevokeDragDrop, DoDragDrop) and headless (registrations recorded,
// drags answered by tests, platform/headless/HeadlessDragDrop.h).
//
// Every call happens on the user-interface thread, in OLE's single-threaded apartment; a failing
// system call raises OleError with its result code.
#pragma once

#include <cstdint>

#include "platform/OleObject.h"
#include "platform/WindowPort.h"

namespace platform {

// A set of drop effects, numbered as the system numbers them (DROPEFFECT_*).
using DropEffect = uint32_t;

inline constexpr DropEffect kDropEffectNone = 0;
inline constexpr DropEffect kDropEffectCopy = 1;
inline constexpr DropEffect kDropEffectMove = 2;
inline constexpr DropEffect kDropEffectLink = 4;

// Makes target receive the drops on window until RevokeDropTarget, and keeps target alive that
// long (a strong external lock). Raises kDragDropAlreadyRegistered when window has a target.
void RegisterDropTarget(NativeWindow window, DropTarget* target);

// Undoes RegisterDropTarget (window, target): window takes no more drops and the lock on target
// goes. Raises kDragDropNotRegistered when window has no target.
void RevokeDropTarget(NativeWindow window, DropTarget* target);

enum class DragOutcome : uint8_t { Dropped, Cancelled };

struct DragResult {
    DragOutcome outcome = DragOutcome::Cancelled;
    // What the drop target performed; kDropEffectNone when cancelled.
    DropEffect effect = kDropEffectNone;

    friend bool operator==(const DragResult&, const DragResult&) = default;
};

// Drags data, offering the allowed effects, until source ends the drag (its answers decide when,
// and which cursors show). Runs the system's modal drag loop: drop targets, this process's own
// among them, are called before it returns.
DragResult RunDrag(DataObject* data, DropSource* source, DropEffect allowed);

} // namespace platform
