// The offset format: the parsed OffsetFormat text, and the text it gives an offset.
//
// Format text: [unit%][minimum!]radix:prefix|suffix, every number hexadecimal.
//   unit    "R%" follows BytesPerRow, "C%" follows BytesPerColumn, "n%" divides by n's low 8 bits,
//           which must not be 0; absent or "%" alone: 1.
//   minimum "-!" automatic (the editor sets the digit count of its last row's offset), "n!" pads
//           to n digits, absent or "!" alone: 1.
//   radix   2..16, written "2".."10" (only n's low 8 bits count), followed by ":".
//   prefix and suffix: the text before and after the first "|".
// The empty text is a valid format that shows no offset text.
#pragma once

#include <cstdint>
#include <string>

inline constexpr const char* kDefaultOffsetFormat = "-!10:0x|";

enum TOffsetUnitSource : uint8_t { usFixed, usBytesPerRow, usBytesPerColumn };

// A value type: Parse either returns a complete record or throws, so a holder that assigns the
// result keeps its previous format in force when parsing fails.
class TOffsetFormatRecord {
public:
    // The empty format.
    TOffsetFormatRecord() = default;

    // Throws EQzHException with the format's error text when text is not a valid format.
    static TOffsetFormatRecord Parse(const std::string& text);

    const std::string& FormatText() const { return formatText_; }
    const std::string& Prefix() const { return prefix_; }
    const std::string& Suffix() const { return suffix_; }
    uint8_t Radix() const { return radix_; }
    TOffsetUnitSource UnitSource() const { return unitSource_; }
    bool AutomaticMinimumDigits() const { return automaticMinimumDigits_; }

    // All 32 bits as written; only the low 8 bits pad the digits.
    int32_t MinimumDigits() const { return minimumDigits_; }

    // With automatic minimum digits: the digit count of lastRowOffset in this format, so every
    // offset up to the last row's is padded to the same width. Otherwise nothing.
    void RecalcAutomaticMinimumDigits(uint32_t lastRowOffset, int32_t bytesPerRow,
                                      int32_t bytesPerColumn);

    // The divisor of offsets, 1..256. A followed BytesPerRow or BytesPerColumn counts by its low
    // 8 bits with 0 standing for 256, so the unit is never 0 (both properties are 1..256).
    uint32_t OffsetUnit(int32_t bytesPerRow, int32_t bytesPerColumn) const;

    bool operator==(const TOffsetFormatRecord&) const = default;

private:
    // Reads a format's text into a record (OffsetFormat.cpp).
    class Parser;

    std::string formatText_;
    std::string prefix_;
    std::string suffix_;
    int32_t minimumDigits_ = 1;
    bool automaticMinimumDigits_ = false;
    TOffsetUnitSource unitSource_ = usFixed;
    uint8_t fixedUnit_ = 1;
    uint8_t radix_ = 16;
};

namespace editor {

// The gutter text of offset: empty for the empty format; otherwise prefix + digits + suffix, where
// the digits are offset div unit in the format's radix (lower case when hexLowerCase), and are
// left out for offset 0 when the minimum digit count is 0.
std::string GetOffsetText(const TOffsetFormatRecord& format, uint32_t offset, int32_t bytesPerRow,
                          int32_t bytesPerColumn, bool hexLowerCase);

// GetOffsetText, or for the empty format the offset in upper-case hexadecimal without padding.
std::string GetPositionText(const TOffsetFormatRecord& format, uint32_t offset, int32_t bytesPerRow,
                            int32_t bytesPerColumn, bool hexLowerCase);

} // namespace editor
