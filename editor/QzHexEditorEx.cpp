#include "editor/QzHexEditorEx.h"

#include "editor/QzHExceptions.h"
#include "editor/dragdrop/DropHandler.h"
#include "editor/input/MouseSelection.h"
#include "platform/FileSystem.h"

TQzHexEditorEx::TQzHexEditorEx()
    : printFont_(Font()), clipboard_(std::make_unique<editor::ClipboardController>(*this))
{
    EnableShortcuts(*clipboard_);
    // The mouse link again, with the switches this editor adds: the wheel zoom and the drag check.
    editor::MouseSwitches switches{[this] { return zoomOnWheel_; },
                                   [this] { return oleDragDrop_; }};
    auto mouse = std::make_unique<editor::MouseSelection>(*this, InputModel(), std::move(switches));
    mouse->SetDragStarter([this](editor::DragCheck& check) { dropHandler_->DragSelection(check); });
    InputChain().Install(editor::InputRole::MouseSelection, std::move(mouse));
    dropHandler_ = std::make_unique<editor::DropHandler>(*this);
}

TQzHexEditorEx::~TQzHexEditorEx()
{
    clipboard_->ReleaseClipboard();
    SetOffsetPopupMenu(nullptr);
}

void TQzHexEditorEx::SetPrintFont(const platform::Font& font)
{
    printFont_ = font;
    useEditorFontForPrinting_ = false;
}

void TQzHexEditorEx::SetOffsetPopupMenu(platform::PopupMenu* menu)
{
    if (menu == offsetPopupMenu_) return;
    if (offsetPopupMenu_ != nullptr) offsetPopupMenu_->RemoveObserver(*this);
    offsetPopupMenu_ = menu;
    if (menu == nullptr) return;
    menu->SetBiDi(platform::BiDiMode::LeftToRight);
    menu->AddObserver(*this);
}

void TQzHexEditorEx::MenuDestroyed(platform::PopupMenu& menu)
{
    if (&menu == offsetPopupMenu_) offsetPopupMenu_ = nullptr;
}

void TQzHexEditorEx::PrepareOverwrite()
{
    TCustomQzHexEditor::PrepareOverwrite();
    MakeBackup();
}

void TQzHexEditorEx::MakeBackup()
{
    // An empty extension would name the file itself: deleting the "old backup" would lose it.
    if (!createBackup_ || backupExtension_.empty() || !Modified() ||
        !platform::FileExists(FileName()))
        return;
    const std::string backup = FileName() + backupExtension_;
    if (platform::FileExists(backup) && !platform::RemoveFile(backup)) {
        throw EQzHException(FormatMessageText("Cannot delete previous backup %s. (%s)",
                                              {backup, platform::LastSystemErrorText()}));
    }
    if (!platform::RenameFile(FileName(), backup)) {
        throw EQzHException(FormatMessageText("Cannot create backup %s. (%s)",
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

bool TQzHexEditorEx::InsertFromDataObject(platform::DataObject* data, editor::DataRoute route,
                                          platform::DropEffect& effect, platform::Point point)
{
    return clipboard_->InsertFromDataObject(data, route, effect, point);
}
