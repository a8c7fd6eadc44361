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
    // The drop handler works the drop marker.
    friend class editor::DropHandler;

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
    bool ClipboardAsHexText() const { return clipboardAsHexText_; }
    void SetClipboardAsHexText(bool value) { clipboardAsHexText_ = value; }
    bool FlushClipboardAtShutDown() const { return flushClipboardAtShutDown_; }
    void SetFlushClipboardAtShutDown(bool value) { flushClipboardAtShutDown_ = value; }
    bool SupportsOtherClipFormats() const { return supportsOtherClipFormats_; }
    void SetSupportsOtherClipFormats(bool value) { supportsOtherClipFormats_ = value; }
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

    // ---- Drag and drop (editor/dragdrop/QzHexEditorDragDrop.cpp).
    // Registers the window as a drop target (on) or revokes it (off); see editor::DropHandler.
    void SetDropTargetRegistered(bool on);
    // The effect a drop with keyState (MK_* bits) makes: a drag of this editor's own selection
    // moves, or copies with Ctrl; other data is copied, or moved with Shift, and a file list moved
    // is a link (its names go in instead of the first file's contents).
    platform::DropEffect DropEffectFor(uint32_t keyState) const;
    // Shows the drop marker where a drop at client point (x, y) would insert, scrolls one row
    // and one column when the point rests on an edge of the view, and returns that offset
    // (0 .. DataSize; a drop on the selection goes before it).
    int32_t UpdateDropPosition(int32_t x, int32_t y);
    // Hides the drop marker and repaints the editor.
    void HideDropMarker();
    bool DropMarkerShown() const { return DropMarkerCell().has_value(); }
    using TCustomQzHexEditor::DropMarkerCell;
    // The offset of the drop marker's cell while it is shown; -1 otherwise.
    int32_t DropPosition() const;
    // A drag of this editor's selection is in progress.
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
    bool clipboardAsHexText_ = false;
    bool flushClipboardAtShutDown_ = false;
    bool supportsOtherClipFormats_ = true;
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
