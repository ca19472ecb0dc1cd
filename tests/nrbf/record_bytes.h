/*
 * Builds a byte stream by chaining: each writing method appends to one vector and returns the
 * builder, so a test reads as the list of records it feeds to the reader. Single bytes, integers
 * and length-prefixed strings are the base, and whole records are put together from them. The
 * caller keeps the order: the header first, a class record directly followed by its member values,
 * the end record last.
 */
#pragma once
// Hand-written NRBF streams for reader tests: shapes our writer never makes (forward and
// inline records, cycles, broken lengths). Each call appends raw bytes; nothing is checked.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/nrbf_format.h"
#include "platform/storage/nrbf/nrbf_value.h"

namespace qb::test {

// One member of a class record's metadata: its name, binary type and the type's extra bytes.
struct MemberLayout {
    std::string name;
    nrbf::BinaryType type;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className;                                       // Class, SystemClass
    int32_t libraryId = 0;                                       // Class
};

// The primitive type is left to the default in MemberLayout, so changing that default changes what
// this member is.
inline MemberLayout Int32Member(std::string name) {
    return {std::move(name), nrbf::BinaryType::Primitive};
}
inline MemberLayout StringMember(std::string name) {
    return {std::move(name), nrbf::BinaryType::String};
}
inline MemberLayout ObjectMember(std::string name) {
    return {std::move(name), nrbf::BinaryType::Object};
}
// The primitive type is passed only to reach the fields after it; Class() doesn't write it for
// this kind.
inline MemberLayout ClassMember(std::string name, std::string className, int32_t libraryId) {
    return {std::move(name), nrbf::BinaryType::Class, nrbf::PrimitiveType::Int32, std::move(className),
            libraryId};
}

class RecordBytes {
public:
    RecordBytes& Byte(uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    RecordBytes& Record(nrbf::RecordType type) { return Byte(static_cast<uint8_t>(type)); }

    // Low byte first. The cast to unsigned keeps the shift plain for negative values: -1 gives
    // four FF bytes, 1 gives 01 00 00 00.
    RecordBytes& Int32(int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
        }
        return *this;
    }

    // The length goes first, seven bits to a byte from the low end, with the high bit set while
    // more follow: 300 bytes of text start with AC 02. It counts bytes, not characters, and an
    // empty text is a single 00.
    RecordBytes& String(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }

    RecordBytes& Header(int32_t rootId = 1) {
        return Record(nrbf::RecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }

    RecordBytes& Library(int32_t id, std::string_view name = kQuibbloxLibrary) {
        return Record(nrbf::RecordType::BinaryLibrary).Int32(id).String(name);
    }

    // ClassWithMembersAndTypes (or the system variant when libraryId is 0); values follow.
    RecordBytes& Class(int32_t id, std::string_view name, const std::vector<MemberLayout>& members,
                       int32_t libraryId) {
        Record(libraryId == 0 ? nrbf::RecordType::SystemClassWithMembersAndTypes
                              : nrbf::RecordType::ClassWithMembersAndTypes);
        Int32(id).String(name).Int32(static_cast<int32_t>(members.size()));
        // Three passes, because the format groups all names, then all type bytes, then the extra
        // data; a String or Object member adds nothing to the last group.
        for (const MemberLayout& m : members) {
            String(m.name);
        }
        for (const MemberLayout& m : members) {
            Byte(static_cast<uint8_t>(m.type));
        }
        for (const MemberLayout& m : members) {
            if (m.type == nrbf::BinaryType::Primitive || m.type == nrbf::BinaryType::PrimitiveArray) {
                Byte(static_cast<uint8_t>(m.primitive));
            } else if (m.type == nrbf::BinaryType::SystemClass) {
                String(m.className);
            } else if (m.type == nrbf::BinaryType::Class) {
                String(m.className).Int32(m.libraryId);
            }
        }
        // A system class has no library field at all, so writing a 0 here would shift every value
        // after it.
        if (libraryId != 0) {
            Int32(libraryId);
        }
        return *this;
    }

    // Takes names and types from the earlier class record whose id is metadataId, so only the
    // values follow, in that record's member order.
    RecordBytes& ClassWithId(int32_t id, int32_t metadataId) {
        return Record(nrbf::RecordType::ClassWithId).Int32(id).Int32(metadataId);
    }
    // The id may belong to a record that comes later or encloses this one, which is how forward
    // references and cycles are made.
    RecordBytes& Ref(int32_t id) { return Record(nrbf::RecordType::MemberReference).Int32(id); }
    RecordBytes& Null() { return Record(nrbf::RecordType::ObjectNull); }
    RecordBytes& Text(int32_t id, std::string_view text) {
        return Record(nrbf::RecordType::BinaryObjectString).Int32(id).String(text);
    }
    RecordBytes& End() { return Record(nrbf::RecordType::MessageEnd); }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace qb::test
