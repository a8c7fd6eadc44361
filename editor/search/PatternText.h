// Search patterns from the text an action receives. Each builder throws std::invalid_argument
// with a message for the author (an English sentence) when the text gives no pattern, and never
// returns an empty pattern.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/Translation.h"
#include "editor/search/BytePattern.h"

namespace editor {

// How a message names the character c after "the character": 'c', or "with code 0x01" when it
// does not print.
std::string CharacterName(char c);

// Hex digit pairs of either case, one a byte, with blanks (spaces, tabs) allowed between bytes
// but not inside one; "??" is a byte that matches any value.
BytePattern HexPattern(std::string_view text);

// The bytes that show as the text (ANSI characters) in the character pane: position i accepts
// every byte b whose ByteToChar(translation, maskChar, b) is the text's character i, or with
// foldCase, equals it once both are folded to lower case (platform::FoldAnsiCase).
BytePattern TextPattern(std::string_view ansiText, TQzHTranslationKind translation,
                        uint8_t maskChar, bool foldCase);

// The text (ANSI characters) as UTF-16LE bytes.
BytePattern Utf16Pattern(std::string_view ansiText);

} // namespace editor
