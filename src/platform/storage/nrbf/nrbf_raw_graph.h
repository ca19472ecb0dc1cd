#pragma once
// The records of one NRBF stream as parsed, before references are resolved (internal to the
// reader). Parsing (nrbf_record_parser) fills a RawGraph; resolving (nrbf_graph_resolver)
// turns it into the value model.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/nrbf/nrbf_format.h"

namespace qb::nrbf {

struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                           // Class and SystemClass
    int32_t libraryId = 0;                           // Class
};

struct ClassInfo {
    std::string name;
    bool system = false;
    int32_t libraryId = 0;  // when not system
    std::vector<MemberInfo> members;
};

// A member value or an array element: a primitive, null, or the id of a record.
struct RawValue {
    enum class Kind { Null, Int32, Single, Boolean, Reference };
    Kind kind = Kind::Null;
    int32_t int32 = 0;  // Int32, and the id for Reference
    float single = 0.0f;
    bool boolean = false;
};

struct RawRecord {
    enum class Kind { Class, String, Int32Array, ObjectArray };
    Kind kind = Kind::Class;
    size_t offset = 0;             // where the record starts, for messages
    size_t classIndex = 0;         // Class: index into RawGraph::classes
    std::vector<RawValue> values;  // Class: member values in order; ObjectArray: elements
    std::string text;              // String
    std::vector<int32_t> int32s;   // Int32Array
};

struct RawGraph {
    int32_t rootId = 0;
    std::vector<ClassInfo> classes;
    std::map<int32_t, size_t> metadataByObjectId;  // object id of a class record -> classes index
    std::map<int32_t, std::string> libraries;
    std::map<int32_t, RawRecord> records;
};

}  // namespace qb::nrbf
