/*
 * Parses the type and byte-order keywords of BitraReadValue and turns raw bytes into decimal text.
 * The kTypes table ties each type keyword to its enum value and byte size, and serves
 * ValueTypeText and ValueSize alike. ValueText joins the bytes into one unsigned number with Bits,
 * then reads its low bits as the chosen type before formatting.
 */
#include "plugin/ValueText.h"

#include "plugin/KeywordText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace bitra {
namespace {

struct TypeName {
    const char* name;
    ValueType type;
    int32_t size;
};

constexpr std::array<TypeName, 10> kTypes = {{
    {"int8", ValueType::Int8, 1},
    {"uint8", ValueType::UInt8, 1},
    {"int16", ValueType::Int16, 2},
    {"uint16", ValueType::UInt16, 2},
    {"int32", ValueType::Int32, 4},
    {"uint32", ValueType::UInt32, 4},
    {"int64", ValueType::Int64, 8},
    {"uint64", ValueType::UInt64, 8},
    {"float", ValueType::Float, 4},
    {"double", ValueType::Double, 8},
}};

// The bytes as an unsigned number of size bytes.
uint64_t Bits(const uint8_t* bytes, int32_t size, bool bigEndian)
{
    // Takes bytes from most to least significant: 01 02 gives 0x0201 (513) little-endian and
    // 0x0102 (258) big-endian.
    uint64_t bits = 0;
    for (int32_t i = 0; i < size; ++i) {
        const uint8_t b = bigEndian ? bytes[i] : bytes[size - 1 - i];
        bits = (bits << 8) | b;
    }
    return bits;
}

template <typename Number>
std::string Decimal(Number value)
{
    // 32 characters hold any 64-bit integer and the shortest text of any float or double.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <typename Float>
std::string FloatText(Float value)
{
    // Checked first, so every NaN gives plain nan, whatever its sign bit.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return Decimal(value);
}

} // namespace

ValueType ValueTypeText(const std::string& text)
{
    const std::string word = KeywordOf(text);
    for (const TypeName& entry : kTypes)
        if (word == entry.name) return entry.type;
    throw std::invalid_argument("Unknown value type \"" + text +
                                "\": use int8, uint8, int16, uint16, int32, uint32, int64, "
                                "uint64, float or double.");
}

bool BigEndianText(const std::string& text)
{
    constexpr std::pair<const char*, bool> kOrders[] = {{"le", false}, {"be", true}};
    return KeywordValue(text, kOrders, "Unknown byte order \"" + text + "\": use le or be.");
}

int32_t ValueSize(ValueType type)
{
    // Each ValueType value has an entry in kTypes, so the search finds an entry for each of them.
    return std::find_if(kTypes.begin(), kTypes.end(),
                        [type](const TypeName& entry) { return entry.type == type; })
        ->size;
}

std::string ValueText(const uint8_t* bytes, ValueType type, bool bigEndian)
{
    const uint64_t bits = Bits(bytes, ValueSize(type), bigEndian);
    switch (type) {
    case ValueType::Int8:
        // Each cast keeps the low bits of the right width: int16 bytes FF FF give 0xFFFF and so
        // -1.
        return Decimal(static_cast<int8_t>(bits));
    case ValueType::UInt8:
        return Decimal(static_cast<uint8_t>(bits));
    case ValueType::Int16:
        return Decimal(static_cast<int16_t>(bits));
    case ValueType::UInt16:
        return Decimal(static_cast<uint16_t>(bits));
    case ValueType::Int32:
        return Decimal(static_cast<int32_t>(bits));
    case ValueType::UInt32:
        return Decimal(static_cast<uint32_t>(bits));
    case ValueType::Int64:
        return Decimal(static_cast<int64_t>(bits));
    case ValueType::UInt64:
        return Decimal(bits);
    case ValueType::Float:
        // The low 32 bits are read as an IEEE single.
        return FloatText(std::bit_cast<float>(static_cast<uint32_t>(bits)));
    case ValueType::Double:
        break;
    }
    // Double, and any value outside the switch, read all 64 bits as an IEEE double.
    return FloatText(std::bit_cast<double>(bits));
}

} // namespace bitra
