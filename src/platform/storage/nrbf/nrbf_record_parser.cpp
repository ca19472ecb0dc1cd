/*
 * Turns the bytes of one NRBF stream into a RawGraph in a single forward pass: the header, then
 * top-level records up to MessageEnd, recursing into records written inline in member and array
 * slots. Finished object records land in the graph under their id, and a slot that held one inline
 * keeps just a Reference to it. References are not looked up here, so they may point forward, but
 * a library or class layout has to be read before a record uses it. On a failure the parse
 * functions return false and the message stays in the cursor; callers unwind until Run hands it
 * back.
 */
#include "platform/storage/nrbf/nrbf_record_parser.h"

#include <utility>

#include "platform/storage/nrbf/nrbf_cursor.h"

namespace qb::nrbf {

namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string RecordTypeText(uint8_t type) {
    return std::string(RecordTypeName(type)) + " (" + std::to_string(type) + ")";
}

// Asked while class metadata is read, so a member of another primitive type is refused before any
// value is parsed. Keep the list in step with the cases of ParsePrimitive.
bool IsSupportedPrimitive(uint8_t type) {
    return type == static_cast<uint8_t>(PrimitiveType::Int32) ||
           type == static_cast<uint8_t>(PrimitiveType::Single) ||
           type == static_cast<uint8_t>(PrimitiveType::Boolean);
}

// Good for one Run: the cursor and both counters start fresh in the constructor and are not reset.
// Limits and graph are held by reference and must outlive the parser.
class RecordParser {
public:
    RecordParser(std::span<const uint8_t> bytes, const NrbfLimits& limits, RawGraph& graph)
        : cursor_(bytes), limits_(limits), graph_(graph) {}

    // The cursor's failure state alone decides the outcome. ParseTopLevelRecords can return
    // nothing because it stops either at MessageEnd or after a failure has been recorded.
    std::string Run() {
        if (ParseHeader()) {
            ParseTopLevelRecords();
        }
        return cursor_.Failed() ? cursor_.Error() : std::string();
    }

private:
    // Returns false so that a caller can record the problem and leave in one statement. FailAt is
    // used instead where the message belongs to a byte already passed.
    bool Fail(const std::string& message) {
        cursor_.Fail(message);
        return false;
    }

    // Several reads are often made in a row and checked once, so the values they gave mean
    // something only after this has returned true.
    bool Ok() const { return !cursor_.Failed(); }

    // Reads the type byte and four Int32 fields, 17 bytes in all. The root id is stored as found;
    // whether it names a class record can only be settled once all records are in. The header does
    // not go through CountRecord.
    bool ParseHeader() {
        const uint8_t type = cursor_.Byte();
        if (!Ok()) {
            return false;
        }
        // Tested before the other fields are read, so a file of another kind gets this message and
        // not one about its length or version.
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            cursor_.FailAt(0, "not an NRBF stream: it starts with record type " + RecordTypeText(type) +
                                  " instead of the header");
            return false;
        }
        graph_.rootId = cursor_.Int32();
        cursor_.Int32();  // header id: no header objects are read
        const int32_t major = cursor_.Int32();
        const int32_t minor = cursor_.Int32();
        if (!Ok()) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return true;
    }

