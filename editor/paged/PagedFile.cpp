// editor::PagedFile: holding the file, and its reads through the page cache.
#include "editor/paged/PagedFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "editor/FileStream.h"
#include "editor/QzHExceptions.h"

namespace editor {
namespace {

[[noreturn]] void RaiseOpenError(const std::string& name)
{
    throw EFOpenError(
        FormatMessageText("Cannot open %s.\r\n(%s.)", {name, platform::LastSystemErrorText()}));
}

} // namespace

PagedFile::PagedFile(platform::File file, std::string name, int32_t size)
    : file_(std::move(file)), name_(std::move(name)), size_(size)
{
}

platform::File PagedFile::Hold(const std::string& name, int32_t& size)
{
    platform::File file = platform::File::OpenForReadDenyWrite(name);
    // Failing to open and a negative size raise the same error, with the system's last error text.
    if (!file.IsOpen()) RaiseOpenError(name);
    const int64_t bytes = file.Size();
    if (bytes < 0) RaiseOpenError(name);
    // Sizes and offsets are int32_t throughout, so a larger file is refused.
    if (bytes > std::numeric_limits<int32_t>::max()) throw EQzHException(FileTooLargeMessage(name));
    size = static_cast<int32_t>(bytes);
    return file;
}

std::shared_ptr<PagedFile> PagedFile::Open(const std::string& name)
{
    int32_t size = 0;
    platform::File file = Hold(name, size);
    return std::shared_ptr<PagedFile>(new PagedFile(std::move(file), name, size));
}

void PagedFile::Release()
{
    file_.Close();
    // The file may change while it is not held: no page of it may outlive the hold.
    for (Page& page : pages_) page.index = -1;
}

void PagedFile::Reacquire()
{
    int32_t size = 0;
    platform::File file = Hold(name_, size);
    // On a size mismatch the new handle is not kept, so after Release reads still fail as not held
    // open.
    if (size != size_) {
        throw EFOpenError(FormatMessageText("Cannot open %s.\r\n(%s.)",
                                            {name_, "It changed while it was not held"}));
    }
    file_ = std::move(file);
}

void PagedFile::ReadFromFile(uint8_t* dest, int64_t offset, int32_t count) const
{
    // A file that is not open, a failed seek and a short read all raise; only the reason text
    // differs.
    if (!file_.IsOpen() || !file_.Seek(offset) || file_.Read(dest, count) != count) {
        const std::string reason =
            file_.IsOpen() ? platform::LastSystemErrorText() : "It is not held open";
        throw EStreamError(FormatMessageText("Cannot read %s. (%s.)", {name_, reason}));
    }
}

const PagedFile::Page& PagedFile::PageAt(int64_t index) const
{
    // The clock ticks on every lookup, hit or miss, so lastUse orders the pages by how recently
    // they were used.
    ++useClock_;
    auto found = std::find_if(pages_.begin(), pages_.end(),
                              [index](const Page& page) { return page.index == index; });
    if (found == pages_.end()) {
        // On a miss the least recently used slot is reused; unused slots keep lastUse 0 and are
        // taken first.
        found = std::min_element(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
            return a.lastUse < b.lastUse;
        });
        // Each slot allocates its buffer once, on first use, and keeps it.
        if (!found->bytes) found->bytes = std::make_unique_for_overwrite<uint8_t[]>(kPageSize);
        found->index = -1; // a failed read leaves no page behind
        const int64_t start = index * kPageSize;
        // The last page may be short: with 100000 bytes, page 1 starts at 65536 and reads 34464
        // bytes.
        const auto length = static_cast<int32_t>(std::min<int64_t>(kPageSize, size_ - start));
        ReadFromFile(found->bytes.get(), start, length);
        found->index = index;
    }
    found->lastUse = useClock_;
    return *found;
}

void PagedFile::Read(uint8_t* dest, int64_t offset, int32_t count) const
{
    // A read of several pages gains nothing from the cache and would flush it.
    if (count >= 2 * kPageSize) {
        ReadFromFile(dest, offset, count);
        return;
    }
    while (count > 0) {
        const Page& page = PageAt(offset / kPageSize);
        // Example: offset 70000 is page 1 at 4464 within it, so at most 61072 bytes come from that
        // page.
        const auto within = static_cast<int32_t>(offset % kPageSize);
        const int32_t part = std::min(count, kPageSize - within);
        std::memcpy(dest, page.bytes.get() + within, static_cast<size_t>(part));
        dest += part;
        offset += part;
        count -= part;
    }
}

} // namespace editor
