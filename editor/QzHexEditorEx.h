// TQzHexEditorEx: the editor the plug-in instantiates. It adds a backup of the file a save
// overwrites, print options held for the component's interface, and the switches of the
// clipboard, drag and drop and wheel zoom.
#pragma once

#include "editor/QzHPrintOptions.h"
#include "editor/QzHexEditor.h"
#include "platform/Font.h"
#include "platform/PopupMenu.h"

#include <functional>
#include <string>

class TQzHexEditorEx;
class TQzHShortcutKeys;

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
