#pragma once
// Numbers read from bytes, as BitraReadValue gives them: integers of 8 to 64 bits, signed or
// not, and IEEE floats of 32 and 64 bits, in either byte order, as decimal text.
#include <cstdint>
#include <string>

namespace bitra {

enum class ValueType : uint8_t {
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double
};

// "int8" ... "uint64", "float", "double", in any case, blanks around allowed; raises
// std::invalid_argument with a message for the author.
ValueType ValueTypeText(const std::string& text);
// "le" (false) or "be" (true), in any case, blanks around allowed; raises as above.
bool BigEndianText(const std::string& text);

// The bytes a value of type takes.
int32_t ValueSize(ValueType type);

// The value of ValueSize(type) bytes as decimal text. A float is the shortest text that reads
// back as the same value ("0.1", "1e+30"); "nan", "inf" and "-inf" as such.
std::string ValueText(const uint8_t* bytes, ValueType type, bool bigEndian);

} // namespace bitra