    // Each turn of the loop consumes one whole record together with everything nested in it.
    // Nulls, references and boxed primitives are refused at this level, because ParseObjectRecord
    // does not take them; they belong in slots.
    void ParseTopLevelRecords() {
        for (;;) {
            // Catches a stream cut exactly between two records. A cut inside a record shows up as
            // a failed read instead.
            if (cursor_.Remaining() == 0) {
                Fail("the stream ends without MessageEnd");
                return;
            }
            const uint8_t type = cursor_.Byte();
            if (!CountRecord()) {
                return;
            }
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) {
                if (cursor_.Remaining() != 0) {
                    Fail(std::to_string(cursor_.Remaining()) + " bytes follow MessageEnd");
                }
                return;
            }
            if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                if (!ParseLibrary()) {
                    return;
                }
                continue;
            }
            // The id is returned for the benefit of slots. Here it is dropped, since the record is
            // already stored in the graph.
            int32_t id = 0;
            if (!ParseObjectRecord(type, 0, id)) {
                return;
            }
        }
    }

    // Counts type bytes at every nesting level, so nulls, references, libraries and MessageEnd
    // count as well as objects. The limit itself is allowed: with maxRecords 3 the third record
    // passes and the fourth fails. A packed run of nulls is one record.
    bool CountRecord() {
        if (++recordCount_ > limits_.maxRecords) {
            return Fail("more than " + std::to_string(limits_.maxRecords) + " records");
        }
        return true;
    }

    // Compares by subtraction so that the sum cannot wrap; the first test keeps maxValues - count
    // from going below zero. With a limit of 10 and 7 already counted, a count of 3 passes (7 > 7
    // is false) and 4 fails (7 > 6). Callers ask before they allocate room for the count.
    bool CountValues(size_t count) {
        if (count > limits_.maxValues || valueCount_ > limits_.maxValues - count) {
            return Fail("more than " + std::to_string(limits_.maxValues) +
                        " member values and array elements");
        }
        valueCount_ += count;
        return true;
    }

    // Objects and libraries draw on one set of ids. Negative ids pass; only 0 is ruled out. A
    // record still being parsed is not in the map yet, so this cannot see the ids of the enclosing
    // records.
    bool CheckNewId(int32_t id) {
        if (id == 0) {
            return Fail("object id 0 is not allowed");
        }
        if (graph_.records.count(id) != 0 || graph_.libraries.count(id) != 0) {
            return Fail("object id " + std::to_string(id) + " is used twice");
        }
        return true;
    }

    // Nested records are stored first, so the id is checked again when the record is complete.
    bool Store(int32_t id, RawRecord record) {
        // Example: class #1 holds an inline string that is also #1. The string passes CheckNewId
        // and is stored first, then the class fails here. emplace leaves the first record
        // untouched.
        if (!graph_.records.emplace(id, std::move(record)).second) {
            return Fail("object id " + std::to_string(id) + " is used twice");
        }
        return true;
    }

    // Unlike object references, library ids may not point forward: the BinaryLibrary record has to
    // come earlier in the stream.
    bool CheckLibrary(int32_t id, const std::string& user) {
        if (graph_.libraries.count(id) == 0) {
            return Fail(user + " names library #" + std::to_string(id) + ", which has not been defined");
        }
        return true;
    }

    bool ParseLibrary() {
        const int32_t id = cursor_.Int32();
        std::string name = cursor_.String(limits_.maxStringBytes, "a library name");
        if (!Ok() || !CheckNewId(id)) {
            return false;
        }
        graph_.libraries.emplace(id, std::move(name));
        return true;
    }

    // A record in a member or array slot: a null, a reference, a boxed primitive, or an object
    // record written inline (which is stored under its id and referred to).
    bool ParseValueRecord(uint8_t type, size_t depth, RawValue& out) {
        // A library record may precede the object that needs it, even inside a slot. It fills no
        // slot itself, so reading goes on to the first record of another type. The caller has
        // counted the first type byte; each further one is counted here.
        while (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            if (!ParseLibrary()) {
                return false;
            }
            type = cursor_.Byte();
            if (!Ok() || !CountRecord()) {
                return false;
            }
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ObjectNull:
                out.kind = RawValue::Kind::Null;
                return true;
            // Only the id is kept. The target may come later in the stream or not exist at all,
            // which is for ResolveGraph to find out.
            case RecordType::MemberReference:
                out.kind = RawValue::Kind::Reference;
                out.int32 = cursor_.Int32();
                return Ok();
            // The slot's declared type does not tell which primitive is boxed, so the stream
            // carries a primitive type byte before the value.
            case RecordType::MemberPrimitiveTyped: {
                const uint8_t primitive = cursor_.Byte();
                return Ok() && ParsePrimitive(primitive, "a boxed value", out);
            }
            default:
                break;
        }
        // What remains must be an object record. It is stored under its own id and the slot gets a
        // Reference, so ResolveGraph sees no difference between an inline object and one referred
        // to.
        int32_t id = 0;
        if (!ParseObjectRecord(type, depth, id)) {
            return false;
        }
        out.kind = RawValue::Kind::Reference;
        out.int32 = id;
        return true;
    }

    // Depth is 0 at top level and grows by one for each slot entered, which bounds the recursion.
    // Depth equal to maxDepth is still allowed, so a limit of 2 permits depths 0, 1 and 2. The id
    // is meaningful only when this returns true.
    bool ParseObjectRecord(uint8_t type, size_t depth, int32_t& id) {
        if (depth > limits_.maxDepth) {
            return Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithMembersAndTypes:
                return ParseClassWithTypes(false, depth, id);
            case RecordType::SystemClassWithMembersAndTypes:
                return ParseClassWithTypes(true, depth, id);
            case RecordType::ClassWithId:
                return ParseClassWithId(depth, id);
            case RecordType::BinaryObjectString:
                return ParseString(id);
            case RecordType::ArraySinglePrimitive:
                return ParseArraySinglePrimitive(id);
            case RecordType::ArraySingleObject:
                return ParseArraySingleObject(depth, id);
            case RecordType::BinaryArray:
                return ParseBinaryArray(depth, id);
            default:
                break;
        }
        // The type byte has already been consumed, so the record starts one byte back. The wording
        // then separates types that cannot begin an object at all from known record types that are
        // not accepted in this place.
        const size_t start = cursor_.Offset() - 1;
        if (type > static_cast<uint8_t>(RecordType::ArraySingleString) || type == 0 ||
            type == static_cast<uint8_t>(RecordType::MessageEnd)) {
            cursor_.FailAt(start, "unexpected record type " + RecordTypeText(type));
        } else {
            cursor_.FailAt(start, "record type " + RecordTypeText(type) + " is not supported here");
        }
        return false;
    }

    // Serves both primitive members, whose type comes from the class metadata, and boxed values,
    // whose type comes from the stream. The kind is set before the value is read, so the output
    // counts only when this returns true.
    bool ParsePrimitive(uint8_t primitive, const std::string& what, RawValue& out) {
        switch (static_cast<PrimitiveType>(primitive)) {
            case PrimitiveType::Int32:
                out.kind = RawValue::Kind::Int32;
                out.int32 = cursor_.Int32();
                return Ok();
            case PrimitiveType::Single:
                out.kind = RawValue::Kind::Single;
                out.single = cursor_.Single();
                return Ok();
            case PrimitiveType::Boolean:
                out.kind = RawValue::Kind::Boolean;
                out.boolean = cursor_.Boolean();
                return Ok();
            default:
                break;
        }
        return Fail(what + " has primitive type " + std::string(PrimitiveTypeName(primitive)) + " (" +
                    std::to_string(primitive) + "), which is not supported");
    }

    // The type byte's extra information: a primitive type, a class name, a library id.
    bool ParseAdditionalInfo(MemberInfo& member, const std::string& what) {
        // How many bytes follow depends on the member type, and the default case must read none,
        // or every later field would be misread. A primitive member may be Int32, Single or
        // Boolean, but a primitive array must be of Int32.
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const uint8_t primitive = cursor_.Byte();
                if (!Ok()) {
                    return false;
                }
                if (!IsSupportedPrimitive(primitive) ||
                    (member.type == BinaryType::PrimitiveArray &&
                     primitive != static_cast<uint8_t>(PrimitiveType::Int32))) {
                    return Fail(what + " has primitive type " + std::string(PrimitiveTypeName(primitive)) +
                                " (" + std::to_string(primitive) + "), which is not supported");
                }
                member.primitive = static_cast<PrimitiveType>(primitive);
                return true;
            }
            case BinaryType::SystemClass:
                member.className = cursor_.String(limits_.maxStringBytes, "a class name");
                return Ok();
            case BinaryType::Class:
                member.className = cursor_.String(limits_.maxStringBytes, "a class name");
                member.libraryId = cursor_.Int32();
                return Ok() && CheckLibrary(member.libraryId, what);
            default:
                return true;
        }
    }

    bool ParseBinaryType(MemberInfo& member, const std::string& what) {
        const uint8_t type = cursor_.Byte();
        if (!Ok()) {
            return false;
        }
        // Checked before the cast, so later switches on the type meet no value above
        // PrimitiveArray.
        if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail(what + " has unknown member type " + std::to_string(type));
        }
        member.type = static_cast<BinaryType>(type);
        return true;
    }

    // The metadata is stored by column: all names, then all type bytes, then the extra
    // information, then the library id unless it is a system class, and last the values. For an
    // Int32 member followed by a String member the third column holds one byte, the primitive type
    // of the first. Hence three separate loops, which cannot be merged.
    bool ParseClassWithTypes(bool system, size_t depth, int32_t& id) {
        const size_t start = cursor_.Offset() - 1;
        id = cursor_.Int32();
        ClassInfo info;
        info.system = system;
        info.name = cursor_.String(limits_.maxStringBytes, "a class name");
        const int32_t count = cursor_.Int32();
        if (!Ok() || !CheckNewId(id)) {
            return false;
        }
        // Each member needs at least a one-byte name length and a type byte.
        if (count < 0 || static_cast<size_t>(count) > cursor_.Remaining() / 2) {
            return Fail("class " + Quoted(info.name) + " claims " + std::to_string(count) +
                        " members, more than the " + std::to_string(cursor_.Remaining()) +
                        " bytes left can hold");
        }
        // Counted before the resize, because a MemberInfo takes far more memory than the two bytes
        // a member may take in the stream.
        if (!CountValues(static_cast<size_t>(count))) {
            return false;
        }
        info.members.resize(static_cast<size_t>(count));
        for (MemberInfo& member : info.members) {
            member.name = cursor_.String(limits_.maxStringBytes, "a member name");
            if (!Ok()) {
                return false;
            }
        }
        for (MemberInfo& member : info.members) {
            if (!ParseBinaryType(member, "member " + Quoted(member.name))) {
                return false;
            }
        }
        for (MemberInfo& member : info.members) {
            if (!ParseAdditionalInfo(member, "member " + Quoted(member.name) + " of " + Quoted(info.name))) {
                return false;
            }
        }
        if (!system) {
            info.libraryId = cursor_.Int32();
            if (!Ok() || !CheckLibrary(info.libraryId, "class " + Quoted(info.name))) {
                return false;
            }
        }
        // The layout has to be registered before the values are parsed, since a record nested in
        // them may already repeat it through ClassWithId, as when a node holds another node of its
        // class.
        const size_t classIndex = graph_.classes.size();
        graph_.classes.push_back(std::move(info));
        graph_.metadataByObjectId[id] = classIndex;
        return ParseClassValues(id, start, classIndex, depth);
    }

    // Carries no layout of its own, only the id of an earlier class record whose layout it shares.
    // That record may still be open, with this one nested in its values.
    bool ParseClassWithId(size_t depth, int32_t& id) {
        const size_t start = cursor_.Offset() - 1;
        id = cursor_.Int32();
        const int32_t metadataId = cursor_.Int32();
        if (!Ok() || !CheckNewId(id)) {
            return false;
        }
        const auto metadata = graph_.metadataByObjectId.find(metadataId);
        if (metadata == graph_.metadataByObjectId.end()) {
            return Fail("ClassWithId refers to the metadata of object #" + std::to_string(metadataId) +
                        ", which is not an earlier class record");
        }
        const size_t classIndex = metadata->second;
        // Lets a later record name this one in turn. If #1 defined class index 0, #5 repeats #1
        // and #9 repeats #5, all three map to index 0.
        graph_.metadataByObjectId[id] = classIndex;
        return ParseClassValues(id, start, classIndex, depth);
    }

    // Both forms of class record end here. A primitive member is a bare value with no type byte,
    // while any other member is a record of its own. Whether that record suits the declared type
    // is not checked here but in ResolveGraph. Runs of nulls are refused, as they are handled only
    // in arrays.
    bool ParseClassValues(int32_t id, size_t start, size_t classIndex, size_t depth) {
        RawRecord record;
        record.kind = RawRecord::Kind::Class;
        record.offset = start;
        record.classIndex = classIndex;
        // Nested records may add classes, so the metadata is looked up by index every time.
        const size_t count = graph_.classes[classIndex].members.size();
        record.values.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const MemberInfo member = graph_.classes[classIndex].members[i];
            if (member.type == BinaryType::Primitive) {
                if (!ParsePrimitive(static_cast<uint8_t>(member.primitive), "member " + Quoted(member.name),
                                    record.values[i])) {
                    return false;
                }
                continue;
            }
            const uint8_t type = cursor_.Byte();
            if (!Ok() || !CountRecord() || !ParseValueRecord(type, depth + 1, record.values[i])) {
                return false;
            }
        }
        return Store(id, std::move(record));
    }

    // A string holds no nested records, so it needs no depth, and nothing can take its id between
    // the check and the storing.
    bool ParseString(int32_t& id) {
        RawRecord record;
        record.kind = RawRecord::Kind::String;
        record.offset = cursor_.Offset() - 1;
        id = cursor_.Int32();
        record.text = cursor_.String(limits_.maxStringBytes, "a string");
        if (!Ok() || !CheckNewId(id)) {
            return false;
        }
        return Store(id, std::move(record));
    }

    // The sign is tested first, because a negative length cast to size_t would become a huge
    // number. Passing also adds the length to the total of values, so call it once per array.
    // Length 0 is accepted.
    bool CheckArrayLength(int32_t length) {
        if (length < 0) {
            return Fail("negative array length " + std::to_string(length));
        }
        if (static_cast<size_t>(length) > limits_.maxArrayLength) {
            return Fail("array of " + std::to_string(length) + " elements, more than the limit of " +
                        std::to_string(limits_.maxArrayLength));
        }
        return CountValues(static_cast<size_t>(length));
    }

    // Expects a length that has passed CheckArrayLength. The elements are bare four-byte values,
    // so the size is known in advance: 3 elements need 12 bytes. Comparing that with what is left
    // before the resize stops a short stream from claiming a large array.
    bool ParseInt32Elements(int32_t id, size_t start, int32_t length) {
        const size_t needed = static_cast<size_t>(length) * 4;
        if (needed > cursor_.Remaining()) {
            return Fail("array of " + std::to_string(length) + " Int32 values needs " +
                        std::to_string(needed) + " bytes, but only " + std::to_string(cursor_.Remaining()) +
                        " are left");
        }
        RawRecord record;
        record.kind = RawRecord::Kind::Int32Array;
        record.offset = start;
        record.int32s.resize(static_cast<size_t>(length));
        for (int32_t& value : record.int32s) {
            value = cursor_.Int32();
        }
        if (!Ok()) {
            return false;
        }
        return Store(id, std::move(record));
    }

    bool ParseArraySinglePrimitive(int32_t& id) {
        const size_t start = cursor_.Offset() - 1;
        id = cursor_.Int32();
        const int32_t length = cursor_.Int32();
        const uint8_t primitive = cursor_.Byte();
        if (!Ok() || !CheckNewId(id) || !CheckArrayLength(length)) {
            return false;
        }
        if (primitive != static_cast<uint8_t>(PrimitiveType::Int32)) {
            return Fail("arrays of " + std::string(PrimitiveTypeName(primitive)) + " (" +
                        std::to_string(primitive) + ") are not supported");
        }
        return ParseInt32Elements(id, start, length);
    }

    // No element type is given in this record; each element is a record that tells its own type.
    bool ParseArraySingleObject(size_t depth, int32_t& id) {
        const size_t start = cursor_.Offset() - 1;
        id = cursor_.Int32();
        const int32_t length = cursor_.Int32();
        if (!Ok() || !CheckNewId(id) || !CheckArrayLength(length)) {
            return false;
        }
        return ParseElements(id, start, static_cast<size_t>(length), depth);
    }

    bool ParseBinaryArray(size_t depth, int32_t& id) {
        const size_t start = cursor_.Offset() - 1;
        id = cursor_.Int32();
        const uint8_t shape = cursor_.Byte();
        const int32_t rank = cursor_.Int32();
        if (!Ok() || !CheckNewId(id)) {
            return false;
        }
        // Shape and rank must be settled before the length is read: other shapes and ranks store
        // several lengths or lower bounds here, which would be taken for the fields of a plain
        // array.
        if (shape != static_cast<uint8_t>(BinaryArrayType::Single)) {
            return Fail("BinaryArray of shape " + std::to_string(shape) +
                        " is not supported (only single-dimension)");
        }
        if (rank != 1) {
            return Fail("BinaryArray of rank " + std::to_string(rank) + " is not supported (only rank 1)");
        }
        const int32_t length = cursor_.Int32();
        if (!Ok() || !CheckArrayLength(length)) {
            return false;
        }
        MemberInfo element;
        if (!ParseBinaryType(element, "an array element") ||
            !ParseAdditionalInfo(element, "an array element")) {
            return false;
        }
        // Primitive elements are bare values, while those of other types are records with type
        // bytes, so the two need different readers. The declared element type only steers this
        // choice and is not kept in the RawRecord.
        if (element.type == BinaryType::Primitive) {
            return ParseInt32ElementsOf(element, id, start, length);
        }
        return ParseElements(id, start, static_cast<size_t>(length), depth);
    }

    // Needed because ParseAdditionalInfo also lets Single and Boolean through, which are fine for
    // a member but not as array elements.
    bool ParseInt32ElementsOf(const MemberInfo& element, int32_t id, size_t start, int32_t length) {
        if (element.primitive != PrimitiveType::Int32) {
            return Fail("arrays of " +
                        std::string(PrimitiveTypeName(static_cast<uint8_t>(element.primitive))) +
                        " are not supported");
        }
        return ParseInt32Elements(id, start, length);
    }

    // Elements that are records; runs of nulls may be packed into one record.
    bool ParseElements(int32_t id, size_t start, size_t length, size_t depth) {
        RawRecord record;
        record.kind = RawRecord::Kind::ObjectArray;
        record.offset = start;
        // The length has passed CheckArrayLength in both callers, which bounds this reservation.
        record.values.reserve(length);
        // The loop counts elements, not records. For length 5, a string, a run of 3 nulls and a
        // reference bring the size to 1, 4 and 5, and three records end the array.
        while (record.values.size() < length) {
            const uint8_t type = cursor_.Byte();
            if (!Ok() || !CountRecord()) {
                return false;
            }
            size_t nulls = 0;
            if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                nulls = cursor_.Byte();
            } else if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                const int32_t count = cursor_.Int32();
                // A negative count becomes 0 and is refused below; cast directly it would turn
                // into a huge number.
                nulls = count < 0 ? 0 : static_cast<size_t>(count);
            } else {
                RawValue value;
                if (!ParseValueRecord(type, depth + 1, value)) {
                    return false;
                }
                record.values.push_back(value);
                continue;
            }
            if (!Ok()) {
                return false;
            }
            const size_t room = length - record.values.size();
            // An empty run is refused because it would add nothing to the array. With the upper
            // bound, the array ends at exactly its declared length.
            if (nulls == 0 || nulls > room) {
                return Fail("a run of " + std::to_string(nulls) + " nulls does not fit the " +
                            std::to_string(room) + " elements left in the array");
            }
            // The new elements are default RawValues, whose kind is Null, so that default must not
            // change.
            record.values.resize(record.values.size() + nulls);
        }
        return Store(id, std::move(record));
    }

    Cursor cursor_;
    const NrbfLimits& limits_;
    RawGraph& graph_;
    // Both totals run over the whole stream, not per object or nesting level.
    size_t recordCount_ = 0;
    size_t valueCount_ = 0;
};

}  // namespace

// Expects an empty graph, as ids already in it would count as used. After an error the graph may
// hold part of the stream and should be dropped, as ReadNrbf does. Success says nothing yet about
// the references or the root.
std::string ParseRecords(std::span<const uint8_t> bytes, const NrbfLimits& limits, RawGraph& graph) {
    RecordParser parser(bytes, limits, graph);
    return parser.Run();
}

}  // namespace qb::nrbf
