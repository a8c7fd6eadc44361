// The clipboard without a system: a recording clipboard in this process (HeadlessClipboard.h).
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/Clipboard.h"
#include "platform/headless/HeadlessClipboard.h"

namespace platform {

namespace {

// The one clipboard of the process; every function here and the headless accessors share it.
headless::ClipboardState clipboard;

// The system numbers registered formats from 0xC000 up.
constexpr ClipboardFormat kFirstRegisteredFormat = 0xC000;

struct RegisteredFormats {
    // Keyed by the name in lower case, as the system compares names.
    std::map<std::string, ClipboardFormat> byKey;
    std::map<ClipboardFormat, std::string> names;
};

RegisteredFormats& Formats()
{
    // A function-local static, so ResetClipboard leaves the registered formats and their numbers
    // in place.
    static RegisteredFormats formats;
    return formats;
}

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void ReleaseDataObject(DataObject*)
{
    // referencesOut counts references handed out by ClipboardContents and not yet released.
    --clipboard.referencesOut;
}

void PutOnClipboard(DataObject* data)
{
    if (data == nullptr) {
        throw OleError(kOleInvalidArgument, OleErrorCodeText(kOleInvalidArgument));
    }
    clipboard.owner = data;
    // The putter both owns the clipboard and offers its data.
    clipboard.offered = data;
}

void ClearClipboard()
{
    clipboard.owner = nullptr;
    clipboard.offered = nullptr;
}

void FlushClipboard()
{
    // Flushing drops ownership but leaves the data offered; flushes counts only flushes that found
    // an owner.
    if (clipboard.owner != nullptr) {
        clipboard.owner = nullptr;
        ++clipboard.flushes;
    }
}

bool IsOnClipboard(DataObject* data)
{
    return data != nullptr && data == clipboard.owner;
}

DataObjectRef ClipboardContents()
{
    ++clipboard.contentsReads;
    if (clipboard.offered == nullptr) {
        return DataObjectRef();
    }
    // Each returned reference adds one to referencesOut, and ReleaseDataObject takes one away.
    ++clipboard.referencesOut;
    return DataObjectRef::Adopt(clipboard.offered);
}

ClipboardFormat RegisteredClipboardFormat(const std::string& name)
{
    if (name.empty()) {
        throw OleError(kOleInvalidArgument, OleErrorCodeText(kOleInvalidArgument));
    }
    RegisteredFormats& formats = Formats();
    // Names are keyed in lower case, so "MyFormat" and "myformat" get the same number. Each new
    // name takes the next number: the first is 0xC000 and the second 0xC001.
    const auto [entry, added] = formats.byKey.try_emplace(
        LowerCase(name),
        kFirstRegisteredFormat + static_cast<ClipboardFormat>(formats.byKey.size()));
    if (added) {
        // The name is kept as first spelled, so ClipboardFormatName returns that spelling.
        formats.names.emplace(entry->second, name);
    }
    return entry->second;
}

std::string ClipboardFormatName(ClipboardFormat format)
{
    const auto& names = Formats().names;
    const auto found = names.find(format);
    // An unregistered format gives an empty name.
    return found == names.end() ? std::string() : found->second;
}

namespace headless {

ClipboardState& Clipboard()
{
    return clipboard;
}

void ResetClipboard()
{
    clipboard = ClipboardState{};
}

void ReplaceClipboardFromOutside(DataObject* data)
{
    // The data is offered without an owner, so IsOnClipboard is false for every object until the
    // next PutOnClipboard.
    clipboard.owner = nullptr;
    clipboard.offered = data;
}

} // namespace headless

} // namespace platform
