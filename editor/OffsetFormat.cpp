/*
 * Parses an offset format text into a TOffsetFormatRecord and turns offsets into text with it. A
 * Parser reads four sections in order from the front of the text. They are an optional unit ("R%",
 * "C%" or hex digits then '%') and optional minimum digits ("-!" or hex digits then '!'). Then
 * come a required hex radix ending in ':', and a prefix and suffix split at '|'. GetOffsetText
 * divides the offset by the unit and writes the quotient in the radix between prefix and suffix. A
 * unit that follows BytesPerRow or BytesPerColumn is resolved at each call.
 */
#include "editor/OffsetFormat.h"

#include "editor/QzHExceptions.h"
#include "editor/Radix.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The number of hex digits at the start of text.
size_t ScanHexDigits(std::string_view text)
{
    const auto end = std::find_if_not(text.begin(), text.end(), IsHexDigit);
    return static_cast<size_t>(end - text.begin());
}

// Whether the scan of text stopped at terminator (not at the end of the text).
bool ScanStopsAt(std::string_view text, size_t digitCount, char terminator)
{
    return digitCount < text.size() && text[digitCount] == terminator;
}

uint32_t HexValue(std::string_view digits)
{
    return editor::RadixToInt(digits, 16);
}

std::string HexText(uint32_t value)
{
    return editor::IntToRadix(value, 16);
}

[[noreturn]] void ThrowMissingChar(const std::string& what)
{
    throw EQzHException("Missing char in offset format: " + what);
}

char LowerCaseAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Matches the keyword in either case followed by '%': "R%" and "r%" both count, "R" alone does
// not.
bool StartsWithUnitKeyword(std::string_view text, char keyword)
{
    return text.size() >= 2 && (text[0] == keyword || text[0] == LowerCaseAscii(keyword)) &&
           text[1] == '%';
}

// The property's low 8 bits with 0 standing for 256: BytesPerRow 256 divides by 256, not by 0.
uint32_t FollowedUnit(int32_t propertyValue)
{
    const uint32_t low = static_cast<uint32_t>(propertyValue) & 0xFFu;
    return low == 0 ? 256u : low;
}

} // namespace

class TOffsetFormatRecord::Parser {
public:
    Parser(TOffsetFormatRecord& record, std::string_view text) : record_(record), rest_(text) {}

    // The sections must come in this order. Each consumes its own text from rest_, and an absent
    // optional section leaves rest_ untouched for the next one.
    void Run()
    {
        ParseUnit();
        ParseMinimumDigits();
        ParseRadix();
        ParseAffixes();
    }

private:
    void ParseUnit()
    {
        if (StartsWithUnitKeyword(rest_, 'R')) {
            record_.unitSource_ = usBytesPerRow;
            rest_.remove_prefix(2);
            return;
        }
        if (StartsWithUnitKeyword(rest_, 'C')) {
            record_.unitSource_ = usBytesPerColumn;
            rest_.remove_prefix(2);
            return;
        }
        const size_t digits = ScanHexDigits(rest_);
        // Digits not ended by '%' are no unit and stay for the later sections; "10:" falls through
        // to the radix this way.
        if (!ScanStopsAt(rest_, digits, '%')) {
            return;
        }
        // A bare "%" means a unit of 1; "10%" means 16 bytes per unit, since the number is hex.
        const auto unit = static_cast<uint8_t>(digits == 0 ? 1 : HexValue(rest_.substr(0, digits)));
        if (unit == 0) {
            throw EQzHException("Invalid bytes per unit value " + HexText(unit) +
                                "h, allowed: 01h..BytesPerRow");
        }
        record_.fixedUnit_ = unit;
        rest_.remove_prefix(digits + 1);
    }

    void ParseMinimumDigits()
    {
        // '-' is not a hex digit, so "-!" needs its own check before the scan.
        if (rest_.starts_with("-!")) {
            record_.automaticMinimumDigits_ = true;
            rest_.remove_prefix(2);
            return;
        }
        const size_t digits = ScanHexDigits(rest_);
        if (!ScanStopsAt(rest_, digits, '!')) {
            return;
        }
        // A bare "!" is consumed but leaves the record's minimum digits as they were.
        if (digits != 0) {
            record_.minimumDigits_ = static_cast<int32_t>(HexValue(rest_.substr(0, digits)));
        }
        rest_.remove_prefix(digits + 1);
    }

