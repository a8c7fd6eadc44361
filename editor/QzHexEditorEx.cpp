// TQzHexEditorEx: its switches, the backup a save makes, and its clipboard and drag-and-drop
// operations, which the clipboard controller and the drop handler carry out.
#include "editor/QzHexEditorEx.h"

#include "editor/QzHExceptions.h"
#include "editor/dragdrop/DropHandler.h"
#include "editor/input/MouseSelection.h"
#include "platform/FileSystem.h"

using namespace platform;

// printFont_ starts as a copy of the editor's font. The clipboard controller is built in the
// initializer list because the shortcuts and the drop handler below bind to it by reference.
TQzHexEditorEx::TQzHexEditorEx()
    : printFont_(Font()), clipboard_(std::make_unique<editor::ClipboardController>(*this))
{
    // The key commands link gets the controller, so its clipboard shortcuts call the controller's
    // copy, cut and paste.
    EnableShortcuts(*clipboard_);
    // The mouse link again, with the switches this editor adds: the wheel zoom and the drag check.
    editor::MouseSwitches switches{[this] { return zoomOnWheel_; },
                                   [this] { return oleDragDrop_; }};
    // The two lambdas read zoomOnWheel_ and oleDragDrop_ each time they are asked, so later calls
    // to SetZoomOnWheel or SetOleDragDrop take effect without reinstalling the link. This link
    // shares DragState with the drop handler built below.
    auto mouse = std::make_unique<editor::MouseSelection>(*this, InputModel(), DragState(),
                                                          std::move(switches));
    // The lambda dereferences dropHandler_ only when a drag starts, by which time the
    // constructor's last step has set it.
    mouse->SetDragStarter([this](editor::DragCheck& check) { dropHandler_->DragSelection(check); });
    // The base class's InstallInput also installs a link under the MouseSelection role.
    InputChain().Install(editor::InputRole::MouseSelection, std::move(mouse));
    // The drop handler goes last because it takes the controller by reference, and it shares
    // DragState with the mouse link.
    dropHandler_ = std::make_unique<editor::DropHandler>(*this, *clipboard_, DragState());
}

TQzHexEditorEx::~TQzHexEditorEx()
{
    // The controller releases the clipboard while the editor still exists.
    clipboard_->ReleaseClipboard();
    // Passing null unregisters this editor as the menu's observer, so a menu that outlives the
    // editor never calls MenuDestroyed on it.
    SetOffsetPopupMenu(nullptr);
}

void TQzHexEditorEx::SetPrintFont(const platform::Font& font)
{
    printFont_ = font;
    // A chosen print font switches printing away from the editor font;
    // SetUseEditorFontForPrinting(true) switches it back.
    useEditorFontForPrinting_ = false;
}

void TQzHexEditorEx::SetOffsetPopupMenu(platform::PopupMenu* menu)
{
    // Setting the same menu again returns early, so the observer is not removed and added back.
    if (menu == offsetPopupMenu_) return;
    // The old menu is unobserved before the pointer changes; otherwise its later destruction would
    // still reach this editor.
    if (offsetPopupMenu_ != nullptr) offsetPopupMenu_->RemoveObserver(*this);
    offsetPopupMenu_ = menu;
    if (menu == nullptr) return;
    menu->SetBiDi(platform::BiDiMode::LeftToRight);
    menu->AddObserver(*this);
}

// This clears only a pointer to the current menu; a menu that was replaced earlier leaves
// offsetPopupMenu_ alone.
void TQzHexEditorEx::MenuDestroyed(platform::PopupMenu& menu)
{
    if (&menu == offsetPopupMenu_) offsetPopupMenu_ = nullptr;
}

void TQzHexEditorEx::PrepareOverwrite()
{
    // The base check runs first; if it raises, no backup is made and the file stays in place.
    TCustomQzHexEditor::PrepareOverwrite();
    MakeBackup();
}

