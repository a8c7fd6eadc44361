// editor::ClipboardController: copy and cut through the editor's data object, paste and the
// insertion of received data by format.
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/clipboard/ClipboardController.h"

#include "editor/FileStream.h"
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"
#include "editor/WaitCursorScope.h"
#include "editor/clipboard/ClipboardData.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/QzHFormatEnum.h"
#include "editor/clipboard/QzHFormatSelDialog.h"
#include "editor/clipboard/ReceivedData.h"

using namespace platform;

namespace {

// The whole file, read through a stream that shares it with everyone.
std::vector<uint8_t> FileBytes(const std::string& fileName)
{
    // The buffer is sized from Size() and then cut to the count Read returns, so a shorter read
    // leaves no trailing zero bytes.
    editor::FileStream file = editor::FileStream::OpenForRead(fileName);
    std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
    bytes.resize(static_cast<size_t>(file.Read(bytes.data(), static_cast<int32_t>(bytes.size()))));
    return bytes;
}

// Hands received bytes to target; more than an offset can address cannot go in.
bool Deliver(const editor::ReceivedBytesTarget& target, std::span<const uint8_t> bytes,
             DropEffect effect)
{
    // Targets take int32_t byte counts (PasteData casts the size to int32_t), so a larger block
    // raises std::bad_alloc instead of reaching the target.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::bad_alloc();
    return target(bytes, effect);
}

} // namespace

