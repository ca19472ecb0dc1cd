/*
 * Turns record, member-type and primitive-type codes into names for messages, using each code as
 * an index into a fixed table. The order of a table is its only link to the enum values, so an
 * entry added or moved in the middle would misname the codes after it.
 */
#include "platform/storage/nrbf/nrbf_format.h"

#include <array>

namespace qb::nrbf {

namespace {

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, uint8_t code) {
    // The range test must come first because the code can be any byte; an empty name marks a gap
    // in the numbering.
    if (code >= names.size() || names[code].empty()) {
        return "unknown";
    }
    return names[code];
}

}  // namespace

std::string_view RecordTypeName(uint8_t code) {
    static constexpr std::array<std::string_view, 18> kNames = {
        "SerializedStreamHeader",
        "ClassWithId",
        "SystemClassWithMembers",
        "ClassWithMembers",
        "SystemClassWithMembersAndTypes",
        "ClassWithMembersAndTypes",
        "BinaryObjectString",
        "BinaryArray",
        "MemberPrimitiveTyped",
        "MemberReference",
        "ObjectNull",
        "MessageEnd",
        "BinaryLibrary",
        "ObjectNullMultiple256",
        "ObjectNullMultiple",
        "ArraySinglePrimitive",
        "ArraySingleObject",
        "ArraySingleString",
    };
    return NameAt(kNames, code);
}

std::string_view BinaryTypeName(uint8_t code) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "Primitive", "String",      "Object",      "SystemClass",
        "Class",     "ObjectArray", "StringArray", "PrimitiveArray",
    };
    return NameAt(kNames, code);
}

std::string_view PrimitiveTypeName(uint8_t code) {
    // The empty entries at 0 and 4 hold the places of undefined codes, which keeps Int32 at index
    // 8.
    static constexpr std::array<std::string_view, 19> kNames = {
        "",      "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32",  "Int64",
        "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String",
    };
    return NameAt(kNames, code);
}

}  // namespace qb::nrbf
