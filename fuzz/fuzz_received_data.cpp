// Received clipboard and drop data on arbitrary blocks: the first byte picks the format, the rest
// is the medium's block. Each conversion stays inside the block and keeps its own rule (the own
// format's count, text without its terminator, a BMP file header that matches its DIB); a paste of
// the block into an editor either inserts exactly the converted bytes or changes nothing.
#include "editor/QzHexEditorEx.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ReceivedData.h"
#include "platform/LittleEndian.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace {
// The editor's bytes, read through it.
std::vector<uint8_t> EditorBytes(const TCustomQzHexEditor& editor)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(editor.DataSize()));
    editor.ReadBytes(bytes.data(), 0, editor.DataSize());
    return bytes;
}
} // namespace

namespace {

using Bytes = std::vector<uint8_t>;

void Check(bool holds)
{
    if (!holds) std::abort();
}

platform::ClipboardFormat PickFormat(uint8_t selector)
{
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    const platform::ClipboardFormat choices[] = {
        formats.own, formats.richText, kCfText, kCfOemText, kCfUnicodeText,
        kCfDib,      kCfLocale,        kCfTiff, kCfRiff,    kCfWave};
    return choices[selector % std::size(choices)];
}

// The bytes a conversion must give, worked out here from the block's layout alone; none where
// only properties are checked (a DIB, whose file header depends on its own header).
std::optional<Bytes> ExpectedBytes(platform::ClipboardFormat format, std::span<const uint8_t> block)
{
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    if (format == formats.own) {
        // "QZTH", version 0x00010001, the count; then the data, as many bytes as the count says.
        static constexpr uint8_t kHeader[] = {'Q', 'Z', 'T', 'H', 0x01, 0x00, 0x01, 0x00};
        if (block.size() < 12 || !std::equal(std::begin(kHeader), std::end(kHeader), block.begin()))
            return Bytes();
        const uint64_t count = platform::LoadUint32Le(block.data() + 8);
        if (count > block.size() - 12) return Bytes();
        return Bytes(block.begin() + 12, block.begin() + 12 + static_cast<std::ptrdiff_t>(count));
    }
    if (format == kCfText || format == kCfOemText || format == formats.richText)
        return Bytes(block.begin(), std::find(block.begin(), block.end(), 0));
    if (format == kCfUnicodeText) {
        Bytes units;
        for (size_t at = 0; at + 1 < block.size() && (block[at] | block[at + 1]) != 0; at += 2)
            units.insert(units.end(), {block[at], block[at + 1]});
        return units;
    }
    // A locale is a number: a block too short to hold its low 16 bits gives nothing.
    if (format == kCfLocale)
        return block.size() >= 2 ? Bytes(block.begin(), block.begin() + 2) : Bytes();
    if (format == kCfDib) return std::nullopt;
    return Bytes(block.begin(), block.end());
}

void CheckConversion(platform::ClipboardFormat format, std::span<const uint8_t> block,
                     std::span<const uint8_t> bytes)
{
    if (const std::optional<Bytes> expected = ExpectedBytes(format, block)) {
        Check(std::equal(bytes.begin(), bytes.end(), expected->begin(), expected->end()));
    } else if (!bytes.empty()) {
        // A DIB becomes a BMP file: "BM", its size, a pixel offset past both headers, the block.
        Check(bytes.size() == block.size() + 14 && bytes[0] == 'B' && bytes[1] == 'M');
        Check(platform::LoadUint32Le(bytes.data() + 2) == bytes.size());
        const uint32_t offset = platform::LoadUint32Le(bytes.data() + 10);
        Check(offset >= 14 + 12 && offset < bytes.size());
        Check(std::equal(block.begin(), block.end(), bytes.begin() + 14));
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
    const editor::ReceivedBytes received = editor::ConvertReceivedMedium(format, medium);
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
    const Bytes after = EditorBytes(editor);
    Check(pasted == !received.Empty());
    if (!pasted) {
        Check(after == before && !editor.CanUndo());
    } else {
        Check(after.size() == before.size() + received.Bytes().size());
        Check(std::equal(received.Bytes().begin(), received.Bytes().end(), after.begin()));
    }
    return 0;
}
