// TQzHexEditorEx's clipboard: copy and cut through the editor's data object, paste and the
// insertion of received data by format.
#include <limits>
#include <memory>

#include "editor/QzHFileStream.h"
#include "editor/QzHexEditorEx.h"
#include "editor/WaitCursorScope.h"
#include "editor/clipboard/QzHClipboardData.h"
#include "editor/clipboard/QzHClipboardFormats.h"
#include "editor/clipboard/QzHFormatEnum.h"
#include "editor/clipboard/QzHFormatSelDialog.h"
#include "editor/clipboard/QzHReceivedData.h"
#include "editor/dragdrop/QzHDropHandler.h"

using namespace platform;

namespace {

// The whole file, read through a stream that shares it with everyone.
std::vector<uint8_t> FileBytes(const std::string& fileName)
{
    // The vector is sized to the reported file size, then cut to what Read returns, so a shorter
    // read leaves no zero tail.
    TQzHFileStream file = TQzHFileStream::OpenForRead(fileName);
    std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
    bytes.resize(static_cast<size_t>(file.Read(bytes.data(), static_cast<int32_t>(bytes.size()))));
    return bytes;
}

} // namespace

bool TQzHexEditorEx::CanCopy() const
{
    return DataSize() >= 1 && SelectionLength() >= 1;
}

bool TQzHexEditorEx::CanCut() const
{
    return CanCopy() && !ReadOnlyView() && !NoSizeChange();
}

bool TQzHexEditorEx::CopyToClipboard()
{
    if (!CanCopy()) return false;
    WaitCursorScope waitCursor(*this);
    // The editor's reference goes to the new object before the clipboard may refuse it.
    clipboardObject_ = NewQzHDataObject(SelectionData());
    PutOnClipboard(clipboardObject_.Get());
    return true;
}

bool TQzHexEditorEx::CutToClipboard()
{
    // The deletion follows only a copy that returned true, so the selection is never deleted
    // without first being put on the clipboard.
    if (!CanCut() || !CopyToClipboard()) return false;
    WaitCursorScope waitCursor(*this);
    DeleteSelection("Cut to Clipboard");
    return true;
}

std::shared_ptr<TQzHClipboardData> TQzHexEditorEx::SelectionData() const
{
    // The selection's start pointer and length go with the hex-text, nibble-swap and file-name
    // settings as read at this moment.
    return std::make_shared<TQzHClipboardData>(DataPointer() + SelStart(), SelectionLength(),
                                               ClipboardAsHexText(), SwapNibbles(), FileName());
}

DataObjectRef TQzHexEditorEx::AcceptedClipboardContents()
{
    // A paste replaces the selection and may change the size, so a read-only or fixed-size editor
    // reports no acceptable contents.
    if (ReadOnlyView() || NoSizeChange()) return {};
    try {
        DataObjectRef contents = ClipboardContents();
        DropEffect effect = kDropEffectCopy;
        // The effect starts as copy, so it is never turned into a link here. What counts is the
        // side effect: the first accepted format is stored in the paste slot, which
        // InsertFromDataObject reads.
        if (FindAcceptedFormat(contents.Get(), TQzHDataRoute::Paste, effect)) return contents;
    } catch (const OleError&) {
        // A clipboard that cannot be opened offers nothing.
    }
    return {};
}

bool TQzHexEditorEx::CanPaste()
{
    return AcceptedClipboardContents().Get() != nullptr;
}

bool TQzHexEditorEx::PasteFromClipboard()
{
    const DataObjectRef contents = AcceptedClipboardContents();
    if (contents.Get() == nullptr) return false;
    DropEffect effect = kDropEffectCopy;
    return InsertFromDataObject(contents.Get(), TQzHDataRoute::Paste, effect, Point{});
}

ClipboardFormat TQzHexEditorEx::FormatSlot(TQzHDataRoute route) const
{
    return route == TQzHDataRoute::Paste ? pasteFormat_ : dropFormat_;
}

ClipboardFormat& TQzHexEditorEx::Slot(TQzHDataRoute route)
{
    return route == TQzHDataRoute::Paste ? pasteFormat_ : dropFormat_;
}

bool TQzHexEditorEx::FindAcceptedFormat(DataObject* data, TQzHDataRoute route, DropEffect& effect)
{
    // Only formats that the editor accepts and the data offers remain; the first of them is stored
    // in the route's slot.
    const std::vector<ClipboardFormat> offered =
        TFormatEnum(data).OfferedOf(AcceptedFormats(SupportsOtherClipFormats()));
    if (offered.empty()) return false;
    Slot(route) = offered.front();
    // A move of a file list becomes a link, which InsertFileList answers by inserting the names
    // rather than the first file's contents.
    if (Slot(route) == kCfHDrop && effect == kDropEffectMove) effect = kDropEffectLink;
    return true;
}

