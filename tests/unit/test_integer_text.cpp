/*
 * Checks bitra::TryIntegerText, which returns false on bad text, and bitra::IntegerText, which
 * raises EConvertError quoting the text. Accepted forms allow leading spaces, a sign, and hex
 * after $, x, X or 0x, with any sign before the prefix. Hex of up to 32 significant bits wraps
 * into int32_t, so $FFFFFFFF is -1, while decimal beyond the int32_t range, trailing spaces, a
 * leading tab and empty digits are all rejected.
 */
#include "plugin/IntegerText.h"

#include <gtest/gtest.h>

namespace {

struct Accepted {
    const char* text;
    int32_t value;
};

TEST(IntegerText, AcceptsEveryForm)
{
    const Accepted cases[] = {
        {"0", 0},
        {"42", 42},
        {"  42", 42},
        {"+7", 7},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$10", -16},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$000000001", 1},
        {"007", 7},
    };
    for (const Accepted& c : cases) {
        // 12345 matches no case, so a call that returns true without writing value fails.
        int32_t value = 12345;
        EXPECT_TRUE(bitra::TryIntegerText(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(bitra::IntegerText(c.text), c.value) << c.text;
    }
}

TEST(IntegerText, RejectsWhatBreaksTheRules)
{
    const char* cases[] = {
        "",     " ",          "+",           "-",
        "$",    "0x",         "12 ",         "1a",
        "abc",  "2147483648", "-2147483649", "$100000000",
        "--1",  "+-1",        "1.5",         "$G",
        "0x1G", "\t5",        "x",           "99999999999999999999",
    };
    for (const char* text : cases) {
        int32_t value = 0;
        EXPECT_FALSE(bitra::TryIntegerText(text, value)) << '"' << text << '"';
    }
}

TEST(IntegerText, ErrorMessageQuotesTheTextUnchanged)
{
    try {
        bitra::IntegerText(" 12abc");
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "' 12abc' is not a valid integer value");
    }
}

} // namespace
