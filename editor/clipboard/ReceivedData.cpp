/*
 * Converts a medium that arrived by paste or drop into the bytes to insert, with a rule chosen by
 * format. The editor's own format is stripped of its header; rich text, text and OEM text end at
 * the first zero byte, and Unicode text at the first zero unit. Picture objects give the medium's
 * object bytes, a DIB becomes bitmap file bytes, a locale keeps its first two bytes, and anything
 * else passes whole. Only the DIB result owns storage; the other non-empty results view the
 * medium.
 */
#include "editor/clipboard/ReceivedData.h"

#include <algorithm>
#include <limits>

#include "editor/HexText.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/QzHOwnFormat.h"
#include "platform/PictureFiles.h"

editor::ReceivedBytes editor::ReceivedBytes::View(std::span<const uint8_t> bytes)
{
    editor::ReceivedBytes result;
    result.view_ = bytes;
    return result;
}

editor::ReceivedBytes editor::ReceivedBytes::Own(std::vector<uint8_t> bytes)
{
    editor::ReceivedBytes result;
    result.owned_ = std::move(bytes);
    return result;
}

namespace editor {

std::span<const uint8_t> TextBytes(std::span<const uint8_t> block)
{
    // With no zero byte, std::find returns end and the whole block is kept.
    const auto end = std::find(block.begin(), block.end(), 0);
    return block.first(static_cast<size_t>(end - block.begin()));
}

std::span<const uint8_t> UnicodeTextBytes(std::span<const uint8_t> block)
{
    size_t length = 0;
    while (length + 1 < block.size() && (block[length] != 0 || block[length + 1] != 0)) length += 2;
    return block.first(length);
}

std::vector<uint8_t> HexTextBytes(std::span<const uint8_t> text, bool swapNibbles)
{
    const size_t length = std::min<size_t>(text.size(), std::numeric_limits<int32_t>::max());
    // Sized for the most bytes the text can spell, two digits each; the length, clamped to
    // INT32_MAX, keeps the int32_t cast below in range.
    std::vector<uint8_t> bytes(length / 2);
    int32_t count = 0;
    HexTextToBytes(reinterpret_cast<const char*>(text.data()), static_cast<int32_t>(length),
                   bytes.data(), count, swapNibbles);
    bytes.resize(static_cast<size_t>(count));
    return bytes;
}

editor::ReceivedBytes ConvertReceivedMedium(platform::ClipboardFormat format,
                                            const platform::ReceivedMedium& medium)
{
    // The own and rich-text formats are values read at run time, not constants, so they are
    // compared before the switch rather than used as case labels.
    const editor::ClipboardFormats& formats = QzHClipboardFormats();
    const std::span<const uint8_t> block = medium.block;
    if (format == formats.own) {
        const auto data = OwnFormatData(block);
        return data ? editor::ReceivedBytes::View(*data) : editor::ReceivedBytes();
    }
    if (format == formats.richText || format == kCfText || format == kCfOemText)
        return editor::ReceivedBytes::View(TextBytes(block));
    switch (format) {
    case kCfUnicodeText:
        return editor::ReceivedBytes::View(UnicodeTextBytes(block));
    case kCfBitmap:
    case kCfMetafilePict:
    case kCfEnhMetafile:
    case kCfPalette:
        return editor::ReceivedBytes::View(medium.objectBytes);
    case kCfDib: {
        auto file = platform::BitmapFileBytes(block);
        return file ? editor::ReceivedBytes::Own(std::move(*file)) : editor::ReceivedBytes();
    }
    case kCfLocale:
        // A locale is a 2-byte identifier at least: a shorter block is damaged.
        return block.size() < 2 ? editor::ReceivedBytes()
                                : editor::ReceivedBytes::View(block.first(2));
    default:
        return editor::ReceivedBytes::View(block);
    }
}

} // namespace editor
