/*
 * Builds the editor's accepted formats in preference order and answers lookups over a data
 * object's offered formats, captured once when the TFormatEnum is made. Callers take the first
 * entry of OfferedOf as the format to read, so the order of AcceptedFormats decides what a paste
 * or drop takes.
 */
#include "editor/clipboard/QzHFormatEnum.h"

#include <algorithm>

#include "editor/clipboard/ClipboardFormats.h"

std::vector<platform::ClipboardFormat> editor::AcceptedFormats(bool otherFormats)
{
    const editor::ClipboardFormats& formats = QzHClipboardFormats();
    // The own format leads, then file lists, so either wins over every other format whenever it is
    // offered.
    std::vector<platform::ClipboardFormat> accepted = {formats.own, kCfHDrop};
    if (otherFormats) {
        accepted.insert(accepted.end(), {kCfText, formats.richText, kCfUnicodeText, kCfBitmap,
                                         kCfPalette, kCfMetafilePict, kCfTiff, kCfOemText, kCfDib,
                                         kCfRiff, kCfWave, kCfEnhMetafile, kCfLocale});
    }
    return accepted;
}

TFormatEnum::TFormatEnum(platform::DataObject* data) : offered_(platform::OfferedFormats(data)) {}

const platform::OfferedFormat* TFormatEnum::FirstOffered(platform::ClipboardFormat format) const
{
    const auto found =
        std::find_if(offered_.begin(), offered_.end(),
                     [&](const platform::OfferedFormat& entry) { return entry.format == format; });
    // The pointer points into offered_ and stays valid only while this TFormatEnum lives.
    return found == offered_.end() ? nullptr : &*found;
}

std::vector<platform::ClipboardFormat>
TFormatEnum::OfferedOf(const std::vector<platform::ClipboardFormat>& accepted) const
{
    std::vector<platform::ClipboardFormat> offered;
    // Filtering accepted, not the offered list, keeps the editor's preference order rather than
    // the data object's; nothing offered gives an empty result.
    std::copy_if(accepted.begin(), accepted.end(), std::back_inserter(offered),
                 [&](platform::ClipboardFormat format) { return Offers(format); });
    return offered;
}
