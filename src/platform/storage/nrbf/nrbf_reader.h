#pragma once
// Reads one MS-NRBF object graph from untrusted bytes into the value model (nrbf_value.h).
//
// What it accepts: the header record (version 1.0), BinaryLibrary, ClassWithMembersAndTypes,
// SystemClassWithMembersAndTypes, ClassWithId (a repeat of an earlier class's metadata),
// BinaryObjectString, MemberReference (backward and forward), ObjectNull, ObjectNullMultiple
// and ObjectNullMultiple256 (inside arrays), MemberPrimitiveTyped (a boxed Int32, Single or
// Boolean in an object-typed slot), ArraySinglePrimitive of Int32, ArraySingleObject, a
// single-dimension BinaryArray, and MessageEnd. Member types: Int32, Single, Boolean, String,
// Int32 arrays, classes, and `System.Collections.Generic.List`1[[...]]` of classes (read from
// its `_items`, `_size` and `_version`); an object-typed member holding any of these.
//
// What it refuses, each with one line saying what and where (a byte offset while parsing):
// a truncated stream, a length larger than what remains, any other record or primitive type,
// a multi-dimensional or offset array, a duplicate object id, a reference to an object the
// stream does not hold, a cycle (an object reachable from itself), a root that is not a class
// record, a null list item, bytes after MessageEnd, and anything past the limits below.
//
// Shared references (one object referred to twice) are read as two equal copies; the
// expansion counts against maxTreeBytes so a small file cannot unfold into a huge tree.
// Never throws; never reads outside `bytes`.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/nrbf/nrbf_value.h"

namespace qb {

struct NrbfLimits {
    size_t maxDepth = 64;             // nesting of records, and of objects below the root
    size_t maxRecords = 100000;       // records in the stream
    size_t maxStringBytes = 1 << 20;  // any one string, names included
    size_t maxArrayLength = 1 << 20;  // elements of any one array
    size_t maxValues = 1 << 20;       // member values and array elements in the stream, in all
    size_t maxTreeBytes = 32 << 20;   // rough memory of the tree built (shared parts count each time)
};

struct NrbfReadResult {
    bool ok = false;
    std::string error;               // set when !ok
    NrbfObject root{std::string()};  // the root class record when ok
};

NrbfReadResult ReadNrbf(std::span<const uint8_t> bytes, const NrbfLimits& limits = NrbfLimits());

}  // namespace qb
