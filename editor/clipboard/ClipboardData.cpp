/*
 * Renders one snapshot of bytes into four clipboard formats: the editor's own format (a header
 * then the bytes), text (raw or as hex digits), a file group descriptor naming a single virtual
 * file, and that file's contents as the raw bytes. Query checks a consumer's request, RenderedSize
 * gives the size of the block to allocate, and Render fills that zero-filled block, so for one
 * format a caller goes Query, RenderedSize, Render. The virtual file's name is fixed at
 * construction, while the descriptor's time comes from Render's caller. ReportEffect stores the
 * drop effect a target reported, for later reading.
 */
#include "editor/clipboard/ClipboardData.h"

#include <utility>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "editor/HexText.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/QzHOwnFormat.h"
#include "editor/clipboard/ReceivedData.h"
#include "platform/DataObjectReader.h"
#include "platform/LittleEndian.h"

namespace {

constexpr size_t kMaxNameLength = 255;
constexpr uint32_t kDescriptorFlags = 0x60; // FD_WRITESTIME | FD_FILESIZE
// Byte offsets into the descriptor block that Render writes: the write time, the size and the
// name, whose room is kDescriptorNameRoom bytes.
constexpr size_t kDescriptorTimeAt = 60;
constexpr size_t kDescriptorSizeAt = 68;
constexpr size_t kDescriptorNameAt = 76;
constexpr size_t kDescriptorNameRoom = 259;
// FILETIME counts 100 ns from 1601-01-01; the Unix epoch is this many seconds later.
constexpr uint64_t kUnixEpochInFileTimeSeconds = 11644473600;

} // namespace

namespace editor {

std::string VirtualFileNameFor(const std::string& fileName)
{
    // ':' counts as a separator too, so "C:log.dat" also loses its drive prefix.
    const size_t separator = fileName.find_last_of("\\/:");
    std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
    // The base name is cut to 255 before the extension is removed, so a dot past that point is not
    // seen.
    name.resize(std::min(name.size(), kMaxNameLength));
    const size_t dot = name.rfind('.');
    // Only the last extension goes: "C:\data\log.tar.gz" gives "log.tar" and so "Dump of
    // log.tar.bin"; a name without a dot is kept whole.
    if (dot != std::string::npos) name.resize(dot);
    std::string result = "Dump of " + name + ".bin";
    // The final cut can drop part or all of ".bin" when the base name is long.
    result.resize(std::min(result.size(), kMaxNameLength));
    return result;
}

uint64_t FileTimeNow()
{
    using namespace std::chrono;
    const auto sinceUnixEpoch =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Microseconds since the Unix epoch are shifted by the epoch offset in microseconds and
    // multiplied by 10 to give 100 ns units; at the Unix epoch itself the result is
    // 116444736000000000.
    return (kUnixEpochInFileTimeSeconds * 1000000 + static_cast<uint64_t>(sinceUnixEpoch)) * 10;
}

} // namespace editor

editor::ClipboardData::ClipboardData(std::vector<uint8_t> bytes, bool hexText, bool swapNibbles,
                                     const std::string& sourceFileName)
    : bytes_(std::move(bytes)), hexText_(hexText), swapNibbles_(swapNibbles)
{
    // An empty copy gets no virtual name, so its descriptor renders an empty name.
    if (!bytes_.empty()) virtualFileName_ = VirtualFileNameFor(sourceFileName);
}

editor::ClipboardData::ClipboardData(const uint8_t* bytes, int32_t count, bool hexText,
                                     bool swapNibbles, const std::string& sourceFileName)
    : ClipboardData(bytes == nullptr || count <= 0 ? std::vector<uint8_t>()
                                                   : std::vector<uint8_t>(bytes, bytes + count),
                    hexText, swapNibbles, sourceFileName)
{
}

std::vector<platform::ClipboardFormat> editor::ClipboardData::Formats()
{
    const editor::ClipboardFormats& formats = QzHClipboardFormats();
    // The list holds no file list (kCfHDrop), so the data reaches file targets as a virtual file,
    // not as a path.
    return {formats.own, kCfText, formats.fileGroupDescriptor, formats.fileContents};
}

