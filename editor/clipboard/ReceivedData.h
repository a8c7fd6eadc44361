// Received data turned into bytes: each format's rule for a medium that arrived from outside, and
// the hex text reading of pasted text. The medium is outside input: a damaged one gives no bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/DataObjectReader.h"

namespace editor {

// The bytes a medium gives: a view into the medium (valid while it is held) or bytes of their own.
class ReceivedBytes {
public:
    ReceivedBytes() = default;
    static ReceivedBytes View(std::span<const uint8_t> bytes);
    static ReceivedBytes Own(std::vector<uint8_t> bytes);

    std::span<const uint8_t> Bytes() const { return owned_.empty() ? view_ : owned_; }
    bool Empty() const { return Bytes().empty(); }

private:
    std::vector<uint8_t> owned_;
    std::span<const uint8_t> view_;
};

// The bytes of medium read as format (not a file list, whose names the insertion reads).
editor::ReceivedBytes ConvertReceivedMedium(platform::ClipboardFormat format,
                                            const platform::ReceivedMedium& medium);

// The bytes of text up to its first zero byte.
std::span<const uint8_t> TextBytes(std::span<const uint8_t> block);

// The UTF-16 units up to the first zero unit, two bytes each; an odd last byte is dropped.
std::span<const uint8_t> UnicodeTextBytes(std::span<const uint8_t> block);

// The bytes that hex text spells (HexTextToBytes).
std::vector<uint8_t> HexTextBytes(std::span<const uint8_t> text, bool swapNibbles);

} // namespace editor
