// Parses arbitrary texts as offset formats and shows offsets with every one that parses.
//
// Input: byte 0 and byte 1 give BytesPerRow and BytesPerColumn (1..256), byte 2 bit 0
// HexLowerCase, bytes 3..6 a DataSize (little endian); the rest is a list of format texts
// separated by '\n', parsed in turn into one held format as the editor's OffsetFormat setter does.
// Aborts when an offset text does not read back as offset div unit, when a failed parse changes
// the held format, or on any error other than EQzHException.

#include "editor/OffsetFormat.h"
#include "editor/QzHExceptions.h"
#include "editor/Radix.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Layout {
    int32_t bytesPerRow;
    int32_t bytesPerColumn;
    bool hexLowerCase;
    uint32_t dataSize;
};

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void CheckOffsetText(const TOffsetFormatRecord& format, uint32_t offset, const Layout& layout)
{
    const std::string text = editor::GetOffsetText(format, offset, layout.bytesPerRow,
                                                   layout.bytesPerColumn, layout.hexLowerCase);
    const std::string position = editor::GetPositionText(
        format, offset, layout.bytesPerRow, layout.bytesPerColumn, layout.hexLowerCase);
    if (format.FormatText().empty()) {
        Check(text.empty());
        Check(editor::RadixToInt(position, 16) == offset);
        return;
    }
    Check(position == text);
    const std::string& prefix = format.Prefix();
    const std::string& suffix = format.Suffix();
    Check(text.size() >= prefix.size() + suffix.size());
    Check(text.compare(0, prefix.size(), prefix) == 0 && EndsWith(text, suffix));
    const std::string digits =
        text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    Check(digits.size() >= static_cast<uint8_t>(format.MinimumDigits()));
    const uint32_t unit = format.OffsetUnit(layout.bytesPerRow, layout.bytesPerColumn);
    Check(unit >= 1 && unit <= 256);
    Check(editor::RadixToInt(digits, format.Radix()) == offset / unit);
}

void ShowOffsets(TOffsetFormatRecord& format, const Layout& layout)
{
    const auto row = static_cast<uint32_t>(layout.bytesPerRow);
    const uint32_t lastRowOffset = layout.dataSize / row * row;
    format.RecalcAutomaticMinimumDigits(lastRowOffset, layout.bytesPerRow, layout.bytesPerColumn);
    const uint32_t offsets[] = {
        0, 1, 255, 256, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, layout.dataSize, lastRowOffset};
    for (const uint32_t offset : offsets) {
        CheckOffsetText(format, offset, layout);
    }
}

void ApplyFormat(TOffsetFormatRecord& held, const std::string& text, const Layout& layout)
{
    const TOffsetFormatRecord previous = held;
    try {
        held = TOffsetFormatRecord::Parse(text);
    } catch (const EQzHException&) {
        Check(held == previous);
        return;
    }
    Check(held.FormatText() == text);
    ShowOffsets(held, layout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 7) {
        return 0;
    }
    const Layout layout{data[0] + 1, data[1] + 1, (data[2] & 1) != 0,
                        static_cast<uint32_t>(data[3]) | static_cast<uint32_t>(data[4]) << 8 |
                            static_cast<uint32_t>(data[5]) << 16 |
                            static_cast<uint32_t>(data[6]) << 24};
    TOffsetFormatRecord held = TOffsetFormatRecord::Parse(kDefaultOffsetFormat);
    std::string_view rest(reinterpret_cast<const char*>(data + 7), size - 7);
    for (;;) {
        const size_t end = rest.find('\n');
        ApplyFormat(held, std::string(rest.substr(0, end)), layout);
        if (end == std::string_view::npos) {
            return 0;
        }
        rest.remove_prefix(end + 1);
    }
}
