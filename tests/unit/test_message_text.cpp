/*
 * Tests FormatMessageText, which replaces each %s in a pattern with the next argument, and the
 * exception types that carry a message.
 */
#include "editor/QzHExceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatMessageText, FillsPlaceholdersInOrderAndInsertsArgumentsVerbatim)
{
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        std::string expected;
    } cases[] = {
        {"Cannot open %s.\r\n(%s.)",
         {"C:\\a.bin", "File not found"},
         "Cannot open C:\\a.bin.\r\n(File not found.)"},
        // Outside text is never read as a pattern.
        {"Cannot save readonly file %s.",
         {"100%s %d %n.bin"},
         "Cannot save readonly file 100%s %d %n.bin."},
        {"%s%s", {"%s", "x"}, "%sx"},
        {"no placeholder", {"unused"}, "no placeholder"},
        {"one %s, two %s", {"1"}, "one 1, two %s"},
        {"", {}, ""},
    };
    // Arguments go in verbatim and are never rescanned, so a %s inside one stays literal; surplus
    // arguments are dropped, and a %s with no argument left stays as written.
    for (const auto& c : cases) {
        EXPECT_EQ(editor::FormatMessageText(c.pattern, c.arguments), c.expected) << c.pattern;
    }
}

TEST(EQzHException, CarriesItsMessageExactly)
{
    const std::string message = "Operation Cancelled";
    // what() must return the message exactly as it was given to the constructor.
    EXPECT_EQ(std::string(EQzHException(message).what()), message);
    EXPECT_EQ(std::string(EFOpenError("Cannot save readonly file x.").what()),
              "Cannot save readonly file x.");
}

} // namespace
