/*
 * Serializes an object tree into the NRBF byte stream, breadth first. GraphWriter::Write emits the
 * header, puts the root in the pending_ queue and drains it; a nested object, list or array is
 * written as a MemberReference and queued, and its content follows as a record of its own.
 * Primitives and strings are written in place. One counter numbers objects, strings and libraries
 * alike, so ids are unique. LibraryId may itself write a record, so it has to see a library before
 * the record that names it is begun.
 */
#include "platform/storage/nrbf/nrbf_writer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/nrbf/nrbf_format.h"

namespace qb {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// One object whose record comes later, after a MemberReference to it was written.
struct PendingRecord {
    enum class Kind { Object, List, ListItems, Int32Array };
    Kind kind;
    int32_t id;
    // Both pointers refer into the tree passed to Write(), which must stay alive and unchanged
    // until the queue is empty.
    const NrbfObject* object;  // Kind::Object
    const NrbfValue* value;    // the other kinds
};

// The declared type of one member as the stream states it.
struct MemberType {
    BinaryType binaryType;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                           // Class and SystemClass
    std::string library;                             // Class
};

// MemberTypeOf and WriteList both take the name from here, so a member's declared type and the
// list record's own class name agree.
std::string ListTypeName(const NrbfValue& list) {
    std::string name(nrbf::kListPrefix);
    name += list.ClassName();
    if (!list.Library().empty()) {
        name += ", ";
        name += list.Library();
    }
    name += nrbf::kListSuffix;
    return name;
}

MemberType ClassMemberType(const std::string& className, const std::string& library) {
    if (library.empty()) {
        return MemberType{BinaryType::SystemClass, PrimitiveType::Int32, className, ""};
    }
    return MemberType{BinaryType::Class, PrimitiveType::Int32, className, library};
}

MemberType MemberTypeOf(const NrbfValue& value) {
    switch (value.Kind()) {
        case NrbfKind::Int32:
            return MemberType{BinaryType::Primitive, PrimitiveType::Int32, "", ""};
        case NrbfKind::Single:
            return MemberType{BinaryType::Primitive, PrimitiveType::Single, "", ""};
        case NrbfKind::Boolean:
            return MemberType{BinaryType::Primitive, PrimitiveType::Boolean, "", ""};
        case NrbfKind::String:
            return MemberType{BinaryType::String, PrimitiveType::Int32, "", ""};
        case NrbfKind::Int32Array:
            return MemberType{BinaryType::PrimitiveArray, PrimitiveType::Int32, "", ""};
        case NrbfKind::Object:
            return ClassMemberType(value.ClassName(), value.Library());
        case NrbfKind::List:
            // The list type itself counts as a system class, so its library stays empty; the
            // items' library is already inside the name.
            return MemberType{BinaryType::SystemClass, PrimitiveType::Int32, ListTypeName(value), ""};
    }
    return MemberType{BinaryType::Object, PrimitiveType::Int32, "", ""};
}

class GraphWriter {
public:
    std::vector<uint8_t> Write(const NrbfObject& root) {
        // The root takes id 1, and the header states it so that a reader knows where the graph
        // starts.
        const int32_t rootId = nextId_++;
        WriteRecordType(RecordType::SerializedStreamHeader);
        WriteInt32(rootId);
        WriteInt32(-1);  // no header objects
        WriteInt32(1);   // major version
        WriteInt32(0);   // minor version
        pending_.push_back(PendingRecord{PendingRecord::Kind::Object, rootId, &root, nullptr});
        // New records join the back while the front one is written, so the output runs level by
        // level. The loop ends because the tree is finite and each value is queued once, when its
        // parent is written.
        while (!pending_.empty()) {
            const PendingRecord next = pending_.front();
            pending_.pop_front();
            WritePending(next);
        }
        WriteRecordType(RecordType::MessageEnd);
        // A data member is not moved implicitly on return. With out_ moved away and the id maps
        // filled, the writer serves a single Write().
        return std::move(out_);
    }

private:
    void WritePending(const PendingRecord& record) {
        switch (record.kind) {
            case PendingRecord::Kind::Object:
                WriteObject(record.id, *record.object);
                break;
            case PendingRecord::Kind::List:
                WriteList(record.id, *record.value);
                break;
            case PendingRecord::Kind::ListItems:
                WriteListItems(record.id, *record.value);
                break;
            case PendingRecord::Kind::Int32Array:
                WriteInt32Array(record.id, *record.value);
                break;
        }
    }

    void WriteObject(int32_t id, const NrbfObject& object) {
        std::vector<std::string_view> names;
        std::vector<MemberType> types;
        // The header states the types of all members before the first value, hence two passes.
        // Values carry no names, so both passes must keep the same order.
        for (const NrbfMember& member : object.Members()) {
            names.push_back(member.name);
            types.push_back(MemberTypeOf(member.value));
        }
        WriteClassHeader(id, object.ClassName(), object.Library(), names, types);
        for (const NrbfMember& member : object.Members()) {
            WriteMemberValue(member.value);
        }
    }

