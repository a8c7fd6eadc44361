#include "editor/search/PatternText.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/CodePage.h"

namespace editor {
namespace {

[[noreturn]] void Reject(const std::string& message)
{
    throw std::invalid_argument(message);
}

std::vector<ByteSet> NonEmpty(std::vector<ByteSet> positions)
{
    // Rejected here so that empty or all-blank text gets this message rather than the
    // constructor's.
    if (positions.empty()) Reject("The search pattern is empty.");
    return positions;
}

// "at position 3 of the search pattern", counted from 1.
std::string PositionOf(size_t index)
{
    return "at position " + std::to_string(index + 1) + " of the search pattern";
}

// "'G' at position 3 of the search pattern".
std::string CharacterAt(std::string_view text, size_t index)
{
    return CharacterName(text[index]) + " " + PositionOf(index);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The value of a hex digit; -1 for any other character.
int32_t DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void RequireHexCharacter(std::string_view text, size_t index)
{
    const char c = text[index];
    // Blanks pass: when index + 1 is a blank, HexByte has already rejected it with its own
    // message.
    if (DigitValue(c) >= 0 || c == '?' || IsBlank(c)) return;
    Reject("The character " + CharacterAt(text, index) + " is neither a hex digit, ? nor a blank.");
}

// The byte written by the two characters at index, which is no blank.
ByteSet HexByte(std::string_view text, size_t index)
{
    RequireHexCharacter(text, index);
    const char high = text[index];
    // A lone character before a blank or the end of the text, e.g. the "1" in "1 23".
    if (index + 1 == text.size() || IsBlank(text[index + 1])) {
        if (high == '?') {
            Reject("The ? " + PositionOf(index) +
                   " has no second ?: a byte that matches any value is written ??.");
        }
        Reject("The hex digit " + CharacterAt(text, index) +
               " has no second digit: each byte is two hex digits, with no blank inside.");
    }
    RequireHexCharacter(text, index + 1);
    const char low = text[index + 1];
    // Exactly one of the pair is ?, as in "?A" or "A?". A position here either accepts one value
    // or all 256.
    if ((high == '?') != (low == '?')) {
        const size_t wildcard = high == '?' ? index : index + 1;
        const char digit = high == '?' ? low : high;
        Reject("The ? " + PositionOf(wildcard) + " is paired with the digit " +
               CharacterName(digit) + ": a byte that matches any value is written ??.");
    }
    if (high == '?') return AnyByte();
    // For example, "4f" gives 4 * 16 + 15 = 79.
    return SingleByte(static_cast<uint8_t>(DigitValue(high) * 16 + DigitValue(low)));
}

// For each character, the bytes that show as it.
class DisplayedBytes {
public:
    DisplayedBytes(TQzHTranslationKind translation, uint8_t maskChar, bool foldCase)
        : foldCase_(foldCase)
    {
        // Records the character each of the 256 bytes displays as, so that ShowingAs is one pass
        // over this table.
        for (uint32_t b = 0; b < shown_.size(); ++b) {
            shown_[b] = Key(ByteToChar(translation, maskChar, static_cast<uint8_t>(b)));
        }
    }

    ByteSet ShowingAs(char c) const
    {
        // The search character is folded like the table, so with foldCase 'a' and 'A' select the
        // same bytes. The set is empty when no byte shows as c.
        const uint8_t key = Key(static_cast<uint8_t>(c));
        ByteSet bytes;
        for (uint32_t b = 0; b < shown_.size(); ++b) {
            if (shown_[b] == key) bytes.set(b);
        }
        return bytes;
    }

private:
    uint8_t Key(uint8_t ch) const { return foldCase_ ? platform::FoldAnsiCase(ch) : ch; }

    bool foldCase_;
    std::array<uint8_t, 256> shown_{}; // the character each byte shows, folded with foldCase_
};

std::string CharacterSetName(TQzHTranslationKind translation)
{
    const std::string_view name = TranslationKindLongName(translation);
    return name.empty() ? "this character set" : "the character set \"" + std::string(name) + "\"";
}

} // namespace

std::string CharacterName(char c)
{
    const auto code = static_cast<uint8_t>(c);
    // Every code from 0x20 up, except 0x7F, is shown quoted; control codes are shown in hex
    // instead, e.g. a tab gives "with code 0x09".
    if (code >= 0x20 && code != 0x7F) return std::string{'\'', c, '\''};
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("with code 0x") + kDigits[code >> 4] + kDigits[code & 0x0F];
}

BytePattern HexPattern(std::string_view text)
{
    std::vector<ByteSet> positions;
    // Blanks only separate bytes, so "4F 3A" and "4F3A" both give two positions.
    for (size_t index = 0; index < text.size();) {
        if (IsBlank(text[index])) {
            ++index;
            continue;
        }
        positions.push_back(HexByte(text, index));
        index += 2;
    }
    return BytePattern(NonEmpty(std::move(positions)));
}

BytePattern TextPattern(std::string_view ansiText, TQzHTranslationKind translation,
                        uint8_t maskChar, bool foldCase)
{
    const DisplayedBytes displayed(translation, maskChar, foldCase);
    std::vector<ByteSet> positions;
    positions.reserve(ansiText.size());
    for (size_t index = 0; index < ansiText.size(); ++index) {
        positions.push_back(displayed.ShowingAs(ansiText[index]));
        // Checked per character so that the message can name the one that no byte displays as.
        if (positions.back().none()) {
            Reject("The character " + CharacterAt(ansiText, index) +
                   " cannot be found: no byte shows as it under " + CharacterSetName(translation) +
                   ".");
        }
    }
    return BytePattern(NonEmpty(std::move(positions)));
}

BytePattern Utf16Pattern(std::string_view ansiText)
{
    std::vector<ByteSet> positions;
    // Each UTF-16 unit gives two exact positions, low byte first: a unit 0x0041 gives 41 then 00.
    for (const char16_t unit : platform::Utf16FromAnsi(ansiText)) {
        positions.push_back(SingleByte(static_cast<uint8_t>(unit & 0xFF)));
        positions.push_back(SingleByte(static_cast<uint8_t>(unit >> 8)));
    }
    return BytePattern(NonEmpty(std::move(positions)));
}

} // namespace editor
