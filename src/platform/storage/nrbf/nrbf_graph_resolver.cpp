/*
 * Turns the flat table of parsed records into a tree of values by following object ids down from
 * the root. ResolveObject builds a class record member by member, ResolveMember picks the value
 * for the declared member type, and class records and lists lead back into ResolveObject one or
 * more levels deeper. All steps share one error, one running byte count and one path of open ids,
 * which bound the recursion and expose cycles. A failed step records its message and returns an
 * empty optional, which its callers pass up to Run.
 */
#include "platform/storage/nrbf/nrbf_graph_resolver.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::nrbf {

namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string ObjectText(int32_t id) {
    return "object #" + std::to_string(id);
}

std::string_view RecordKindText(const RawRecord& record) {
    switch (record.kind) {
        case RawRecord::Kind::Class:
            return "a class record";
        case RawRecord::Kind::String:
            return "a string";
        case RawRecord::Kind::Int32Array:
            return "an Int32 array";
        case RawRecord::Kind::ObjectArray:
            return "an object array";
    }
    return "unknown";
}

bool IsListTypeName(std::string_view name) {
    return name.size() >= kListPrefix.size() + kListSuffix.size() && name.starts_with(kListPrefix) &&
           name.ends_with(kListSuffix);
}

// "System.Collections.Generic.List`1[[Item, Library]]" -> "Item" and "Library".
std::pair<std::string, std::string> ListItemType(std::string_view listName) {
    // The name must already have passed IsListTypeName, or the subtraction could wrap around.
    const std::string_view inner =
        listName.substr(kListPrefix.size(), listName.size() - kListPrefix.size() - kListSuffix.size());
    // Only the first separator splits, so "Item, Lib, Version=1" gives "Item" and "Lib,
    // Version=1"; the rest of the library name stays whole.
    const size_t comma = inner.find(", ");
    if (comma == std::string_view::npos) {
        return {std::string(inner), std::string()};
    }
    return {std::string(inner.substr(0, comma)), std::string(inner.substr(comma + 2))};
}

