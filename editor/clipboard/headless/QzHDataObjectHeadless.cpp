// The editor's data object without a system: a headless data object offering the four formats,
// rendered when it is made.
#include "editor/clipboard/QzHClipboardData.h"
#include "platform/headless/HeadlessDataObjects.h"

platform::DataObjectRef NewQzHDataObject(std::shared_ptr<TQzHClipboardData> data)
{
    platform::headless::HeadlessDataContents contents;
    const uint64_t now = FileTimeNow();
    for (const platform::ClipboardFormat format : TQzHClipboardData::Formats()) {
        platform::headless::HeadlessOffer offer;
        offer.format = platform::OfferedFormat{format};
        offer.block.resize(data->RenderedSize(format));
        data->Render(format, offer.block, now);
        contents.offers.push_back(std::move(offer));
    }
    return platform::DataObjectRef::Adopt(platform::headless::NewDataObject(std::move(contents)));
}