editor::QueryAnswer editor::ClipboardData::Query(const editor::FormatRequest& request) const
{
    const editor::ClipboardFormats& formats = QzHClipboardFormats();
    // Checks run in QueryAnswer's order, so a request wrong in both aspect and format answers
    // BadAspect.
    if (request.aspect != 1) return editor::QueryAnswer::BadAspect;
    // Any media mask that contains the global-memory bit passes, whatever other bits it carries.
    if ((request.media & platform::kMediumGlobal) == 0) return editor::QueryAnswer::BadMedium;
    // Index -1 or 0 passes for every format, and any index passes for the file contents.
    if (request.index != -1 && request.index != 0 && request.format != formats.fileContents)
        return editor::QueryAnswer::BadIndex;
    const auto offered = Formats();
    return std::find(offered.begin(), offered.end(), request.format) != offered.end()
               ? editor::QueryAnswer::Ok
               : editor::QueryAnswer::BadFormat;
}

size_t editor::ClipboardData::RenderedSize(platform::ClipboardFormat format) const
{
    const editor::ClipboardFormats& formats = QzHClipboardFormats();
    if (format == formats.own) return bytes_.size() + kOwnFormatHeaderSize;
    // The +1 is the terminating zero that the zero-filled destination supplies; 3 bytes as hex
    // text need 7 bytes.
    if (format == kCfText) return (hexText_ ? 2 * bytes_.size() : TextBytes(bytes_).size()) + 1;
    if (format == formats.fileGroupDescriptor) return kFileGroupDescriptorSize;
    // The file contents, and any other format, take the raw bytes.
    return bytes_.size();
}

void editor::ClipboardData::Render(platform::ClipboardFormat format, std::span<uint8_t> dest,
                                   uint64_t fileTime) const
{
    const editor::ClipboardFormats& formats = QzHClipboardFormats();
    if (format == formats.own) {
        WriteOwnFormatHeader(dest, static_cast<uint32_t>(bytes_.size()));
        // The bytes follow the header directly, starting at kOwnFormatHeaderSize.
        std::copy(bytes_.begin(), bytes_.end(), dest.begin() + kOwnFormatHeaderSize);
    } else if (format == kCfText && hexText_) {
        BytesToHexText(bytes_.data(), Count(), reinterpret_cast<char*>(dest.data()), swapNibbles_);
    } else if (format == kCfText) {
        // Copies as many leading bytes of bytes_ as TextBytes yields, matching RenderedSize
        // without its terminator.
        std::copy_n(bytes_.begin(), TextBytes(bytes_).size(), dest.begin());
    } else if (format == formats.fileGroupDescriptor) {
        platform::StoreUint32Le(dest.data(), 1);
        platform::StoreUint32Le(dest.data() + 4, kDescriptorFlags);
        // The 64-bit time is stored as its low, then its high 32-bit word.
        platform::StoreUint32Le(dest.data() + kDescriptorTimeAt, static_cast<uint32_t>(fileTime));
        platform::StoreUint32Le(dest.data() + kDescriptorTimeAt + 4,
                                static_cast<uint32_t>(fileTime >> 32));
        // Only the word at kDescriptorSizeAt + 4 is written; the word at kDescriptorSizeAt stays
        // zero from the zero-filled dest.
        platform::StoreUint32Le(dest.data() + kDescriptorSizeAt + 4,
                                static_cast<uint32_t>(bytes_.size()));
        // A name has at most 255 characters, so it fits the room and its terminator comes from the
        // zero fill.
        std::memcpy(dest.data() + kDescriptorNameAt, virtualFileName_.data(),
                    std::min(virtualFileName_.size(), kDescriptorNameRoom));
    } else {
        std::copy(bytes_.begin(), bytes_.end(), dest.begin());
    }
}

void editor::ClipboardData::ReportEffect(uint32_t effect)
{
    // A later report replaces an earlier one.
    effectReported_ = true;
    reportedEffect_ = effect;
}
