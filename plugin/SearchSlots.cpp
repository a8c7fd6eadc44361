/*
 * Turns the slot text of the search actions into values. Keywords for kind and direction go
 * through KeywordValue with the kKinds and kDirections tables. Pattern text goes to the editor's
 * pattern builders, while replacement text is parsed here, one helper per kind. Offset text goes
 * through IntegerText, and a leading sign makes it relative to the caret.
 */
#include "plugin/SearchSlots.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "editor/search/PatternText.h"
#include "platform/CodePage.h"
#include "plugin/IntegerText.h"
#include "plugin/KeywordText.h"

namespace bitra {
namespace {

// Only space and tab count as blanks.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr std::pair<const char*, SearchKind> kKinds[] = {
    {"hex", SearchKind::Hex},
    {"text", SearchKind::Text},
    {"textnocase", SearchKind::TextNoCase},
    {"utf16", SearchKind::Utf16},
};

constexpr std::pair<const char*, FindDirection> kDirections[] = {
    {"next", FindDirection::Next},   {"previous", FindDirection::Previous},
    {"first", FindDirection::First}, {"last", FindDirection::Last},
    {"count", FindDirection::Count},
};

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

std::vector<uint8_t> HexReplacement(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsBlank(text[i])) continue;
        const int high = HexDigitValue(text[i]);
        const int low = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        if (high < 0 || low < 0)
            throw std::invalid_argument("The replacement \"" + text +
                                        "\" is not hex bytes: each byte is two hex digits, with "
                                        "blanks only between bytes.");
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
        // Skips the low digit just used.
        ++i;
    }
    return bytes;
}

// Each character maps through the editor's translation to one byte; a character that maps to 0
// raises, naming its 1-based position.
std::vector<uint8_t> TypedReplacement(const std::string& text, TQzHTranslationKind translation)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t b = editor::CharToByte(translation, static_cast<uint8_t>(text[i]));
        if (b == 0)
            throw std::invalid_argument("The character " + editor::CharacterName(text[i]) +
                                        " at position " + std::to_string(i + 1) +
                                        " of the replacement stands for no byte under the "
                                        "character set \"" +
                                        std::string(editor::TranslationKindLongName(translation)) +
                                        "\".");
        bytes.push_back(b);
    }
    return bytes;
}

// Converts the ANSI text to UTF-16 units and stores each unit low byte first: A, unit 0041, gives
// 41 00.
std::vector<uint8_t> Utf16Replacement(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (const char16_t unit : platform::Utf16FromAnsi(text)) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

} // namespace

SearchKind SearchKindText(const std::string& text)
{
    return KeywordValue(
        text, kKinds, "Unknown search kind \"" + text + "\": use hex, text, textnocase or utf16.");
}

FindDirection FindDirectionText(const std::string& text)
{
    return KeywordValue(text, kDirections,
                        "Unknown direction \"" + text +
                            "\": use next, previous, first, last or count.");
}

editor::BytePattern SearchPattern(const std::string& text, SearchKind kind,
                                  TQzHTranslationKind translation, uint8_t maskChar)
{
    // TextNoCase shares the text builder with case ignored. Utf16, and any value outside the
    // listed ones, reach Utf16Pattern after the switch.
    switch (kind) {
    case SearchKind::Hex:
        return editor::HexPattern(text);
    case SearchKind::Text:
    case SearchKind::TextNoCase:
        return editor::TextPattern(text, translation, maskChar, kind == SearchKind::TextNoCase);
    case SearchKind::Utf16:
        break;
    }
    return editor::Utf16Pattern(text);
}

std::vector<uint8_t> ReplacementBytes(const std::string& text, SearchKind kind,
                                      TQzHTranslationKind translation)
{
    // Same fall-through as SearchPattern: Utf16 and unlisted values end in Utf16Replacement.
    switch (kind) {
    case SearchKind::Hex:
        return HexReplacement(text);
    case SearchKind::Text:
    case SearchKind::TextNoCase:
        return TypedReplacement(text, translation);
    case SearchKind::Utf16:
        break;
    }
    return Utf16Replacement(text);
}

int32_t OffsetText(const std::string& text, int32_t caret)
{
    // Leading blanks are skipped only to look for a sign; without one, the whole text, blanks
    // included, goes to IntegerText. With a sign, -5 is five bytes before the caret, never offset
    // -5.
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    if (first == text.end() || (*first != '+' && *first != '-')) return IntegerText(text);
    const int64_t distance = IntegerText(std::string(first + 1, text.end()));
    // The sum is held in 64 bits so it cannot overflow before clamping. Caret 2147483600 with +100
    // gives 2147483700, clamped to 2147483647; caret 100 with -30 gives 70.
    const int64_t offset = caret + (*first == '+' ? distance : -distance);
    return static_cast<int32_t>(std::clamp<int64_t>(offset, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace bitra
