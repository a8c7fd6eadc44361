// editor::ClipboardController: the extended editor's clipboard and the data it receives. It copies
// and cuts the selection through the editor's data object, pastes, finds the accepted format of
// each route (paste, drop) and inserts what that format carries, and leaves the clipboard as the
// editor's switches say when the editor goes. It keeps the editor's clipboard object and the two
// routes' format slots; the editor's clipboard operations forward here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "editor/input/KeyCommands.h"
#include "platform/Clipboard.h"
#include "platform/DataObjectReader.h"
#include "platform/DragDrop.h"
#include "platform/Geometry.h"

class TQzHexEditorEx;
namespace editor {
class ClipboardData;
}

namespace editor {

// How received data arrives: dropped on the editor, or pasted from the clipboard.
enum class DataRoute : uint8_t { Drop, Paste };

class ClipboardController final : public ClipboardShortcuts {
public:
    explicit ClipboardController(TQzHexEditorEx& editor);

    // See the editor's operations of the same names.
    bool CanCopy() const override;
    bool CanCut() const override;
    bool CopyToClipboard() override;
    bool CutToClipboard() override;
    bool CanPaste() override;
    bool PasteFromClipboard() override;
    bool FindAcceptedFormat(platform::DataObject* data, DataRoute route,
                            platform::DropEffect& effect);
    bool InsertFromDataObject(platform::DataObject* data, DataRoute route,
                              platform::DropEffect& effect, platform::Point point);
    // The format that route's insertions read.
    platform::ClipboardFormat FormatSlot(DataRoute route) const;
    // A data object of the selection's bytes, for the clipboard or a drag.
    std::shared_ptr<ClipboardData> SelectionData() const;
    // When the editor goes: flushes the clipboard (FlushClipboardAtShutDown) or empties it, while
    // it still holds the editor's data.
    void ReleaseClipboard() noexcept;

private:
    platform::ClipboardFormat& Slot(DataRoute route);
    // The clipboard's data object when it offers an accepted format and the editor may take it;
    // empty otherwise (also when the clipboard cannot be opened).
    platform::DataObjectRef AcceptedClipboardContents();
    bool InsertFileList(platform::DataObject* data, const platform::OfferedFormat& entry,
                        DataRoute route, platform::DropEffect effect);
    bool InsertMedium(platform::DataObject* data, const platform::OfferedFormat& entry,
                      DataRoute route, platform::DropEffect effect);
    // False when the drop end inserted nothing.
    bool InsertReceived(std::span<const uint8_t> bytes, DataRoute route,
                        platform::DropEffect effect);

    TQzHexEditorEx& editor_;
    platform::DataObjectRef clipboardObject_;
    platform::ClipboardFormat pasteFormat_ = 0;
    platform::ClipboardFormat dropFormat_ = 0;
};

} // namespace editor