    void ParseRadix()
    {
        const size_t digits = ScanHexDigits(rest_);
        if (digits == 0) {
            ThrowMissingChar("number radix");
        }
        if (!ScanStopsAt(rest_, digits, ':')) {
            ThrowMissingChar(":");
        }
        // "10:" is radix 16 and "A:" is radix 10.
        const auto radix = static_cast<uint8_t>(HexValue(rest_.substr(0, digits)));
        if (radix < 2 || radix > 16) {
            throw EQzHException("Invalid radix in offset format (" + HexText(radix) +
                                "h), allowed: 02h..10h");
        }
        record_.radix_ = radix;
        rest_.remove_prefix(digits + 1);
    }

    void ParseAffixes()
    {
        // The first '|' splits the rest; any later '|' belongs to the suffix. Either side may be
        // empty.
        const size_t bar = rest_.find('|');
        if (bar == std::string_view::npos) {
            ThrowMissingChar("|");
        }
        record_.prefix_ = rest_.substr(0, bar);
        record_.suffix_ = rest_.substr(bar + 1);
    }

    TOffsetFormatRecord& record_;
    std::string_view rest_;
};

TOffsetFormatRecord TOffsetFormatRecord::Parse(const std::string& text)
{
    TOffsetFormatRecord record;
    // Empty text skips parsing and yields the default record. Its empty FormatText makes
    // GetOffsetText return nothing.
    if (!text.empty()) {
        Parser(record, text).Run();
    }
    // Reached only when parsing did not throw.
    record.formatText_ = text;
    return record;
}

void TOffsetFormatRecord::RecalcAutomaticMinimumDigits(uint32_t lastRowOffset, int32_t bytesPerRow,
                                                       int32_t bytesPerColumn)
{
    // Only a "-!" format recomputes its digits; a fixed minimum stays as parsed.
    if (!automaticMinimumDigits_) {
        return;
    }
    const uint32_t unit = OffsetUnit(bytesPerRow, bytesPerColumn);
    // A last row at offset 0x1F0 with unit 1 and radix 16 gives "1F0", so 3 digits. With a unit of
    // 16, 0x1F gives 2.
    minimumDigits_ = static_cast<int32_t>(editor::IntToRadix(lastRowOffset / unit, radix_).size());
}

uint32_t TOffsetFormatRecord::OffsetUnit(int32_t bytesPerRow, int32_t bytesPerColumn) const
{
    switch (unitSource_) {
    case usBytesPerRow:
        return FollowedUnit(bytesPerRow);
    case usBytesPerColumn:
        return FollowedUnit(bytesPerColumn);
    case usFixed:
        break;
    }
    return fixedUnit_;
}

namespace editor {

std::string GetOffsetText(const TOffsetFormatRecord& format, uint32_t offset, int32_t bytesPerRow,
                          int32_t bytesPerColumn, bool hexLowerCase)
{
    if (format.FormatText().empty()) {
        return {};
    }
    std::string digits;
    // With no minimum and offset 0, no digits are written, and the text is the prefix and suffix
    // alone.
    if (format.MinimumDigits() != 0 || offset != 0) {
        // For example, offset 0x130 with "R%" at 16 bytes per row gives 0x13, written in the radix
        // with MinimumDigits as the width.
        const uint32_t unit = format.OffsetUnit(bytesPerRow, bytesPerColumn);
        // IntToRadix writes upper case; only the lower-case view needs a conversion.
        digits = IntToRadixPadded(offset / unit, format.Radix(),
                                  static_cast<uint8_t>(format.MinimumDigits()));
        if (hexLowerCase) {
            std::transform(digits.begin(), digits.end(), digits.begin(), LowerCaseAscii);
        }
    }
    return format.Prefix() + digits + format.Suffix();
}

std::string GetPositionText(const TOffsetFormatRecord& format, uint32_t offset, int32_t bytesPerRow,
                            int32_t bytesPerColumn, bool hexLowerCase)
{
    if (format.FormatText().empty()) {
        // Without a format, positions still show as the offset in plain hex, where GetOffsetText
        // would return empty text.
        return IntToRadix(offset, 16);
    }
    return GetOffsetText(format, offset, bytesPerRow, bytesPerColumn, hexLowerCase);
}

} // namespace editor