    void WriteList(int32_t id, const NrbfValue& list) {
        const std::vector<std::string_view> names = {"_items", "_size", "_version"};
        const std::vector<MemberType> types = {
            ClassMemberType(list.ClassName() + "[]", list.Library()),
            MemberType{BinaryType::Primitive, PrimitiveType::Int32, "", ""},
            MemberType{BinaryType::Primitive, PrimitiveType::Int32, "", ""},
        };
        WriteClassHeader(id, ListTypeName(list), "", names, types);
        // These three writes must follow the order of names above. The first is only a reference,
        // so the two numbers come directly behind it and the array is written later.
        WriteReference(PendingRecord::Kind::ListItems, nullptr, &list);
        WriteInt32(static_cast<int32_t>(list.ListItems().size()));
        WriteInt32(list.ListVersion());
    }

    // List<T>._items: every item, then null for each unused slot of the capacity.
    void WriteListItems(int32_t id, const NrbfValue& list) {
        const std::vector<NrbfObject>& items = list.ListItems();
        // The inner max keeps a negative capacity from turning into a huge size_t; the outer one
        // makes length at least the item count, so the subtraction at the end cannot wrap. Two
        // items with capacity 4 give length 4: two references, then a run of two nulls.
        const size_t length = std::max(items.size(), static_cast<size_t>(std::max(list.ListCapacity(), 0)));
        const MemberType itemType = ClassMemberType(list.ClassName(), list.Library());
        // Looked up before the array record begins, because a first lookup writes a BinaryLibrary
        // record, which would otherwise land in the middle of the array.
        const int32_t libraryId = LibraryId(itemType.library);

        WriteRecordType(RecordType::BinaryArray);
        WriteInt32(id);
        WriteByte(static_cast<uint8_t>(nrbf::BinaryArrayType::Single));
        WriteInt32(1);  // rank
        WriteInt32(static_cast<int32_t>(length));
        WriteByte(static_cast<uint8_t>(itemType.binaryType));
        WriteString(itemType.className);
        if (itemType.binaryType == BinaryType::Class) {
            WriteInt32(libraryId);
        }
        for (const NrbfObject& item : items) {
            WriteReference(PendingRecord::Kind::Object, &item, nullptr);
        }
        WriteNulls(length - items.size());
    }

    void WriteInt32Array(int32_t id, const NrbfValue& array) {
        const std::vector<int32_t>& values = array.AsInt32Array();
        WriteRecordType(RecordType::ArraySinglePrimitive);
        WriteInt32(id);
        WriteInt32(static_cast<int32_t>(values.size()));
        WriteByte(static_cast<uint8_t>(PrimitiveType::Int32));
        for (int32_t value : values) {
            WriteInt32(value);
        }
    }

    // ClassWithMembersAndTypes, SystemClassWithMembersAndTypes, or ClassWithId when a class
    // with exactly this metadata was written before. Libraries it names come first.
    void WriteClassHeader(int32_t id, const std::string& className, const std::string& library,
                          const std::vector<std::string_view>& names, const std::vector<MemberType>& types) {
        const int32_t libraryId = LibraryId(library);
        // Called for the side effect: libraries not seen so far get their records now, so the
        // lookup in WriteAdditionalTypeInfo writes nothing inside the class record.
        for (const MemberType& type : types) {
            LibraryId(type.library);
        }
        // The key includes the member types because two objects of one class can differ in them,
        // for example when a nested member is declared with another class name.
        const std::string signature = MetadataSignature(className, library, names, types);
        const auto known = metadataIds_.find(signature);
        if (known != metadataIds_.end()) {
            // The reference is to the object that first carried the full metadata, not to an id of
            // the class. If objects 5 and 7 share a signature, 5 writes the full header and 7
            // writes only the numbers 7 and 5 before its values.
            WriteRecordType(RecordType::ClassWithId);
            WriteInt32(id);
            WriteInt32(known->second);
            return;
        }
        metadataIds_.emplace(signature, id);

        const bool system = library.empty();
        WriteRecordType(system ? RecordType::SystemClassWithMembersAndTypes
                               : RecordType::ClassWithMembersAndTypes);
        WriteInt32(id);
        WriteString(className);
        WriteInt32(static_cast<int32_t>(names.size()));
        for (std::string_view name : names) {
            WriteString(name);
        }
        // All type bytes come before the first extra detail, so these two loops cannot be merged:
        // a reader needs the types to know which details to expect.
        for (const MemberType& type : types) {
            WriteByte(static_cast<uint8_t>(type.binaryType));
        }
        for (const MemberType& type : types) {
            WriteAdditionalTypeInfo(type);
        }
        if (!system) {
            WriteInt32(libraryId);
        }
    }

    void WriteAdditionalTypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                WriteByte(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                WriteString(type.className);
                break;
            case BinaryType::Class:
                WriteString(type.className);
                WriteInt32(LibraryId(type.library));
                break;
            default:
                break;
        }
    }

