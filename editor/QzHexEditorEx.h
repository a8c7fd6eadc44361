// TQzHexEditorEx: the editor the plug-in instantiates. It adds a backup of the file a save
// overwrites, print options held for the component's interface, and the switches of the
// clipboard, drag and drop and wheel zoom.
#pragma once

#include "editor/QzHPrintOptions.h"
#include "editor/QzHexEditor.h"
#include "editor/clipboard/ClipboardController.h"
#include "platform/DataObjectReader.h"
#include "platform/DragDrop.h"
#include "platform/Font.h"
#include "platform/PopupMenu.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

class TQzHexEditorEx;
namespace editor {
class DropHandler;
struct DragCheck;
} // namespace editor

// Held for the component's interface; the editor never raises it.
using TQzHQueryPublicPropertyEvent =
    std::function<void(TQzHexEditorEx& sender, const std::string& propertyName, bool& isPublic)>;

class TQzHexEditorEx : public TCustomQzHexEditor, private platform::MenuObserver {
public:
    TQzHexEditorEx();
    ~TQzHexEditorEx() override;

    // The read-only check, then the backup: with CreateBackup on and a changed document whose
    // file exists, the file is renamed to FileName + BackupExtension (an older backup deleted
    // first). An empty BackupExtension makes no backup: the file itself is never deleted.
    void PrepareOverwrite() override;

    bool CreateBackup() const { return createBackup_; }
    void SetCreateBackup(bool value) { createBackup_ = value; }
    const std::string& BackupExtension() const { return backupExtension_; }
    void SetBackupExtension(const std::string& value) { backupExtension_ = value; }
    bool OleDragDrop() const { return oleDragDrop_; }
    // The window's drop target registration follows a change at once.
    void SetOleDragDrop(bool value);
    // The clipboard switches, held by the clipboard controller.
    bool ClipboardAsHexText() const { return clipboard_->Switches().asHexText; }
    void SetClipboardAsHexText(bool value) { clipboard_->Switches().asHexText = value; }
    bool FlushClipboardAtShutDown() const { return clipboard_->Switches().flushAtShutDown; }
    void SetFlushClipboardAtShutDown(bool value) { clipboard_->Switches().flushAtShutDown = value; }
    bool SupportsOtherClipFormats() const { return clipboard_->Switches().otherFormats; }
    void SetSupportsOtherClipFormats(bool value) { clipboard_->Switches().otherFormats = value; }
    bool ZoomOnWheel() const { return zoomOnWheel_; }
    void SetZoomOnWheel(bool value) { zoomOnWheel_ = value; }

    TQzHPrintOptions& PrintOptions() { return printOptions_; }
    // Copies the given options into the editor's own.
    void SetPrintOptions(const TPersistent* options) { printOptions_.Assign(options); }
    const platform::Font& PrintFont() const { return printFont_; }
    // Copies the font and stops using the editor's font for printing.
    void SetPrintFont(const platform::Font& font);
    bool UseEditorFontForPrinting() const { return useEditorFontForPrinting_; }
    void SetUseEditorFontForPrinting(bool value) { useEditorFontForPrinting_ = value; }
    // A reference, cleared when the menu is destroyed.
    platform::PopupMenu* OffsetPopupMenu() const { return offsetPopupMenu_; }
    void SetOffsetPopupMenu(platform::PopupMenu* menu);

    TQzHQueryPublicPropertyEvent OnQueryPublicProperty;

    // ---- Clipboard and received data, carried out by the clipboard controller.
    // A selection in data that is not empty.
    bool CanCopy() const;
    // CanCopy, and neither ReadOnlyView nor NoSizeChange.
    bool CanCut() const;
    // Puts a copy of the selection on the clipboard; false (nothing done) when CanCopy is not.
    // Raises OleError when the system refuses it, the editor's reference naming the new object.
    bool CopyToClipboard();
    // Copies, then deletes the selection ("Cut to Clipboard"); false when CanCut is not.
    bool CutToClipboard();
    // Neither ReadOnlyView nor NoSizeChange, and the clipboard offers an accepted format.
    bool CanPaste();
    // Inserts the clipboard's data in place of the selection; true when something went in.
    bool PasteFromClipboard();
    // Stores in route's slot the first accepted format that data offers; false (the slot
    // unchanged) when none. A file list dropped with a move effect turns the effect into a link.
    bool FindAcceptedFormat(platform::DataObject* data, editor::DataRoute route,
                            platform::DropEffect& effect);
    // Reads data in route's slot format (asking the user when the choice is open) and inserts its
    // bytes: pasted in place of the selection, or dropped at the drop marker (which followed the
    // pointer to point). True when bytes went in; otherwise false with effect none. A file that
    // cannot be read raises its file error.
    bool InsertFromDataObject(platform::DataObject* data, editor::DataRoute route,
                              platform::DropEffect& effect, platform::Point point);
    editor::ClipboardController& ClipboardController() const { return *clipboard_; }

    // ---- Drag and drop, carried out by the drop handler (see editor::DropHandler).
    // Registers the window as a drop target (on) or revokes it (off).
    void SetDropTargetRegistered(bool on);
    platform::DropEffect DropEffectFor(uint32_t keyState) const;
    int32_t UpdateDropPosition(int32_t x, int32_t y);
    bool DropMarkerShown() const { return DropMarkerCell().has_value(); }
    int32_t DropPosition() const;
    bool Dragging() const;
    // The drop target's logic.
    editor::DropHandler* DropHandler() const { return dropHandler_.get(); }

    // Window hooks: the drop target's registration follows the window.
    void HandleCreated() override;
    void HandleDestroying() override;
    // A release also hides the drop marker left by a drag.
    void MouseUp(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                 int32_t y) override;

private:
    void MenuDestroyed(platform::PopupMenu& menu) override;
    void MakeBackup();

    bool createBackup_ = true;
    std::string backupExtension_ = ".bak";
    bool oleDragDrop_ = false;
    bool zoomOnWheel_ = true;
    TQzHPrintOptions printOptions_;
    platform::Font printFont_;
    bool useEditorFontForPrinting_ = true;
    platform::PopupMenu* offsetPopupMenu_ = nullptr;
    std::unique_ptr<editor::ClipboardController> clipboard_;
    // Last, so that it goes first: its registration is revoked while the window still exists (the
    // base class destroys the window later).
    std::unique_ptr<editor::DropHandler> dropHandler_;
};
