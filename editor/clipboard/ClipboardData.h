// What the editor's data object carries and how it renders it, apart from COM: a copy of the
// selected bytes, the text switches at the time of the copy, the virtual file's name, and the
// drop effect a target reported. TQzHDataObject (win32) and the headless data object wrap it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/OleObject.h"

namespace editor {

// A consumer's request, as the FORMATETC it passes.
struct FormatRequest {
    platform::ClipboardFormat format = 0;
    uint32_t aspect = 1; // DVASPECT_CONTENT
    uint32_t media = 1;  // TYMED_* flags
    int32_t index = -1;
};

// QueryGetData's answers, checked in this order.
enum class QueryAnswer : uint8_t { Ok, BadAspect, BadMedium, BadIndex, BadFormat };

} // namespace editor

inline constexpr size_t kFileGroupDescriptorSize = 336;

namespace editor {

class ClipboardData {
public:
    // Takes the bytes; no name when there are none.
    ClipboardData(std::vector<uint8_t> bytes, bool hexText, bool swapNibbles,
                  const std::string& sourceFileName);
    // Copies count bytes from bytes; no bytes, and no name, when bytes is null or count <= 0.
    ClipboardData(const uint8_t* bytes, int32_t count, bool hexText, bool swapNibbles,
                  const std::string& sourceFileName);

    int32_t Count() const { return static_cast<int32_t>(bytes_.size()); }
    const std::string& VirtualFileName() const { return virtualFileName_; }

    // The four formats it renders, in the enumerator's order.
    static std::vector<platform::ClipboardFormat> Formats();
    QueryAnswer Query(const FormatRequest& request) const;
    // The size of format's block; call only for a format that Query accepts.
    size_t RenderedSize(platform::ClipboardFormat format) const;
    // Fills dest (RenderedSize bytes, zero-filled) with format's rendering; fileTime is the
    // descriptor's last-write time as a FILETIME (100 ns since 1601, UTC).
    void Render(platform::ClipboardFormat format, std::span<uint8_t> dest, uint64_t fileTime) const;

    bool EffectReported() const { return effectReported_; }
    uint32_t ReportedEffect() const { return reportedEffect_; }
    void ReportEffect(uint32_t effect);

private:
    std::vector<uint8_t> bytes_;
    std::string virtualFileName_;
    bool hexText_;
    bool swapNibbles_;
    bool effectReported_ = false;
    uint32_t reportedEffect_ = 0;
};

// "Dump of NAME.bin": NAME the file name without its directory and last extension; at most 255
// characters.
std::string VirtualFileNameFor(const std::string& fileName);

// The current UTC time as a FILETIME.
uint64_t FileTimeNow();

// A data object holding data, with one reference for the caller. Made by the backend: the COM
// TQzHDataObject on Win32, a headless data object elsewhere.
platform::DataObjectRef NewQzHDataObject(std::shared_ptr<editor::ClipboardData> data);

} // namespace editor
