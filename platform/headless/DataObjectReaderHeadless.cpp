// Reading headless data objects: their offers as a test described them.
#include <algorithm>
#include <memory>

#include "platform/DataObjectReader.h"
#include "platform/FileList.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDataObjects.h"

namespace platform {

namespace {

// Owns the contents of every data object made so far. The address of each contents doubles as that
// object's DataObject handle. It is a function-local static, so it is built on first use.
std::vector<std::unique_ptr<headless::HeadlessDataContents>>& Objects()
{
    static std::vector<std::unique_ptr<headless::HeadlessDataContents>> objects;
    return objects;
}

} // namespace

// Formats come back in the order the test listed its offers. A handle that ContentsOf does not
// know gives an empty list.
std::vector<OfferedFormat> OfferedFormats(DataObject* data)
{
    std::vector<OfferedFormat> offered;
    if (const headless::HeadlessDataContents* contents = headless::ContentsOf(data)) {
        for (const headless::HeadlessOffer& offer : contents->offers) {
            offered.push_back(offer.format);
        }
    }
    return offered;
}

bool ReadOfferedFormat(DataObject* data, const OfferedFormat& format,
                       const std::function<void(const ReceivedMedium&)>& use)
{
    const headless::HeadlessDataContents* contents = headless::ContentsOf(data);
    if (contents == nullptr) return false;
    // The first offer with an equal format answers; any later offer with the same format is never
    // read.
    const auto offer = std::find_if(
        contents->offers.begin(), contents->offers.end(),
        [&](const headless::HeadlessOffer& candidate) { return candidate.format == format; });
    // On any failure the function returns false without calling use.
    if (offer == contents->offers.end() || offer->readFails) return false;
    // Offers with render produce a fresh block at each read, so two reads can differ.
    const std::vector<uint8_t> block = headless::OfferedBlock(*offer);
    std::vector<std::string> fileNames;
    // File names are parsed only for the file-list format; other formats pass an empty list.
    if (format.format == kFileListFormat) fileNames = FileListAnsiNames(block);
    use(ReceivedMedium{block, offer->objectBytes, std::move(fileNames)});
    return true;
}

namespace headless {

DataObject* NewDataObject(HeadlessDataContents contents)
{
    Objects().push_back(std::make_unique<HeadlessDataContents>(std::move(contents)));
    ++Clipboard().referencesOut;
    // The handle is only the contents' address under another type; ContentsOf maps it back by
    // comparing addresses.
    return reinterpret_cast<DataObject*>(Objects().back().get());
}

std::vector<uint8_t> OfferedBlock(const HeadlessOffer& offer)
{
    return offer.render ? offer.render() : offer.block;
}

HeadlessDataContents* ContentsOf(DataObject* data)
{
    // This is a linear search by address, so a handle not made by NewDataObject yields null rather
    // than a wrong cast.
    for (const auto& object : Objects()) {
        if (reinterpret_cast<DataObject*>(object.get()) == data) return object.get();
    }
    return nullptr;
}

void ResetDataObjects()
{
    Objects().clear();
}

} // namespace headless

} // namespace platform
