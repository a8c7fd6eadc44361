// editor::ClipboardController: the extended editor's clipboard and the data it receives. It copies
// and cuts the selection through the editor's data object, pastes, finds the accepted format of
// each route (paste, drop) and reads what that format carries for the route's target, and leaves
// the clipboard as its switches say when the editor goes. It keeps the editor's clipboard object,
// the clipboard switches and the two routes' format slots; the editor's clipboard operations and
// properties forward here. It reaches the editor only through its public operations.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "editor/input/KeyCommands.h"
#include "platform/Clipboard.h"
#include "platform/DataObjectReader.h"
#include "platform/DragDrop.h"
#include "platform/Geometry.h"

class TCustomQzHexEditor;
namespace editor {
class ClipboardData;
}

namespace editor {

// How received data arrives: dropped on the editor, or pasted from the clipboard.
enum class DataRoute : uint8_t { Drop, Paste };

// Where received bytes (never empty) go; true when they went in.
using ReceivedBytesTarget =
    std::function<bool(std::span<const uint8_t> bytes, platform::DropEffect effect)>;

// The extended editor's clipboard switches.
struct ClipboardSwitches {
    // Copies carry hex text as their text, and pasted text is read as hex text.
    bool asHexText = false;
    // The clipboard keeps the editor's data when the editor goes; else it is emptied.
    bool flushAtShutDown = false;
    // Accepts formats besides the editor's own, text and files.
    bool otherFormats = true;
};

class ClipboardController final : public ClipboardShortcuts {
public:
    // The editor outlives the controller.
    explicit ClipboardController(TCustomQzHexEditor& editor);

    ClipboardSwitches& Switches() { return switches_; }
    const ClipboardSwitches& Switches() const { return switches_; }

    // See the editor's operations of the same names.
    bool CanCopy() const override;
    bool CanCut() const override;
    bool CopyToClipboard() override;
    bool CutToClipboard() override;
    bool CanPaste();
    bool PasteFromClipboard();
    bool PasteIfOffered() override;
    bool FindAcceptedFormat(platform::DataObject* data, DataRoute route,
                            platform::DropEffect& effect);
    // Reads data in route's slot format (asking the user when the choice is open) and hands its
    // bytes to target. True when they went in; otherwise false with effect none. A file that
    // cannot be read raises its file error.
    bool InsertFromDataObject(platform::DataObject* data, DataRoute route,
                              platform::DropEffect& effect, const ReceivedBytesTarget& target);
    // InsertFromDataObject on the paste route: the bytes replace the selection.
    bool PasteData(platform::DataObject* data, platform::DropEffect& effect);
    // The format that route's insertions read.
    platform::ClipboardFormat FormatSlot(DataRoute route) const;
    // The most bytes a copy, a cut or a drag takes: their copy and the clipboard's block (twice as
    // large as hex text) must fit the process's memory beside everything else.
    static constexpr int32_t kMaxCopySize = 256 * 1024 * 1024;
    // A data object of the selection's bytes, for the clipboard or a drag. Raises EQzHException,
    // with nothing copied, for a selection of more than kMaxCopySize bytes.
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
                        platform::DropEffect effect, const ReceivedBytesTarget& target);
    bool InsertMedium(platform::DataObject* data, const platform::OfferedFormat& entry,
                      DataRoute route, platform::DropEffect effect,
                      const ReceivedBytesTarget& target);

    TCustomQzHexEditor& editor_;
    ClipboardSwitches switches_;
    platform::DataObjectRef clipboardObject_;
    platform::ClipboardFormat pasteFormat_ = 0;
    platform::ClipboardFormat dropFormat_ = 0;
};

} // namespace editor
