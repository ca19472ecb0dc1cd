#pragma once
// Writes a class record and everything below it as one MS-NRBF stream, byte for byte as
// .NET's BinaryFormatter writes the same object graph.
//
// Layout, as BinaryFormatter does it: the header record (root id 1, header id -1, version
// 1.0); each library's BinaryLibrary record just before the first record that names it; the
// root's ClassWithMembersAndTypes record with its member values. Primitive members are written
// inline, a string member as an inline BinaryObjectString, a null member as ObjectNull.
// Nested objects, lists and arrays are written as a MemberReference and their records follow
// later, breadth first, in the order they were referred to. A list is a
// SystemClassWithMembersAndTypes record `List`1[[Item, Library]]` with `_items` (a BinaryArray of
// the item class, its unused slots written as ObjectNull / ObjectNullMultiple256 /
// ObjectNullMultiple), `_size` and `_version`. An Int32 array is an ArraySinglePrimitive. A
// class written a second time with the same members is a ClassWithId record that points at
// the first one's metadata. The stream ends with MessageEnd.
//
// Object ids count up from 1 in the order objects are met. Every string is written as its own
// object: BinaryFormatter would write a MemberReference for a second use of the very same .NET
// string instance, which this value model cannot tell apart from an equal string.
//
// A class whose library is empty is written as a system class (no BinaryLibrary).
// Writing cannot fail; the caller stores the bytes (atomically, for game files).

#include <cstdint>
#include <vector>

#include "platform/storage/nrbf/nrbf_value.h"

namespace qb {

std::vector<uint8_t> WriteNrbf(const NrbfObject& root);

}  // namespace qb
