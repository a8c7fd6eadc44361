// TQzHexEditorEx: the editor the plug-in instantiates. It adds a backup of the file a save
// overwrites, print options held for the component's interface, and the switches of the
// clipboard, drag and drop and wheel zoom.
#pragma once

#include "editor/QzHPrintOptions.h"
#include "editor/QzHexEditor.h"
#include "platform/DataObjectReader.h"
#include "platform/DragDrop.h"
#include "platform/Font.h"
#include "platform/PopupMenu.h"

#include <functional>
#include <span>
#include <string>

class TQzHexEditorEx;
class TQzHShortcutKeys;

// How received data arrives: dropped on the editor, or pasted from the clipboard.
enum class TQzHDataRoute : uint8_t { Drop, Paste };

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
    // The navigation, then the shortcuts (select all, undo, redo) for what it left.
    bool Navigate(platform::ShiftState shift, platform::KeyCode key) override;

    bool CreateBackup() const { return createBackup_; }
    void SetCreateBackup(bool value) { createBackup_ = value; }
    const std::string& BackupExtension() const { return backupExtension_; }
    void SetBackupExtension(const std::string& value) { backupExtension_ = value; }
    bool OleDragDrop() const { return oleDragDrop_; }
    void SetOleDragDrop(bool value) { oleDragDrop_ = value; }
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

    // ---- Clipboard and received data (editor/clipboard/QzHexEditorClipboard.cpp).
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
    bool FindAcceptedFormat(platform::DataObject* data, TQzHDataRoute route,
                            platform::DropEffect& effect);
    // Reads data in route's slot format (asking the user when the choice is open) and inserts its
    // bytes: pasted in place of the selection, or dropped at point. True when bytes went in;
    // otherwise false with effect none. A file that cannot be read raises its file error.
    bool InsertFromDataObject(platform::DataObject* data, TQzHDataRoute route,
                              platform::DropEffect& effect, platform::Point point);
    // The format that route's insertions read.
    platform::ClipboardFormat FormatSlot(TQzHDataRoute route) const;

protected:
    // The drop end of InsertFromDataObject: bytes (never empty) go in at the caret, as one
    // "Data Dropped" step. Drag and drop refines where.
    virtual void InsertDroppedBytes(std::span<const uint8_t> bytes, platform::Point point);

private:
    // At destruction: flushes the clipboard (FlushClipboardAtShutDown) or empties it, while it
    // still holds this editor's data.
    void ReleaseClipboard() noexcept;
    platform::ClipboardFormat& Slot(TQzHDataRoute route);
    bool InsertFileList(platform::DataObject* data, const platform::OfferedFormat& entry,
                        TQzHDataRoute route, platform::DropEffect effect, platform::Point point);
    bool InsertMedium(platform::DataObject* data, const platform::OfferedFormat& entry,
                      TQzHDataRoute route, platform::Point point);
    void InsertReceived(std::span<const uint8_t> bytes, TQzHDataRoute route, platform::Point point);

    platform::DataObjectRef clipboardObject_;
    platform::ClipboardFormat pasteFormat_ = 0;
    platform::ClipboardFormat dropFormat_ = 0;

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
    // Owned by the input chain.
    TQzHShortcutKeys* shortcutKeys_ = nullptr;
};