void TQzHexEditorEx::MakeBackup()
{
    // An empty extension would name the file itself: deleting the "old backup" would lose it.
    if (!createBackup_ || backupExtension_.empty() || !Modified() ||
        !platform::FileExists(FileName()))
        return;
    // For example, FileName "data.bin" with ".bak" gives "data.bin.bak".
    const std::string backup = FileName() + backupExtension_;
    // If an older backup exists and cannot be removed, this raises with the system's error text,
    // and the file itself is not yet touched.
    if (platform::FileExists(backup) && !platform::RemoveFile(backup)) {
        throw EQzHException(editor::FormatMessageText("Cannot delete previous backup %s. (%s)",
                                                      {backup, platform::LastSystemErrorText()}));
    }
    // The file is renamed rather than copied, so the save that follows writes a fresh file under
    // FileName. If this raises, the older backup is already gone.
    if (!platform::RenameFile(FileName(), backup)) {
        throw EQzHException(editor::FormatMessageText("Cannot create backup %s. (%s)",
                                                      {backup, platform::LastSystemErrorText()}));
    }
}

bool TQzHexEditorEx::CanCopy() const
{
    return clipboard_->CanCopy();
}

bool TQzHexEditorEx::CanCut() const
{
    return clipboard_->CanCut();
}

bool TQzHexEditorEx::CopyToClipboard()
{
    return clipboard_->CopyToClipboard();
}

bool TQzHexEditorEx::CutToClipboard()
{
    return clipboard_->CutToClipboard();
}

bool TQzHexEditorEx::CanPaste()
{
    return clipboard_->CanPaste();
}

bool TQzHexEditorEx::PasteFromClipboard()
{
    return clipboard_->PasteFromClipboard();
}

bool TQzHexEditorEx::FindAcceptedFormat(platform::DataObject* data, editor::DataRoute route,
                                        platform::DropEffect& effect)
{
    return clipboard_->FindAcceptedFormat(data, route, effect);
}

// The Drop route goes to the drop handler, which inserts at the drop position it tracks; every
// other route is a paste. The point argument is not read here.
bool TQzHexEditorEx::InsertFromDataObject(platform::DataObject* data, editor::DataRoute route,
                                          platform::DropEffect& effect, platform::Point)
{
    if (route == editor::DataRoute::Drop) return dropHandler_->InsertData(data, effect);
    return clipboard_->PasteData(data, effect);
}

void TQzHexEditorEx::SetOleDragDrop(bool value)
{
    // Calling with the current value does not register or revoke again.
    if (value == oleDragDrop_) return;
    // The flag is stored first and then registration follows. If registration raises, !value
    // restores the earlier flag, because value differed from it, and the exception goes on. For
    // example, turning it on with a failed registration leaves OleDragDrop false.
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
    // Registration follows the flag once the base class has the new window, so a flag set before
    // the window existed takes effect here.
    SetDropTargetRegistered(oleDragDrop_);
}

void TQzHexEditorEx::HandleDestroying()
{
    TCustomQzHexEditor::HandleDestroying();
    // Revoked after the base hook, whatever the flag, so HandleCreated can register again for a
    // new window.
    SetDropTargetRegistered(false);
}

void TQzHexEditorEx::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    TCustomQzHexEditor::MouseUp(button, shift, x, y);
    // The base release goes through the input chain first; a marker left by a drag is then hidden
    // and the whole control repainted.
    if (DropMarkerShown()) HideDropMarker();
}

// These queries forward to the drop handler, which holds the drag state and the drop position.
bool TQzHexEditorEx::Dragging() const
{
    return dropHandler_->Dragging();
}

DropEffect TQzHexEditorEx::DropEffectFor(uint32_t keyState) const
{
    return dropHandler_->DropEffectFor(keyState);
}

int32_t TQzHexEditorEx::UpdateDropPosition(int32_t x, int32_t y)
{
    return dropHandler_->UpdateDropPosition(x, y);
}

int32_t TQzHexEditorEx::DropPosition() const
{
    return dropHandler_->DropPosition();
}
