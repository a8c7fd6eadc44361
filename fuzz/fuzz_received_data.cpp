// Received clipboard and drop data on arbitrary blocks: the first byte picks the format, the rest
// is the medium's block. Each conversion stays inside the block and keeps its own rule (the own
// format's count, text without its terminator, a BMP file header that matches its DIB); a paste of
// the block into an editor either inserts exactly the converted bytes or changes nothing.
#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/QzHClipboardFormats.h"
#include "editor/clipboard/QzHOwnFormat.h"
#include "editor/clipboard/QzHReceivedData.h"
#include "platform/LittleEndian.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Check(bool holds)
{
    if (!holds) std::abort();
}

platform::ClipboardFormat PickFormat(uint8_t selector)
{
    const TQzHClipboardFormats& formats = QzHClipboardFormats();
    const platform::ClipboardFormat choices[] = {
        formats.own, formats.richText, kCfText, kCfOemText, kCfUnicodeText,
        kCfDib,      kCfLocale,        kCfTiff, kCfRiff,    kCfWave};
    return choices[selector % std::size(choices)];
}

void CheckConversion(platform::ClipboardFormat format, std::span<const uint8_t> block,
                     std::span<const uint8_t> bytes)
{
    const TQzHClipboardFormats& formats = QzHClipboardFormats();
    if (format == formats.own) {
        const auto data = OwnFormatData(block);
        Check(data.has_value() || bytes.empty());
        if (data) Check(bytes.size() == data->size() && data->size() <= block.size() - 12);
    } else if (format == kCfText || format == kCfOemText || format == formats.richText) {
        Check(std::find(bytes.begin(), bytes.end(), 0) == bytes.end());
        Check(std::equal(bytes.begin(), bytes.end(), block.begin()));
    } else if (format == kCfUnicodeText) {
        Check(bytes.size() % 2 == 0 && bytes.size() <= block.size());
    } else if (format == kCfDib && !bytes.empty()) {
        Check(bytes.size() == block.size() + 14 && bytes[0] == 'B' && bytes[1] == 'M');
        const uint32_t offset = platform::LoadUint32Le(bytes.data() + 10);
        Check(offset >= 14 + 12 && offset < bytes.size());
        Check(std::equal(block.begin(), block.end(), bytes.begin() + 14));
    } else if (format == kCfLocale) {
        Check(bytes.size() == (block.size() >= 2 ? 2u : 0u));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const platform::ClipboardFormat format = PickFormat(data[0]);
    const Bytes block(data + 1, data + size);
    platform::ReceivedMedium medium;
    medium.block = block;
    const TQzHReceivedBytes received = ConvertReceivedMedium(format, medium);
    CheckConversion(format, block, received.Bytes());

    platform::headless::ResetClipboard();
    platform::headless::ResetDataObjects();
    platform::headless::HeadlessDataContents contents;
    platform::headless::HeadlessOffer offer;
    offer.format = platform::OfferedFormat{format};
    offer.block = block;
    contents.offers.push_back(offer);
    platform::headless::ReplaceClipboardFromOutside(
        platform::headless::NewDataObject(std::move(contents)));
    TQzHexEditorEx editor;
    const Bytes before = {0x10, 0x20, 0x30};
    editor.SetAsHex("102030");
    editor.ClearUndo();
    editor.SetSelectionStart(0);
    editor.CancelSelection(false);
    const bool pasted = editor.PasteFromClipboard();
    const Bytes after(editor.DataPointer(), editor.DataPointer() + editor.DataSize());
    Check(pasted == !received.Empty());
    if (!pasted) {
        Check(after == before && !editor.CanUndo());
    } else {
        Check(after.size() == before.size() + received.Bytes().size());
        Check(std::equal(received.Bytes().begin(), received.Bytes().end(), after.begin()));
    }
    return 0;
}
