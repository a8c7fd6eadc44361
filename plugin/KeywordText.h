#pragma once
// Keyword slots: a word from a fixed list, in any case, with blanks around it allowed.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

namespace bitra {

// The text without the blanks around it, in lower case.
inline std::string KeywordOf(const std::string& text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    std::string word(first, std::max(first, last));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// The value listed for text's keyword; std::invalid_argument with unknown's message otherwise.
template <typename Value, size_t N>
Value KeywordValue(const std::string& text, const std::pair<const char*, Value> (&words)[N],
                   const std::string& unknown)
{
    const std::string word = KeywordOf(text);
    for (const auto& [name, value] : words)
        if (word == name) return value;
    throw std::invalid_argument(unknown);
}

} // namespace bitra
