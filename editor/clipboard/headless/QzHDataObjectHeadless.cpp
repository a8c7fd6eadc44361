// The editor's data object without a system: a headless data object offering the four formats,
// each rendered when it is read, as the Win32 object's GetData does.
#include "editor/clipboard/ClipboardData.h"
#include "platform/headless/HeadlessDataObjects.h"

platform::DataObjectRef editor::NewQzHDataObject(std::shared_ptr<editor::ClipboardData> data)
{
    platform::headless::HeadlessDataContents contents;
    for (const platform::ClipboardFormat format : editor::ClipboardData::Formats()) {
        platform::headless::HeadlessOffer offer;
        offer.format = platform::OfferedFormat{format};
        offer.render = [data, format] {
            std::vector<uint8_t> block(data->RenderedSize(format));
            data->Render(format, block, FileTimeNow());
            return block;
        };
        contents.offers.push_back(std::move(offer));
    }
    return platform::DataObjectRef::Adopt(platform::headless::NewDataObject(std::move(contents)));
}
