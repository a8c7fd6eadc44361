// Colour text on arbitrary texts: the reader accepts exactly the colour names (in any a-z case)
// and integer text, with their values; its raising form agrees with it; whatever the writer makes
// of a colour, the reader reads back to that colour.
#include "plugin/ColorText.h"
#include "plugin/IntegerText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string UpperAsciiLetters(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The name the text spells in any a-z case, or null.
const bitra::ColorName* NameSpelled(const std::string& text)
{
    const std::string upper = UpperAsciiLetters(text);
    for (const bitra::ColorName& entry : bitra::kColorNames)
        if (UpperAsciiLetters(entry.name) == upper) return &entry;
    return nullptr;
}

void Check(bool holds)
{
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Texts come from the host NUL-terminated: none holds a NUL.
    const char* chars = reinterpret_cast<const char*>(data);
    const std::string text(chars, std::find(chars, chars + size, '\0'));
    uint32_t color = 0;
    const bool ok = bitra::TryColorText(text, color);
    const bitra::ColorName* named = NameSpelled(text);
    int32_t integer = 0;
    const bool isInteger = bitra::TryIntegerText(text, integer);
    Check(ok == (named != nullptr || isInteger));
    if (named != nullptr) {
        Check(color == named->value);
        Check(bitra::ColorToText(color) == named->name);
    } else if (isInteger) {
        Check(color == static_cast<uint32_t>(integer));
    }
    try {
        const uint32_t raised = bitra::ColorText(text);
        Check(ok && raised == color);
    } catch (const EConvertError& error) {
        Check(!ok && error.what() == "'" + text + "' is not a valid integer value");
    }
    if (ok) Check(bitra::ColorText(bitra::ColorToText(color)) == color);
    // The writer for the input's first four bytes as a colour.
    if (size >= 4) {
        uint32_t value = 0;
        std::memcpy(&value, data, 4);
        const std::string written = bitra::ColorToText(value);
        Check(bitra::ColorText(written) == value);
        Check(written[0] != '$' || written.size() == 9);
    }
    return 0;
}
