#include "editor/Translation.h"

#include "editor/TranslationTables.h"
#include "platform/CodePage.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 6> kLongNames = {
    "Windows", "Dos 8 Bit", "ASCII 7 Bit", "Macintosh", "EBCDIC Codepage 38", "Custom Translation",
};

constexpr std::array<std::string_view, 6> kShortNames = {"WIN", "DOS", "ASC", "MAC", "BCD", "Cust"};

constexpr TByteTable IdentityTable()
{
    TByteTable table{};
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<uint8_t>(i);
    }
    return table;
}

// The custom tables are shared by all editors. They are constant-initialised, so they hold the
// identity before any code of the library runs, and nothing writes them afterwards.
constexpr TByteTable kCustomDisplayTable = IdentityTable();
constexpr TByteTable kCustomTypingTable = IdentityTable();

constexpr uint8_t kFirstPrintable = 0x20;
constexpr uint8_t kFirstHighChar = 0x80;

bool IsControl(uint8_t c)
{
    return c < kFirstPrintable;
}

// Step 1 of ByteToChar: the kind's own mapping, before the general masking.
uint8_t TranslatedChar(TQzHTranslationKind translation, uint8_t maskChar, uint8_t b)
{
    switch (translation) {
    case tkAsIs:
        return b;
    case tkDos8:
        return platform::OemToAnsiChar(b);
    case tkASCII:
        return b >= kFirstHighChar ? maskChar : platform::OemToAnsiChar(b);
    case tkMac:
        return b < kFirstHighChar ? b : kMacToAnsiHigh[b - kFirstHighChar];
    case tkBCD: {
        const uint8_t c = kEbcdicToAnsi[b];
        return IsControl(c) ? maskChar : c;
    }
    case tkCustom: {
        const uint8_t c = kCustomDisplayTable[b];
        return IsControl(c) ? 0 : c;
    }
    }
    return maskChar;
}

// The kind's own typing mapping, before control characters are rejected.
uint8_t TypedByte(TQzHTranslationKind translation, uint8_t ch)
{
    switch (translation) {
    case tkAsIs:
        return ch;
    case tkDos8:
        return platform::AnsiToOemChar(ch);
    case tkASCII:
        return ch >= kFirstHighChar ? 0 : platform::AnsiToOemChar(ch);
    case tkMac:
        return ch < kFirstHighChar ? ch : kAnsiToMacHigh[ch - kFirstHighChar];
    case tkBCD:
        return kAnsiToEbcdic[ch];
    case tkCustom:
        return kCustomTypingTable[ch];
    }
    return 0;
}

// The table kinds judge the translated byte only; the others refuse a typed control character.
bool RefusesControlChar(TQzHTranslationKind translation)
{
    return translation != tkBCD && translation != tkCustom;
}

} // namespace

namespace editor {

std::string_view TranslationKindLongName(TQzHTranslationKind kind)
{
    return kind < kLongNames.size() ? kLongNames[kind] : std::string_view();
}

std::string_view TranslationKindShortName(TQzHTranslationKind kind)
{
    return kind < kShortNames.size() ? kShortNames[kind] : std::string_view();
}

uint8_t ByteToChar(TQzHTranslationKind translation, uint8_t maskChar, uint8_t b)
{
    const uint8_t c = TranslatedChar(translation, maskChar, b);
    return (maskChar != 0 && IsControl(c)) ? maskChar : c;
}

uint8_t CharToByte(TQzHTranslationKind translation, uint8_t ch)
{
    if (IsControl(ch) && RefusesControlChar(translation)) {
        return 0;
    }
    // Also for tkDos8: the OEM code page gives some characters (such as the section sign) a
    // control code, which typing must not store.
    const uint8_t b = TypedByte(translation, ch);
    return IsControl(b) ? 0 : b;
}

} // namespace editor
