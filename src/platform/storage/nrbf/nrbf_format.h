#pragma once
// The numbers of the MS-NRBF format that both the writer and the reader speak.
//
// A stream is a header record, any number of records, and MessageEnd. Record, member-type and
// primitive-type codes are the ones .NET's BinaryFormatter uses; only a subset is supported by
// this library (see nrbf_reader.h), but every code has a name so error messages can say what
// they found.

#include <cstdint>
#include <string_view>

namespace qb::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// BinaryArray's shape byte; only Single (one dimension, lower bound 0) is supported.
enum class BinaryArrayType : uint8_t { Single = 0 };

// The generic list as BinaryFormatter names it: kListPrefix + "ItemClass, Library" + kListSuffix.
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListSuffix = "]]";

// Names for messages; unknown codes give "unknown".
std::string_view RecordTypeName(uint8_t code);
std::string_view BinaryTypeName(uint8_t code);
std::string_view PrimitiveTypeName(uint8_t code);

}  // namespace qb::nrbf
