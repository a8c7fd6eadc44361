/*
 * Turns a received medium into the bytes to insert, with a rule for each format. An own-format
 * block loses its header and the text formats stop at their terminator. The picture object formats
 * give the medium's object bytes, a DIB is rebuilt as bitmap file bytes, and any other format
 * passes whole. Results view the medium, except the bitmap file, which owns its bytes; an empty
 * result means nothing to insert.
 */
#include "editor/clipboard/QzHReceivedData.h"

#include <algorithm>
#include <limits>

#include "editor/HexText.h"
#include "editor/clipboard/QzHClipboardFormats.h"
#include "editor/clipboard/QzHOwnFormat.h"
#include "platform/PictureFiles.h"

TQzHReceivedBytes TQzHReceivedBytes::View(std::span<const uint8_t> bytes)
{
    TQzHReceivedBytes result;
    result.view_ = bytes;
    return result;
}

TQzHReceivedBytes TQzHReceivedBytes::Own(std::vector<uint8_t> bytes)
{
    TQzHReceivedBytes result;
    result.owned_ = std::move(bytes);
    return result;
}

std::span<const uint8_t> TextBytes(std::span<const uint8_t> block)
{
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
    // Two hex digits make one byte, so length / 2 bounds the output; the vector is then cut to the
    // count HexTextToBytes reports.
    std::vector<uint8_t> bytes(length / 2);
    int32_t count = 0;
    HexTextToBytes(reinterpret_cast<const char*>(text.data()), static_cast<int32_t>(length),
                   bytes.data(), count, swapNibbles);
    bytes.resize(static_cast<size_t>(count));
    return bytes;
}

TQzHReceivedBytes ConvertReceivedMedium(platform::ClipboardFormat format,
                                        const platform::ReceivedMedium& medium)
{
    const TQzHClipboardFormats& formats = QzHClipboardFormats();
    const std::span<const uint8_t> block = medium.block;
    if (format == formats.own) {
        const auto data = OwnFormatData(block);
        return data ? TQzHReceivedBytes::View(*data) : TQzHReceivedBytes();
    }
    if (format == formats.richText || format == kCfText || format == kCfOemText)
        return TQzHReceivedBytes::View(TextBytes(block));
    switch (format) {
    case kCfUnicodeText:
        return TQzHReceivedBytes::View(UnicodeTextBytes(block));
    case kCfBitmap:
    case kCfMetafilePict:
    case kCfEnhMetafile:
    case kCfPalette:
        return TQzHReceivedBytes::View(medium.objectBytes);
    case kCfDib: {
        auto file = platform::BitmapFileBytes(block);
        return file ? TQzHReceivedBytes::Own(std::move(*file)) : TQzHReceivedBytes();
    }
    case kCfLocale:
        // A locale is a 2-byte identifier at least: a shorter block is damaged.
        return block.size() < 2 ? TQzHReceivedBytes() : TQzHReceivedBytes::View(block.first(2));
    default:
        return TQzHReceivedBytes::View(block);
    }
}