    void WriteMemberValue(const NrbfValue& value) {
        // These kinds are written as bare bytes without a record type, because the class header
        // has already declared them. They cannot be null, so they return before the null check.
        switch (value.Kind()) {
            case NrbfKind::Int32:
                WriteInt32(value.AsInt32());
                return;
            case NrbfKind::Single:
                WriteSingle(value.AsSingle());
                return;
            case NrbfKind::Boolean:
                WriteByte(value.AsBoolean() ? 1 : 0);
                return;
            default:
                break;
        }
        if (value.IsNull()) {
            WriteRecordType(RecordType::ObjectNull);
            return;
        }
        switch (value.Kind()) {
            case NrbfKind::String:
                // Strings stand inline and use up an id, though no reference to it is written;
                // equal strings are written out again each time.
                WriteRecordType(RecordType::BinaryObjectString);
                WriteInt32(nextId_++);
                WriteString(value.AsString());
                break;
            case NrbfKind::Int32Array:
                WriteReference(PendingRecord::Kind::Int32Array, nullptr, &value);
                break;
            case NrbfKind::Object:
                WriteReference(PendingRecord::Kind::Object, value.AsObject(), nullptr);
                break;
            case NrbfKind::List:
                WriteReference(PendingRecord::Kind::List, nullptr, &value);
                break;
            default:
                break;
        }
    }

    // Hands out the id at once and defers the content. The queued entry carries the same id, which
    // its record must use for this reference to resolve.
    void WriteReference(PendingRecord::Kind kind, const NrbfObject* object, const NrbfValue* value) {
        const int32_t id = nextId_++;
        WriteRecordType(RecordType::MemberReference);
        WriteInt32(id);
        pending_.push_back(PendingRecord{kind, id, object, value});
    }

    // BinaryFormatter's null runs inside arrays: one ObjectNull, or a counted record.
    void WriteNulls(size_t count) {
        if (count == 0) {
            return;
        }
        if (count == 1) {
            WriteRecordType(RecordType::ObjectNull);
        } else if (count < 256) {
            // A single byte holds counts up to 255; from 256 on, the four-byte form below is
            // needed.
            WriteRecordType(RecordType::ObjectNullMultiple256);
            WriteByte(static_cast<uint8_t>(count));
        } else {
            WriteRecordType(RecordType::ObjectNullMultiple);
            WriteInt32(static_cast<int32_t>(count));
        }
    }

    // The id of a library, writing its BinaryLibrary record the first time. 0 for none.
    int32_t LibraryId(const std::string& library) {
        if (library.empty()) {
            return 0;
        }
        const auto known = libraryIds_.find(library);
        if (known != libraryIds_.end()) {
            return known->second;
        }
        const int32_t id = nextId_++;
        libraryIds_.emplace(library, id);
        WriteRecordType(RecordType::BinaryLibrary);
        WriteInt32(id);
        WriteString(library);
        return id;
    }

    static std::string MetadataSignature(const std::string& className, const std::string& library,
                                         const std::vector<std::string_view>& names,
                                         const std::vector<MemberType>& types) {
        std::string signature = className + '\n' + library + '\n';
        for (size_t i = 0; i < names.size(); ++i) {
            signature += names[i];
            signature += '\t';
            signature += std::to_string(static_cast<int>(types[i].binaryType)) + '\t';
            signature += std::to_string(static_cast<int>(types[i].primitive)) + '\t';
            signature += types[i].className + '\t' + types[i].library + '\n';
        }
        return signature;
    }

    void WriteRecordType(RecordType type) { WriteByte(static_cast<uint8_t>(type)); }
    void WriteByte(uint8_t value) { out_.push_back(value); }

    void WriteInt32(int32_t value) {
        // The shifts fix the byte order to little-endian on any machine: 300 is 0x12C and goes out
        // as 2C 01 00 00.
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            out_.push_back(static_cast<uint8_t>(bits >> shift));
        }
    }

    void WriteSingle(float value) {
        uint32_t bits = 0;
        // Keeps the exact bit pattern, including the sign of zero; 1.0f is 0x3F800000 and goes out
        // as 00 00 80 3F.
        std::memcpy(&bits, &value, sizeof bits);
        WriteInt32(static_cast<int32_t>(bits));
    }

    // Length in 7-bit groups, low group first, high bit set on every byte but the last.
    void WriteString(std::string_view text) {
        // Counts bytes, not characters. For 300 the first byte is AC, the low seven bits 2C with
        // the high bit set; 300 >> 7 leaves 2, so the prefix is AC 02. Lengths up to 127 take one
        // byte.
        uint32_t length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            out_.push_back(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> out_;
    // Starting at 1 leaves 0 free for LibraryId() to mean no library.
    int32_t nextId_ = 1;
    std::deque<PendingRecord> pending_;
    std::map<std::string, int32_t> libraryIds_;
    std::map<std::string, int32_t> metadataIds_;
};

}  // namespace

std::vector<uint8_t> WriteNrbf(const NrbfObject& root) {
    GraphWriter writer;
    return writer.Write(root);
}

}  // namespace qb
