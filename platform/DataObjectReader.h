// Reading a data object that came from outside this editor (the clipboard's contents, a drop):
// the formats it offers, and one of them read through the system. One implementation per
// backend: win32 (IDataObject's EnumFormatEtc and GetData, GDI objects written as their files)
// and headless (data objects whose offers a test describes,
// platform/headless/HeadlessDataObjects.h).
//
// The medium's bytes are outside input: its readers must check every size and offset in them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/OleObject.h"

namespace platform {

inline constexpr uint32_t kAspectContent = 1; // DVASPECT_CONTENT
inline constexpr uint32_t kMediumGlobal = 1;  // TYMED_HGLOBAL

// One format a data object offers, as its enumerator gave it (without a target device).
struct OfferedFormat {
    ClipboardFormat format = 0;
    uint32_t aspect = kAspectContent;
    int32_t index = -1;
    // The media it can be read in, TYMED_* flags.
    uint32_t media = kMediumGlobal;

    friend bool operator==(const OfferedFormat&, const OfferedFormat&) = default;
};

// The formats data offers, in its order; empty when it cannot list them.
std::vector<OfferedFormat> OfferedFormats(DataObject* data);

// What reading one offered format gave, valid while the reader's callback runs.
struct ReceivedMedium {
    // The medium's global memory block, for a medium in global memory (and a metafile picture's
    // header block); empty otherwise.
    std::span<const uint8_t> block;
    // A GDI object written as the system writes such an object to a file: a bitmap as a BMP file,
    // a palette as a LOGPALETTE, a metafile picture's metafile bits, an enhanced metafile as an
    // EMF file; empty for other media or an object that holds nothing.
    std::vector<uint8_t> objectBytes;
    // A file list's names, in order.
    std::vector<std::string> fileNames;
};

// Reads format from data as offered and calls use with the medium, released when use returns;
// false, without calling use, when data does not give it.
bool ReadOfferedFormat(DataObject* data, const OfferedFormat& format,
                       const std::function<void(const ReceivedMedium&)>& use);

} // namespace platform
