/*
 * Splits a script line into tokens, and turns texts back into the escaped form used in
 * transcripts. Tokenize skips blanks and reads a bare token up to the next blank. A token that
 * starts with a double quote goes to ReadQuoted, which decodes escapes up to the closing quote.
 * Escape is the reverse for printing: each escape it writes is one ReadQuoted accepts, so its
 * output put inside quotes reads back as the same bytes.
 */
#include "host/ScriptText.h"

#include <cstdio>

namespace host {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted token starting after its opening quote; pos ends after the closing quote.
bool ReadQuoted(std::string_view line, size_t& pos, std::string& token, std::string& error)
{
    while (pos < line.size()) {
        // pos moves past each character as it is read, so after a closing quote it already points
        // at the next character.
        const char c = line[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            token += c;
            continue;
        }
        // A backslash as the line's last character leaves the loop and ends in the
        // unterminated-quote error.
        if (pos >= line.size()) break;
        const char e = line[pos++];
        switch (e) {
        case '"':
            token += '"';
            break;
        case '\\':
            token += '\\';
            break;
        case 'r':
            token += '\r';
            break;
        case 'n':
            token += '\n';
            break;
        case 't':
            token += '\t';
            break;
        case 'x': {
            // Both digits are bounds-checked before they are read, so "\x4" at the end of a line
            // fails without reading past it. For example, \x7e gives 7*16+14 = 126.
            const int high = pos < line.size() ? HexValue(line[pos]) : -1;
            const int low = pos + 1 < line.size() ? HexValue(line[pos + 1]) : -1;
            if (high < 0 || low < 0) {
                error = "\\x needs two hex digits";
                return false;
            }
            token += static_cast<char>(high * 16 + low);
            pos += 2;
            break;
        }
        default:
            error = std::string("unknown escape \\") + e;
            return false;
        }
    }
    error = "unterminated quoted text";
    return false;
}

} // namespace

bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error)
{
    tokens.clear();
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        // An empty line, or one of blanks only, succeeds with no tokens.
        if (pos >= line.size()) return true;
        std::string token;
        if (line[pos] == '"') {
            ++pos;
            if (!ReadQuoted(line, pos, token, error)) return false;
            // For example, "a"b is rejected, while "a" b gives the two tokens a and b.
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "text follows a closing quote";
                return false;
            }
        } else {
            while (pos < line.size() && !IsBlank(line[pos])) token += line[pos++];
        }
        tokens.push_back(std::move(token));
    }
}

std::string Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Bytes outside the printable range get the hex form: 0x7F becomes \x7F and 0xE9
            // becomes \xE9, always with upper-case digits.
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
                char hex[8];
                // The buffer holds the four characters of \xHH and the terminator.
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string QuotedOrNull(const char* text)
{
    // Only non-null text gets quotes, so an empty string prints as "" and a null pointer as the
    // bare word null.
    return text == nullptr ? std::string("null") : "\"" + Escape(text) + "\"";
}

} // namespace host
