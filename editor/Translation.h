// Character translation: which display character stands for a byte in the character pane, and
// which byte typing a character stores.
//
// Characters are 8-bit codes of the display's single-byte (ANSI) code page; bytes are the data.
#pragma once

#include <cstdint>
#include <string_view>

// Stored in 8 bits; a value outside the six kinds (restored from an undo record, say) is
// tolerated: it shows every byte as MaskChar and types no byte.
enum TQzHTranslationKind : uint8_t { tkAsIs, tkDos8, tkASCII, tkMac, tkBCD, tkCustom };

namespace editor {

// The kind's long name ("Windows", "Dos 8 Bit" ...) and short name ("WIN", "DOS" ...); the empty
// text for a value outside the six kinds.
std::string_view TranslationKindLongName(TQzHTranslationKind kind);
std::string_view TranslationKindShortName(TQzHTranslationKind kind);

// The character shown for b. maskChar replaces control characters (below 0x20); maskChar 0
// switches masking off.
uint8_t ByteToChar(TQzHTranslationKind translation, uint8_t maskChar, uint8_t b);

// The byte that typing ch stores; 0 when ch has no byte. Never a byte from 0x01 to 0x1F.
uint8_t CharToByte(TQzHTranslationKind translation, uint8_t ch);

} // namespace editor
