// TQzHexEditorEx's drag and drop: the drop target's registration, the effect a drop makes and
// the drop marker's operations, which the drop handler carries out.
#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/dragdrop/DropHandler.h"
#include "editor/dragdrop/DropSourceRules.h"
#include "editor/input/MouseSelection.h"

using namespace platform;

void TQzHexEditorEx::SetOleDragDrop(bool value)
{
    if (value == oleDragDrop_) return;
    oleDragDrop_ = value;
    try {
        SetDropTargetRegistered(value);
    } catch (...) {
        oleDragDrop_ = !value;
        throw;
    }
}

void TQzHexEditorEx::SetDropTargetRegistered(bool on)
{
    dropHandler_->SetRegistered(on);
}

void TQzHexEditorEx::HandleCreated()
{
    TCustomQzHexEditor::HandleCreated();
    SetDropTargetRegistered(oleDragDrop_);
}

void TQzHexEditorEx::HandleDestroying()
{
    TCustomQzHexEditor::HandleDestroying();
    SetDropTargetRegistered(false);
}

void TQzHexEditorEx::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    TCustomQzHexEditor::MouseUp(button, shift, x, y);
    if (DropMarkerShown()) HideDropMarker();
}

bool TQzHexEditorEx::Dragging() const
{
    // The mouse link keeps the drag's state; a test may have put another link in its place.
    const auto* mouse = dynamic_cast<const editor::MouseSelection*>(
        InputChain().Controller(editor::InputRole::MouseSelection));
    return mouse != nullptr && mouse->DragCheck().dragging;
}

DropEffect TQzHexEditorEx::DropEffectFor(uint32_t keyState) const
{
    if (Dragging()) return (keyState & kMkControl) != 0 ? kDropEffectCopy : kDropEffectMove;
    const DropEffect effect = (keyState & kMkShift) != 0 ? kDropEffectMove : kDropEffectCopy;
    return clipboard_->FormatSlot(editor::DataRoute::Drop) == kCfHDrop && effect == kDropEffectMove
               ? kDropEffectLink
               : effect;
}

int32_t TQzHexEditorEx::UpdateDropPosition(int32_t x, int32_t y)
{
    return dropHandler_->UpdateDropPosition(x, y);
}

void TQzHexEditorEx::HideDropMarker()
{
    SetDropMarkerCell(std::nullopt);
    Invalidate();
}

int32_t TQzHexEditorEx::DropPosition() const
{
    const std::optional<GridCoord> marker = DropMarkerCell();
    return marker ? OffsetAtCell(marker->col, marker->row).offset : -1;
}
