#pragma once
// The script's text rules: blank-separated tokens; a double-quoted token may hold blanks and
// the escapes \" \\ \r \n \t \xHH. The same escapes print texts in transcripts.
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Splits a line into tokens; on a malformed line returns false with a reason in `error`.
bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error);

// The text with ", \, CR, LF, TAB escaped and every other byte outside 0x20..0x7E as \xHH.
std::string Escape(std::string_view text);

// "text" in quotes and escaped, or null (unquoted) for a null pointer.
std::string QuotedOrNull(const char* text);

} // namespace host