namespace editor {

editor::ClipboardController::ClipboardController(TCustomQzHexEditor& editor) : editor_(editor) {}

bool ClipboardController::CanCopy() const
{
    // Both an empty document and an empty selection leave nothing to copy, which also refuses Cut
    // through CanCut.
    return editor_.DataSize() >= 1 && editor_.SelectionLength() >= 1;
}

bool ClipboardController::CanCut() const
{
    // Cut removes bytes, so besides a copyable selection it needs an editor that is neither a
    // read-only view nor locked against size changes.
    return CanCopy() && !editor_.ReadOnlyView() && !editor_.NoSizeChange();
}

bool ClipboardController::CopyToClipboard()
{
    if (!CanCopy()) return false;
    WaitCursorScope waitCursor(editor_);
    // The editor's reference goes to the new object before the clipboard may refuse it.
    clipboardObject_ = NewQzHDataObject(SelectionData());
    PutOnClipboard(clipboardObject_.Get());
    return true;
}

bool ClipboardController::CutToClipboard()
{
    // The selection is deleted only after CopyToClipboard returned true; that call's wait cursor
    // has already been popped, so this scope covers the deletion alone.
    if (!CanCut() || !CopyToClipboard()) return false;
    WaitCursorScope waitCursor(editor_);
    editor_.DeleteSelection("Cut to Clipboard");
    return true;
}

std::shared_ptr<ClipboardData> ClipboardController::SelectionData() const
{
    // The limit is checked before the buffer is allocated, so an oversized selection raises
    // without copying anything.
    if (editor_.SelectionLength() > kMaxCopySize) {
        throw EQzHException("The selection of " + std::to_string(editor_.SelectionLength()) +
                            " bytes is too large to copy: the limit is " +
                            std::to_string(kMaxCopySize) + " bytes.");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(editor_.SelectionLength()));
    editor_.ReadBytes(bytes.data(), editor_.Selection().Start(), editor_.SelectionLength());
    // The data object keeps asHexText and the nibble order as they are now, so later switch
    // changes do not alter what it renders.
    return std::make_shared<ClipboardData>(std::move(bytes), switches_.asHexText,
                                           editor_.SwapNibbles(), editor_.FileName());
}

DataObjectRef ClipboardController::AcceptedClipboardContents()
{
    // Pasting inserts bytes, so an editor that cannot change its size never offers clipboard
    // contents.
    if (editor_.ReadOnlyView() || editor_.NoSizeChange()) return {};
    try {
        DataObjectRef contents = ClipboardContents();
        DropEffect effect = kDropEffectCopy;
        // This also stores the found format in the paste slot that PasteData later reads; a copy
        // effect is passed so a file list is not turned into a link here.
        if (FindAcceptedFormat(contents.Get(), DataRoute::Paste, effect)) return contents;
    } catch (const OleError&) {
        // A clipboard that cannot be opened offers nothing.
    }
    return {};
}

bool ClipboardController::CanPaste()
{
    // Because it goes through AcceptedClipboardContents, asking CanPaste also updates
    // pasteFormat_.
    return AcceptedClipboardContents().Get() != nullptr;
}

bool ClipboardController::PasteIfOffered()
{
    const DataObjectRef contents = AcceptedClipboardContents();
    if (contents.Get() == nullptr) return false;
    DropEffect effect = kDropEffectCopy;
    PasteData(contents.Get(), effect);
    // True once contents were offered, even when the insertion found nothing to put in;
    // PasteFromClipboard returns the insertion's own result instead.
    return true;
}

bool ClipboardController::PasteFromClipboard()
{
    const DataObjectRef contents = AcceptedClipboardContents();
    if (contents.Get() == nullptr) return false;
    DropEffect effect = kDropEffectCopy;
    return PasteData(contents.Get(), effect);
}

bool ClipboardController::PasteData(DataObject* data, DropEffect& effect)
{
    return InsertFromDataObject(
        data, DataRoute::Paste, effect, [this](std::span<const uint8_t> bytes, DropEffect) {
            // The size fits int32_t because Deliver refuses larger blocks before any target runs.
            editor_.ReplaceSelection(bytes.data(), static_cast<int32_t>(bytes.size()),
                                     "Paste from Clipboard");
            return true;
        });
}

ClipboardFormat ClipboardController::FormatSlot(DataRoute route) const
{
    return route == DataRoute::Paste ? pasteFormat_ : dropFormat_;
}

ClipboardFormat& ClipboardController::Slot(DataRoute route)
{
    return route == DataRoute::Paste ? pasteFormat_ : dropFormat_;
}

bool ClipboardController::FindAcceptedFormat(DataObject* data, DataRoute route, DropEffect& effect)
{
    const std::vector<ClipboardFormat> offered =
        TFormatEnum(data).OfferedOf(AcceptedFormats(switches_.otherFormats));
    if (offered.empty()) return false;
    // The first offered format in AcceptedFormats' order wins: data offering text and the own
    // format gets the own format, which comes first.
    Slot(route) = offered.front();
    // A moved file list becomes a link, so InsertFileList then inserts the file names rather than
    // the first file's bytes.
    if (Slot(route) == kCfHDrop && effect == kDropEffectMove) effect = kDropEffectLink;
    return true;
}

bool ClipboardController::InsertFromDataObject(DataObject* data, DataRoute route,
                                               DropEffect& effect,
                                               const ReceivedBytesTarget& target)
{
    WaitCursorScope waitCursor(editor_);
    const TFormatEnum offered(data);
    ClipboardFormat& slot = Slot(route);
    // The own format and file lists are taken without asking; any other slot value, including 0 on
    // a route never probed, goes through ChooseFormat, which asks only when more than one accepted
    // format is offered.
    bool chosen = slot == QzHClipboardFormats().own || slot == kCfHDrop;
    if (!chosen) {
        // asHexText is passed by reference, so the dialog's Hex Text box changes the switch for
        // later copies and pastes; the chosen format is written into the slot.
        chosen = ChooseFormat(editor_.Handle(), AcceptedFormats(switches_.otherFormats), offered,
                              switches_.asHexText, slot);
    }
    // A chosen format the data does not offer yields no entry and so no insertion.
    const OfferedFormat* entry = chosen ? offered.FirstOffered(slot) : nullptr;
    const bool inserted =
        entry != nullptr && (slot == kCfHDrop ? InsertFileList(data, *entry, effect, target)
                                              : InsertMedium(data, *entry, route, effect, target));
    // Every failure, from whichever step, reports effect none to the caller.
    if (!inserted) effect = kDropEffectNone;
    return inserted;
}

bool ClipboardController::InsertFileList(DataObject* data, const OfferedFormat& entry,
                                         DropEffect effect, const ReceivedBytesTarget& target)
{
    std::vector<std::string> names;
    if (!ReadOfferedFormat(data, entry,
                           [&](const ReceivedMedium& medium) { names = medium.fileNames; }))
        return false;
    std::vector<uint8_t> bytes;
    // Without a link only the first file's content is inserted; the other names are ignored.
    if (effect != kDropEffectLink && !names.empty()) {
        bytes = FileBytes(names.front());
    } else {
        // A link inserts the names themselves, each ended by a zero byte.
        for (const std::string& name : names) {
            bytes.insert(bytes.end(), name.begin(), name.end());
            // For example, names "a" and "bc" give 'a', 0, 'b', 'c', 0.
            bytes.push_back(0);
        }
    }
    // An empty file or an empty name list inserts nothing.
    if (bytes.empty()) return false;
    return Deliver(target, bytes, effect);
}

bool ClipboardController::InsertMedium(DataObject* data, const OfferedFormat& entry,
                                       DataRoute route, DropEffect effect,
                                       const ReceivedBytesTarget& target)
{
    bool inserted = false;
    // ReadOfferedFormat's result is not used; inserted turns true only when the callback delivered
    // bytes.
    ReadOfferedFormat(data, entry, [&](const ReceivedMedium& medium) {
        const ReceivedBytes received = ConvertReceivedMedium(entry.format, medium);
        if (received.Empty()) return;
        // Pasted text is read as the hex text it spells while the text format carries hex text.
        if (IsTextFormat(entry.format) && route == DataRoute::Paste && switches_.asHexText) {
            const std::vector<uint8_t> decoded =
                HexTextBytes(received.Bytes(), editor_.SwapNibbles());
            // Text that spells no bytes inserts nothing, leaving inserted false.
            if (decoded.empty()) return;
            inserted = Deliver(target, decoded, effect);
        } else {
            // Dropped text, other formats, and text pasted while asHexText is off go in as
            // received.
            inserted = Deliver(target, received.Bytes(), effect);
        }
    });
    return inserted;
}

void ClipboardController::ReleaseClipboard() noexcept
{
    try {
        // Acts only while the clipboard still holds this editor's object; data another program put
        // there is left alone.
        if (!IsOnClipboard(clipboardObject_.Get())) return;
        if (switches_.flushAtShutDown)
            FlushClipboard();
        else
            ClearClipboard();
    } catch (...) {
        // A destructor cannot report: the clipboard keeps what the system left there.
    }
}

} // namespace editor
