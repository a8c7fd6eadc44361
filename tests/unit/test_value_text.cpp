// Numbers read from bytes as BitraReadValue gives them, and the type and byte-order words.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/ValueText.h"

namespace {

using bitra::ValueType;

// Each case pairs raw bytes with a type and a byte order; the same bytes 01 80 read as Int16 give
// -32767 little-endian and 384 big-endian, so the order flag is checked and not only the width.
TEST(ValueText, EachTypeInEachByteOrder)
{
    struct Case {
        std::vector<uint8_t> bytes;
        ValueType type;
        bool bigEndian;
        const char* text;
    };
    // The float and double cases cover special values: both NaN sign patterns print as nan,
    // infinities keep their sign, negative zero prints as -0, and a single low bit prints in the
    // short form 1e-45.
    const Case cases[] = {
        {{0xFF}, ValueType::Int8, false, "-1"},
        {{0xFF}, ValueType::UInt8, true, "255"},
        {{0x01, 0x80}, ValueType::Int16, false, "-32767"},
        {{0x01, 0x80}, ValueType::Int16, true, "384"},
        {{0xFF, 0xFF}, ValueType::UInt16, false, "65535"},
        {{0x78, 0x56, 0x34, 0x12}, ValueType::Int32, false, "305419896"},
        {{0x00, 0x00, 0x00, 0x80}, ValueType::Int32, false, "-2147483648"},
        {{0x80, 0x00, 0x00, 0x00}, ValueType::UInt32, true, "2147483648"},
        {{0, 0, 0, 0, 0, 0, 0, 0x80}, ValueType::Int64, false, "-9223372036854775808"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         ValueType::UInt64,
         true,
         "18446744073709551615"},
        {{0x00, 0x00, 0x80, 0x3F}, ValueType::Float, false, "1"},
        {{0x3D, 0xCC, 0xCC, 0xCD}, ValueType::Float, true, "0.1"},
        {{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, ValueType::Double, false, "0.1"},
        {{0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18},
         ValueType::Double,
         true,
         "3.141592653589793"},
        {{0x00, 0x00, 0xC0, 0x7F}, ValueType::Float, false, "nan"},
        {{0x00, 0x00, 0xC0, 0xFF}, ValueType::Float, false, "nan"},
        {{0x7F, 0xF0, 0, 0, 0, 0, 0, 0}, ValueType::Double, true, "inf"},
        {{0xFF, 0xF0, 0, 0, 0, 0, 0, 0}, ValueType::Double, true, "-inf"},
        {{0x00, 0x00, 0x00, 0x80}, ValueType::Float, false, "-0"},
        {{0x01, 0x00, 0x00, 0x00}, ValueType::Float, false, "1e-45"},
    };
    for (const Case& c : cases) {
        // ValueText receives a bare pointer, so each vector's length is checked here against
        // ValueSize for its type; a wrong table entry stops here with its text named.
        ASSERT_EQ(static_cast<size_t>(bitra::ValueSize(c.type)), c.bytes.size()) << c.text;
        EXPECT_EQ(bitra::ValueText(c.bytes.data(), c.type, c.bigEndian), c.text);
    }
}

TEST(ValueText, WordsInAnyCaseAndUnknownOnesWithTheirMessage)
{
    // Words are matched after trimming spaces and regardless of case, as " UInt16 " and "BE" show.
    EXPECT_EQ(bitra::ValueTypeText(" UInt16 "), ValueType::UInt16);
    EXPECT_EQ(bitra::ValueTypeText("double"), ValueType::Double);
    EXPECT_TRUE(bitra::BigEndianText("BE"));
    EXPECT_FALSE(bitra::BigEndianText("le"));
    // Reaching ADD_FAILURE means nothing was thrown; the message must list every accepted type
    // word.
    try {
        bitra::ValueTypeText("int24");
        ADD_FAILURE() << "int24 accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown value type \"int24\": use int8, uint8, int16, uint16, "
                                   "int32, uint32, int64, uint64, float or double.");
    }
    // An empty byte-order word is rejected rather than taken as either order, and the message
    // quotes it as "".
    try {
        bitra::BigEndianText("");
        ADD_FAILURE() << "an empty byte order accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown byte order \"\": use le or be.");
    }
}

} // namespace
