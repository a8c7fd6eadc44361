// The formats the editor accepts from outside, in its order of preference, and TFormatEnum, a
// snapshot of the formats a data object offers.
#pragma once

#include <vector>

#include "platform/DataObjectReader.h"

namespace editor {

// The own format and file lists always; with otherFormats also text, rich text, Unicode text,
// bitmap, palette, metafile, TIFF, OEM text, DIB, RIFF, wave, enhanced metafile and locale.
std::vector<platform::ClipboardFormat> AcceptedFormats(bool otherFormats);

} // namespace editor

class TFormatEnum {
public:
    // The formats data offers now; none when it cannot list them (or data is null).
    explicit TFormatEnum(platform::DataObject* data);
    explicit TFormatEnum(std::vector<platform::OfferedFormat> offered)
        : offered_(std::move(offered))
    {
    }

    bool Offers(platform::ClipboardFormat format) const { return FirstOffered(format) != nullptr; }
    // The first offered entry of format; null when format is not offered.
    const platform::OfferedFormat* FirstOffered(platform::ClipboardFormat format) const;
    // The formats of accepted that are offered, in accepted's order.
    std::vector<platform::ClipboardFormat>
    OfferedOf(const std::vector<platform::ClipboardFormat>& accepted) const;

private:
    std::vector<platform::OfferedFormat> offered_;
};