int FindMember(const ClassInfo& info, std::string_view name) {
    for (size_t i = 0; i < info.members.size(); ++i) {
        if (info.members[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool IsList(const ClassInfo& info) {
    // The members are checked as well as the name, because ResolveList indexes the record with
    // FindMember's results and -1 would be out of range. A system class with a list's name but
    // without these members is treated as an ordinary class record.
    return info.system && IsListTypeName(info.name) && FindMember(info, "_items") >= 0 &&
           FindMember(info, "_size") >= 0 && FindMember(info, "_version") >= 0;
}

class GraphResolver {
public:
    GraphResolver(const RawGraph& graph, const NrbfLimits& limits) : graph_(graph), limits_(limits) {}

    std::string Run(NrbfObject& root) {
        const RawRecord* record = Find(graph_.rootId, "the header");
        if (record == nullptr) {
            return error_;
        }
        // A list is stored as a class record too, so the kind alone does not rule it out as the
        // root.
        if (record->kind != RawRecord::Kind::Class || IsList(graph_.classes[record->classIndex])) {
            Fail("the root " + ObjectText(graph_.rootId) + " is " +
                 (record->kind == RawRecord::Kind::Class ? std::string("a list")
                                                         : std::string(RecordKindText(*record))) +
                 ", not a class record");
            return error_;
        }
        // The root counts as open from the start, so a descendant that refers to it is reported as
        // a cycle. It sits at depth 0.
        path_.push_back(graph_.rootId);
        std::optional<NrbfObject> object = ResolveObject(*record, 0);
        // The caller's root is assigned only after the whole tree has been built; on failure it
        // keeps its old value.
        if (object) {
            root = std::move(*object);
        }
        return error_;
    }

private:
    // Keeps the first message, which is the one nearest the cause. It returns false so that bool
    // methods can fail in one statement.
    bool Fail(const std::string& message) {
        if (error_.empty()) {
            error_ = message;
        }
        return false;
    }

    // The user text names whoever holds the reference, so the message says where a dangling id was
    // met.
    const RawRecord* Find(int32_t id, const std::string& user) {
        const auto found = graph_.records.find(id);
        if (found == graph_.records.end()) {
            Fail(user + " refers to " + ObjectText(id) + ", which the stream does not hold");
            return nullptr;
        }
        return &found->second;
    }

    // Marks `id` as being built below the current object; a second visit on the same path is a cycle.
    bool Enter(int32_t id, size_t depth) {
        // Tested before the id is pushed: a failed Enter leaves the path unchanged and must not be
        // followed by Leave.
        if (depth > limits_.maxDepth) {
            return Fail("objects nested deeper than " + std::to_string(limits_.maxDepth));
        }
        // Only open ancestors are searched. With #1 holding #2 and #2 holding #1, the path is 1, 2
        // when 1 comes up again, and that fails. Two sibling members that both refer to #3 are
        // fine, because #3 has left the path before the second visit.
        if (std::find(path_.begin(), path_.end(), id) != path_.end()) {
            return Fail(ObjectText(id) + " refers back to itself through its members (a cycle)");
        }
        path_.push_back(id);
        return true;
    }

    // Must be paired with each successful Enter, on failure paths too, and in reverse order, since
    // it removes whichever id is last.
    void Leave() { path_.pop_back(); }

    // Adds to the rough size of the tree being built; shared objects are built, and counted, each time.
    bool CountBytes(size_t bytes) {
        // The total only grows and is not reduced by Leave. A 1000-byte string referred to by
        // three String members adds 3000 bytes, so a small stream that repeats references can
        // still reach the limit.
        built_ += bytes;
        if (built_ > limits_.maxTreeBytes) {
            return Fail("the object graph unfolds into more than " + std::to_string(limits_.maxTreeBytes) +
                        " bytes of values (through shared references)");
        }
        return true;
    }

    std::string LibraryName(bool system, int32_t libraryId) const {
        if (system) {
            return std::string();
        }
        const auto found = graph_.libraries.find(libraryId);
        // An unknown library id gives an empty name rather than an error.
        return found == graph_.libraries.end() ? std::string() : found->second;
    }

    std::optional<NrbfObject> ResolveObject(const RawRecord& record, size_t depth) {
        const ClassInfo& info = graph_.classes[record.classIndex];
        NrbfObject object(info.name, LibraryName(info.system, info.libraryId));
        // Members and values are matched by position, so the record must hold one value for each
        // member of its class, in the same order.
        for (size_t i = 0; i < info.members.size(); ++i) {
            const MemberInfo& member = info.members[i];
            // Counted before the member is resolved, so the limit can stop the work before a large
            // subtree is built.
            if (!CountBytes(sizeof(NrbfMember) + member.name.size())) {
                return std::nullopt;
            }
            // The description passed along names the member and its class; deeper steps put it in
            // front of their own messages.
            std::optional<NrbfValue> value =
                ResolveMember(member, record.values[i], depth,
                              "member " + Quoted(member.name) + " of " + Quoted(info.name));
            if (!value) {
                return std::nullopt;
            }
            object.Add(member.name, std::move(*value));
        }
        return object;
    }

    std::optional<NrbfValue> Mismatch(const std::string& what, const char* expected, int32_t id,
                                      const RawRecord& record) {
        Fail(what + " should hold " + expected + ", but " + ObjectText(id) + " is " +
             std::string(RecordKindText(record)));
        return std::nullopt;
    }

    std::optional<NrbfValue> ResolveMember(const MemberInfo& member, const RawValue& raw, size_t depth,
                                           const std::string& what) {
        // Inline values carry their own kind and are returned as such, before the declared member
        // type is looked at.
        if (raw.kind == RawValue::Kind::Int32) {
            return NrbfValue::Int32(raw.int32);
        }
        if (raw.kind == RawValue::Kind::Single) {
            return NrbfValue::Single(raw.single);
        }
        if (raw.kind == RawValue::Kind::Boolean) {
            return NrbfValue::Boolean(raw.boolean);
        }
        if (member.type == BinaryType::Primitive) {
            // The parser reads primitives inline, so this is only reachable for a boxed value.
            Fail(what + " is a primitive but holds a record");
            return std::nullopt;
        }
        // Must come before Find, because a null has no object id to look up.
        if (raw.kind == RawValue::Kind::Null) {
            return NullOf(member);
        }
        const RawRecord* record = Find(raw.int32, what);
        if (record == nullptr) {
            return std::nullopt;
        }
        // From here the value is a reference. The declared type decides which record kinds are
        // acceptable, so a String member that points to an array is an error, not a conversion.
        switch (member.type) {
            case BinaryType::String:
                if (record->kind != RawRecord::Kind::String) {
                    return Mismatch(what, "a string", raw.int32, *record);
                }
                if (!CountBytes(record->text.size())) {
                    return std::nullopt;
                }
                return NrbfValue::String(record->text);
            case BinaryType::PrimitiveArray:
                if (record->kind != RawRecord::Kind::Int32Array) {
                    return Mismatch(what, "an Int32 array", raw.int32, *record);
                }
                if (!CountBytes(record->int32s.size() * sizeof(int32_t))) {
                    return std::nullopt;
                }
                return NrbfValue::Int32Array(record->int32s);
            case BinaryType::Class:
            case BinaryType::SystemClass:
                if (record->kind != RawRecord::Kind::Class) {
                    return Mismatch(what, "a class record", raw.int32, *record);
                }
                // Lists arrive here too, as they are class records; ResolveClassValue tells the
                // two apart.
                return ResolveClassValue(raw.int32, *record, depth, what);
            case BinaryType::Object:
                return ResolveAnyRecord(raw.int32, *record, depth, what);
            default:
                break;
        }
        Fail(what + " has member type " + std::string(BinaryTypeName(static_cast<uint8_t>(member.type))) +
             ", which is only read as the items of a list");
        return std::nullopt;
    }

    // Keeps the declared type of a null member, so that a null string, array, list and object stay
    // different values.
    std::optional<NrbfValue> NullOf(const MemberInfo& member) {
        switch (member.type) {
            case BinaryType::String:
                return NrbfValue::NullString();
            case BinaryType::PrimitiveArray:
                return NrbfValue::NullInt32Array();
            case BinaryType::Class:
            case BinaryType::SystemClass:
                // A null has no record whose members IsList could examine, so the declared class
                // name alone decides.
                if (member.type == BinaryType::SystemClass && IsListTypeName(member.className)) {
                    auto [item, library] = ListItemType(member.className);
                    return NrbfValue::NullList(std::move(item), std::move(library));
                }
                return NrbfValue::NullObject(
                    member.className, LibraryName(member.type == BinaryType::SystemClass, member.libraryId));
            default:
                // Reached for Object members and for the array types without a case of their own;
                // neither declares a class name to use.
                return NrbfValue::NullObject("System.Object", std::string());
        }
    }

    // An object-typed member: whatever record it refers to, if the model has a kind for it.
    std::optional<NrbfValue> ResolveAnyRecord(int32_t id, const RawRecord& record, size_t depth,
                                              const std::string& what) {
        switch (record.kind) {
            case RawRecord::Kind::String:
                return NrbfValue::String(record.text);
            case RawRecord::Kind::Int32Array:
                return NrbfValue::Int32Array(record.int32s);
            case RawRecord::Kind::Class:
                return ResolveClassValue(id, record, depth, what);
            case RawRecord::Kind::ObjectArray:
                break;
        }
        Fail(what + " holds an object array, which is only read as the items of a list");
        return std::nullopt;
    }

    // A nested class record or a list, one level further down.
    std::optional<NrbfValue> ResolveClassValue(int32_t id, const RawRecord& record, size_t depth,
                                               const std::string& what) {
        // The id is entered here for objects and lists alike, so ResolveObject and ResolveList can
        // assume their own record is already on the path.
        if (!Enter(id, depth + 1)) {
            return std::nullopt;
        }
        std::optional<NrbfValue> value;
        if (IsList(graph_.classes[record.classIndex])) {
            value = ResolveList(record, depth + 1, what);
        } else if (std::optional<NrbfObject> object = ResolveObject(record, depth + 1)) {
            value = NrbfValue::Object(std::move(*object));
        }
        // Reached whether or not the build succeeded, so the path is restored in both cases.
        Leave();
        return value;
    }

    std::optional<NrbfValue> ResolveList(const RawRecord& record, size_t depth, const std::string& what) {
        const ClassInfo& info = graph_.classes[record.classIndex];
        // IsList has confirmed that all three members exist, so none of these indexes is -1.
        const RawValue& items = record.values[FindMember(info, "_items")];
        const RawValue& size = record.values[FindMember(info, "_size")];
        const RawValue& version = record.values[FindMember(info, "_version")];
        if (size.kind != RawValue::Kind::Int32 || version.kind != RawValue::Kind::Int32) {
            Fail(what + ": the list's _size and _version must be Int32");
            return std::nullopt;
        }
        // Refuses a null _items even when _size is 0; an empty list still needs its array record.
        if (items.kind != RawValue::Kind::Reference) {
            Fail(what + ": the list's _items is missing");
            return std::nullopt;
        }
        const RawRecord* array = Find(items.int32, what);
        if (array == nullptr) {
            return std::nullopt;
        }
        if (array->kind != RawRecord::Kind::ObjectArray) {
            return Mismatch(what + ": the list's _items", "an array of class records", items.int32, *array);
        }
        // The array may have spare slots: _size 2 with 4 slots is accepted, while _size 5 or a
        // negative one is refused.
        if (size.int32 < 0 || static_cast<size_t>(size.int32) > array->values.size()) {
            Fail(what + ": the list's _size " + std::to_string(size.int32) + " does not fit its " +
                 std::to_string(array->values.size()) + " slots");
            return std::nullopt;
        }
        // The array is a record of its own and takes up a level. For a list held by the root, the
        // list is at depth 1, its array at 2 and its items at 3, so maxDepth must be at least 3 to
        // read any item.
        if (!Enter(items.int32, depth + 1)) {
            return std::nullopt;
        }
        std::vector<NrbfObject> objects;
        // Only the first _size slots are read; whatever the spare slots hold is ignored.
        for (int32_t i = 0; i < size.int32; ++i) {
            std::optional<NrbfObject> object = ResolveListItem(
                array->values[static_cast<size_t>(i)], depth + 2, what + ", list item " + std::to_string(i));
            if (!object) {
                // The early return must also take the array off the path, or the caller's Leave
                // would remove the array's id instead of the list's.
                Leave();
                return std::nullopt;
            }
            objects.push_back(std::move(*object));
        }
        Leave();
        auto [itemClass, library] = ListItemType(info.name);
        NrbfValue list = NrbfValue::List(std::move(itemClass), std::move(objects), std::move(library));
        // Capacity and version are kept beside the items because the items alone do not give them:
        // 2 objects from 4 slots are stored with capacity 4.
        list.SetListCapacity(static_cast<int32_t>(array->values.size())).SetListVersion(version.int32);
        return list;
    }

    std::optional<NrbfObject> ResolveListItem(const RawValue& raw, size_t depth, const std::string& what) {
        // Each slot is charged before its object is built, so a list that repeats one small object
        // still adds to the total.
        if (!CountBytes(sizeof(NrbfObject))) {
            return std::nullopt;
        }
        if (raw.kind == RawValue::Kind::Null) {
            Fail(what + " is null");
            return std::nullopt;
        }
        if (raw.kind != RawValue::Kind::Reference) {
            Fail(what + " is a primitive, not a class record");
            return std::nullopt;
        }
        const RawRecord* record = Find(raw.int32, what);
        if (record == nullptr) {
            return std::nullopt;
        }
        // A list inside a list is refused here, since items are returned as NrbfObject and a list
        // is built as an NrbfValue.
        if (record->kind != RawRecord::Kind::Class || IsList(graph_.classes[record->classIndex])) {
            Fail(what + " (" + ObjectText(raw.int32) + ") is not a class record");
            return std::nullopt;
        }
        // The caller has already added the levels for the list and its array, so the depth is used
        // as given.
        if (!Enter(raw.int32, depth)) {
            return std::nullopt;
        }
        std::optional<NrbfObject> object = ResolveObject(*record, depth);
        Leave();
        return object;
    }

    // Held by reference, so the graph and the limits must outlive the resolver.
    const RawGraph& graph_;
    const NrbfLimits& limits_;
    size_t built_ = 0;
    // Ids of the records being built, from the root down to the current one, including the arrays
    // behind lists.
    std::vector<int32_t> path_;
    std::string error_;
};

}  // namespace

// Returns an empty string on success and otherwise the first error. The resolver is made for one
// run, because its path and byte count are not reset.
std::string ResolveGraph(const RawGraph& graph, const NrbfLimits& limits, NrbfObject& root) {
    GraphResolver resolver(graph, limits);
    return resolver.Run(root);
}

}  // namespace qb::nrbf