bool TQzHexEditorEx::InsertFromDataObject(DataObject* data, TQzHDataRoute route, DropEffect& effect,
                                          Point)
{
    WaitCursorScope waitCursor(*this);
    const TFormatEnum offered(data);
    ClipboardFormat& slot = Slot(route);
    // The own format and a file list are used as found. Any other slot value may leave more than
    // one candidate, so ChooseFormat decides, possibly through the dialog.
    bool chosen = slot == QzHClipboardFormats().own || slot == kCfHDrop;
    if (!chosen) {
        bool hexText = ClipboardAsHexText();
        chosen = ChooseFormat(Handle(), AcceptedFormats(SupportsOtherClipFormats()), offered,
                              hexText, slot);
        // Written back even when nothing was chosen, since ChooseFormat may leave hexText
        // untouched.
        SetClipboardAsHexText(hexText);
    }
    // With no offered entry for the slot nothing is inserted, and the effect is reported as none.
    const OfferedFormat* entry = chosen ? offered.FirstOffered(slot) : nullptr;
    const bool inserted =
        entry != nullptr && (slot == kCfHDrop ? InsertFileList(data, *entry, route, effect)
                                              : InsertMedium(data, *entry, route, effect));
    if (!inserted) effect = kDropEffectNone;
    return inserted;
}

bool TQzHexEditorEx::InsertFileList(DataObject* data, const OfferedFormat& entry,
                                    TQzHDataRoute route, DropEffect effect)
{
    std::vector<std::string> names;
    if (!ReadOfferedFormat(data, entry,
                           [&](const ReceivedMedium& medium) { names = medium.fileNames; }))
        return false;
    std::vector<uint8_t> bytes;
    // Copy or move reads the whole contents of the first file and ignores any further names; an
    // empty list falls to the names branch and yields no bytes.
    if (effect != kDropEffectLink && !names.empty()) {
        bytes = FileBytes(names.front());
    } else {
        // A link inserts the names themselves, each ended by a zero byte.
        for (const std::string& name : names) {
            bytes.insert(bytes.end(), name.begin(), name.end());
            bytes.push_back(0);
        }
    }
    // An empty file or an empty list inserts nothing and counts as a failure.
    if (bytes.empty()) return false;
    return InsertReceived(bytes, route, effect);
}

bool TQzHexEditorEx::InsertMedium(DataObject* data, const OfferedFormat& entry, TQzHDataRoute route,
                                  DropEffect effect)
{
    bool inserted = false;
    // All work happens inside the callback because received views point into the medium, which
    // stays valid only while it is held.
    ReadOfferedFormat(data, entry, [&](const ReceivedMedium& medium) {
        const TQzHReceivedBytes received = ConvertReceivedMedium(entry.format, medium);
        if (received.Empty()) return;
        // Pasted text is read as the hex text it spells while the text format carries hex text.
        if (IsTextFormat(entry.format) && route == TQzHDataRoute::Paste && ClipboardAsHexText()) {
            const std::vector<uint8_t> decoded = HexTextBytes(received.Bytes(), SwapNibbles());
            if (decoded.empty()) return;
            inserted = InsertReceived(decoded, route, effect);
        } else {
            inserted = InsertReceived(received.Bytes(), route, effect);
        }
    });
    return inserted;
}

bool TQzHexEditorEx::InsertReceived(std::span<const uint8_t> bytes, TQzHDataRoute route,
                                    DropEffect effect)
{
    // Sizes are int32_t below; a larger block is reported as an allocation failure instead of
    // being truncated.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::bad_alloc();
    // A drop goes to the drop handler, which picks the position and carries out moves; a paste
    // replaces the selection.
    if (route == TQzHDataRoute::Drop) return dropHandler_->InsertDroppedBytes(bytes, effect);
    ReplaceSelection(bytes.data(), static_cast<int32_t>(bytes.size()), "Paste from Clipboard");
    return true;
}

void TQzHexEditorEx::ReleaseClipboard() noexcept
{
    try {
        // Only contents this editor put on the clipboard are flushed or cleared; anything another
        // program placed there is left alone.
        if (!IsOnClipboard(clipboardObject_.Get())) return;
        if (FlushClipboardAtShutDown())
            FlushClipboard();
        else
            ClearClipboard();
    } catch (...) {
        // A destructor cannot report: the clipboard keeps what the system left there.
    }
}
