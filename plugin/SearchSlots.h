#pragma once
// The slots of the search and selection actions as text: the search kind and direction, the
// pattern and its replacement as bytes, and offsets, absolute or relative to the caret. Each
// raises std::invalid_argument (or EConvertError for a number) with a message for the author.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/Translation.h"
#include "editor/search/BytePattern.h"

namespace bitra {

// How a pattern's text gives bytes: hex digits (with ?? for any byte), the characters as the
// character pane shows them (with or without case), or UTF-16LE text.
enum class SearchKind : uint8_t { Hex, Text, TextNoCase, Utf16 };
enum class FindDirection : uint8_t { Next, Previous, First, Last, Count };

// "hex", "text", "textnocase", "utf16", in any case, blanks around allowed.
SearchKind SearchKindText(const std::string& text);
// "next", "previous", "first", "last", "count", in any case, blanks around allowed.
FindDirection FindDirectionText(const std::string& text);

// The pattern that text gives under kind; the text kinds read the characters as the editor with
// translation and maskChar shows them.
editor::BytePattern SearchPattern(const std::string& text, SearchKind kind,
                                  TQzHTranslationKind translation, uint8_t maskChar);

// The bytes a replacement's text gives under kind, as typing them would store them (no
// wildcards); an empty or blank text gives no bytes.
std::vector<uint8_t> ReplacementBytes(const std::string& text, SearchKind kind,
                                      TQzHTranslationKind translation);

// An offset slot: integer text, or "+n" / "-n" for n bytes after or before caret. The result may
// lie outside the data; a sum outside 32 bits is clamped to it.
int32_t OffsetText(const std::string& text, int32_t caret);

} // namespace bitra
