#include "plugin/ObjectName.h"

#include <gtest/gtest.h>

namespace {

struct NamePair {
    const char* a;
    const char* b;
    bool same;
};

TEST(ObjectName, FoldsOnlyAsciiLetters)
{
    const NamePair cases[] = {
        {"Rect1", "RECT1", true},
        {"rectangle", "Rectangle", true},
        {"", "", true},
        {"Rect1", "Rect1 ", false},
        {"Rect1", "Rect2", false},
        {"Stra\xDF"
         "e",
         "STRA\xDF"
         "E",
         true},                          // the non-ASCII byte must match itself
        {"\xE4pfel", "\xC4PFEL", false}, // a-umlaut is not folded to A-umlaut
        {"a[b", "A{B", false},           // '[' and '{' differ by 0x20 but are not letters
        {"@", "`", false},
    };
    for (const NamePair& c : cases)
        EXPECT_EQ(bitra::SameObjectName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

} // namespace
