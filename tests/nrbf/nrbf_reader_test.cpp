// The reader on streams our writer never makes: shapes BinaryFormatter may write, which it must
// accept, and broken or hostile streams, which it must refuse with a message and no crash.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "level_records.h"
#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_writer.h"
#include "record_bytes.h"

namespace qb {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using test::ClassMember;
using test::Int32Member;
using test::MemberLayout;
using test::ObjectMember;
using test::RecordBytes;
using test::StringMember;

// The element type sits between the double brackets with its assembly name after it. The reader is
// expected to report a list of this type as class "Item".
const char* const kListOfItems =
    "System.Collections.Generic.List`1[[Item, Quibblox, Version=1.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

// A system class is described by its name alone in the format, without a library id, hence the 0.
MemberLayout ListMember(std::string name) {
    return MemberLayout{std::move(name), BinaryType::SystemClass, PrimitiveType::Int32, kListOfItems, 0};
}

// The order fixes what must follow a list's class record: the _items value, then _size, then
// _version. Callers can leave the name of `items` empty since it is replaced here.
std::vector<MemberLayout> ListMembers(MemberLayout items) {
    items.name = "_items";
    return {items, Int32Member("_size"), Int32Member("_version")};
}

// Root "Node" {value: Int32, next: Node}; `next` holds whatever `tail` appends.
RecordBytes NodeRoot(int32_t value) {
    // Object id 1 and library id 2 are taken, so tails number their own objects from 3. A tail has
    // to supply the value of `next` before anything else, and End() to close the stream.
    RecordBytes b;
    b.Header()
        .Library(2)
        .Class(1, "Node", {Int32Member("value"), ClassMember("next", "Node", 2)}, 2)
        .Int32(value);
    return b;
}

// The patch offsets in BadStreams and the 86-byte prefix in RefusesRandomBytes depend on this
// record's exact layout, so changing its class or members shifts them.
std::vector<uint8_t> ValidFile() {
    return WriteNrbf(test::ToNrbf(test::LevelSave{7, 2, 0}));
}

// ---- Accepted shapes -------------------------------------------------------------------------

TEST(NrbfReader, FollowsForwardAndBackwardReferences) {
    // Root -> #3 (forward), #3 -> ClassWithId #4 (forward), #4 -> null.
    RecordBytes b = NodeRoot(1);
    // Ref(3) fills the root's open `next` slot before object 3 exists. ClassWithId(3, 1) borrows
    // the member layout of object 1, so only the values follow it.
    b.Ref(3).ClassWithId(3, 1).Int32(2).Ref(4).ClassWithId(4, 1).Int32(3).Null().End();
    const NrbfReadResult read = ReadNrbf(b.Bytes());
    ASSERT_TRUE(read.ok) << read.error;
    const NrbfObject* second = read.root.Find("next")->AsObject();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Find("value")->AsInt32(), 2);
    const NrbfObject* third = second->Find("next")->AsObject();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Find("value")->AsInt32(), 3);
    EXPECT_TRUE(third->Find("next")->IsNull());
    // A null record names no class, so "Node" has to come from the declared type of the member.
    EXPECT_EQ(third->Find("next")->ClassName(), "Node");
}

TEST(NrbfReader, ReadsRecordsWrittenInline) {
    // Nested class records inline in their member slots, one preceded by its own BinaryLibrary,
    // with negative ids as BinaryFormatter gives inline value types; a boxed Int32 and a string
    // in object-typed members.
    RecordBytes b;
    b.Header().Library(2).Library(3, "Geometry");
    // The values that follow must come in this member order: point, other, boxed, text.
    b.Class(1, "Root",
            {ClassMember("point", "Point", 3), ObjectMember("other"), ObjectMember("boxed"),
             ObjectMember("text")},
            2);
    // The record stands where the member's value belongs, so no reference to -5 is needed.
    b.Class(-5, "Point", {Int32Member("x")}, 3).Int32(9);
    // The BinaryLibrary record does not fill the slot; the class record after it does. As `other`
    // is declared as a plain object, its class and library are known only from that record.
    b.Library(4, "Other").Class(-6, "Thing", {Int32Member("y")}, 4).Int32(8);
    // A boxed primitive carries its own type byte, since the object-typed member does not say what
    // it holds.
    b.Record(RecordType::MemberPrimitiveTyped).Byte(static_cast<uint8_t>(PrimitiveType::Int32)).Int32(77);
    b.Text(6, "hello").End();
    const NrbfReadResult read = ReadNrbf(b.Bytes());
    ASSERT_TRUE(read.ok) << read.error;
    const NrbfObject* point = read.root.Find("point")->AsObject();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Library(), "Geometry");
    EXPECT_EQ(point->Find("x")->AsInt32(), 9);
    const NrbfObject* other = read.root.Find("other")->AsObject();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Library(), "Other");
    EXPECT_EQ(other->Find("y")->AsInt32(), 8);
    EXPECT_EQ(read.root.Find("boxed")->AsInt32(), 77);
    EXPECT_EQ(read.root.Find("text")->AsString(), "hello");
}

TEST(NrbfReader, ReadsListItemsFromAnyArrayRecord) {
    // _items as ArraySingleObject (List<object> style) with a packed null run, and an Int32
    // member array as a BinaryArray of primitives.
    RecordBytes b;
    b.Header().Library(2);
    // Objects 3 and 4 are the list and the number array, both written after the root.
    b.Class(1, "Root", {ListMember("items"), MemberLayout{"numbers", BinaryType::PrimitiveArray}}, 2)
        .Ref(3)
        .Ref(4);
    // _items refers to array 5, _size is 2 and _version is 9.
    b.Class(3, kListOfItems, ListMembers(ObjectMember("")), 0).Ref(5).Int32(2).Int32(9);
    // After the id come shape 0 (single-dimensional), rank 1, length 2, then the element type:
    // primitive, Int32. The two values follow directly, without a record of their own.
    b.Record(RecordType::BinaryArray).Int32(4).Byte(0).Int32(1).Int32(2).Byte(0).Byte(8).Int32(10).Int32(20);
    // Array 5 has length 4: two references and one run of two nulls fill it exactly.
    b.Record(RecordType::ArraySingleObject)
        .Int32(5)
        .Int32(4)
        .Ref(6)
        .Ref(7)
        .Record(RecordType::ObjectNullMultiple256)
        .Byte(2);
    // Item 7 reuses the metadata of item 6, which therefore has to come first.
    b.Class(6, "Item", {Int32Member("v")}, 2).Int32(1).ClassWithId(7, 6).Int32(2).End();
    const NrbfReadResult read = ReadNrbf(b.Bytes());
    ASSERT_TRUE(read.ok) << read.error;
    const NrbfValue& items = *read.root.Find("items");
    // The item count follows _size, 2, while the capacity follows the array length, 4. The two
    // null slots are unused space and not items.
    ASSERT_EQ(items.ListItems().size(), 2u);
    // The array is declared as plain objects, so it cannot supply this class name.
    EXPECT_EQ(items.ClassName(), "Item");
    EXPECT_EQ(items.Library(), kQuibbloxLibrary);
    EXPECT_EQ(items.ListCapacity(), 4);
    EXPECT_EQ(items.ListVersion(), 9);
    EXPECT_EQ(items.ListItems()[1].Find("v")->AsInt32(), 2);
    EXPECT_EQ(read.root.Find("numbers")->AsInt32Array(), (std::vector<int32_t>{10, 20}));
}

// Both members refer to object 3. The result is a tree of values, so each member gets its own
// equal Leaf and the sharing is not kept.
TEST(NrbfReader, ReadsASharedObjectAsTwoCopies) {
    RecordBytes b;
    b.Header()
        .Library(2)
        .Class(1, "Pair", {ClassMember("a", "Leaf", 2), ClassMember("b", "Leaf", 2)}, 2)
        .Ref(3)
        .Ref(3);
    b.Class(3, "Leaf", {Int32Member("v")}, 2).Int32(5).End();
    const NrbfReadResult read = ReadNrbf(b.Bytes());
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.root.Find("a")->AsObject()->Find("v")->AsInt32(), 5);
    EXPECT_EQ(*read.root.Find("a"), *read.root.Find("b"));
}

// ---- Refused streams -------------------------------------------------------------------------

struct BadStream {
    const char* name;
    std::vector<uint8_t> bytes;
    // Only a substring is checked, so the rest of the message can change freely.
    const char* expected;  // a fragment of the error
};

// Overwrites in place and keeps the length. The copy has no bounds check, so `at` plus the size of
// `with` must stay within `bytes`. Taking `bytes` by value leaves the caller's stream unchanged
// for the next case.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, std::vector<uint8_t> with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<long>(at));
    return bytes;
}

std::vector<uint8_t> Appended(std::vector<uint8_t> bytes, std::vector<uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

// Offsets in ValidFile(): the library name length is at 22, the class record at 86, its
// member count at 107, its member-type bytes at 149 and their primitive types at 152.
std::vector<BadStream> BadStreams() {
    const std::vector<uint8_t> valid = ValidFile();
    // The patched numbers are little-endian: 0x40, 0x42, 0x0F, 0 is 1000000. A string length holds
    // seven bits per byte, low bits first, so 0xFF, 0x7F is 127 + 127 * 128 = 16383, far more than
    // the file holds.
    std::vector<BadStream> cases = {
        {"empty file", {}, "file ends"},
        {"not NRBF at all", {'P', 'K', 3, 4, 0, 0}, "not an NRBF stream"},
        {"version 2.0", Patched(valid, 9, {2}), "unsupported format version 2.0"},
        {"no MessageEnd", std::vector<uint8_t>(valid.begin(), valid.end() - 1), "ends without MessageEnd"},
        {"bytes after MessageEnd", Appended(valid, {0, 0}), "2 bytes follow MessageEnd"},
        {"unknown record type", Patched(valid, 86, {0x42}), "unexpected record type unknown (66)"},
        {"ClassWithMembers (untyped) record", Patched(valid, 86, {3}),
         "ClassWithMembers (3) is not supported"},
        {"string length past the end", Patched(valid, 22, {0xFF, 0x7F}), "claims 16383 bytes"},
        {"member count past the end", Patched(valid, 107, {0x40, 0x42, 0x0F, 0}), "claims 1000000 members"},
        {"negative member count", Patched(valid, 107, {0xFF, 0xFF, 0xFF, 0xFF}), "claims -1 members"},
        {"unknown member type", Patched(valid, 149, {9}), "unknown member type 9"},
        {"unsupported primitive", Patched(valid, 152, {6}), "primitive type Double (6)"},
    };
    // Takes the finished builder and stores a copy of its bytes, so the temporary that each call
    // chains together may die afterwards.
    const auto add = [&cases](const char* name, const RecordBytes& b, const char* expected) {
        cases.push_back({name, b.Bytes(), expected});
    };
    RecordBytes b;
    add("cycle through itself", NodeRoot(1).Ref(1).End(), "object #1 refers back to itself");
    // Object 1 refers to 3 and 3 back to 1. Each reference resolves on its own; the loop appears
    // only when the tree is built.
    add("cycle of two", NodeRoot(1).Ref(3).ClassWithId(3, 1).Int32(2).Ref(1).End(), "(a cycle)");
    add("dangling reference", NodeRoot(1).Ref(99).End(),
        "refers to object #99, which the stream does not hold");
    // The second record with id 3 is well formed in itself. Accepting it would leave Ref(3) with
    // two possible targets.
    add("duplicate object id",
        NodeRoot(1).Ref(3).ClassWithId(3, 1).Int32(2).Null().ClassWithId(3, 1).Int32(3).Null().End(),
        "object id 3 is used twice");
    // Object 42 is never written, so the member layout to read object 3 with is unknown.
    add("ClassWithId without metadata", NodeRoot(1).Ref(3).ClassWithId(3, 42).Int32(2).Null().End(),
        "metadata of object #42");
    add("undefined library", RecordBytes().Header().Class(1, "Node", {Int32Member("v")}, 7).Int32(1).End(),
        "library #7, which has not been defined");
    // The header names object 5 as root, but the stream holds only object 1.
    add("root id missing", RecordBytes().Header(5).Library(2).Class(1, "A", {}, 2).End(),
        "refers to object #5");
    add("root is a string", RecordBytes().Header(1).Text(1, "x").End(), "is a string, not a class record");
    // A run of two nulls would fill two slots, whereas a member has one. Such runs belong in
    // arrays.
    add("null run in a member slot", NodeRoot(1).Record(RecordType::ObjectNullMultiple256).Byte(2).End(),
        "ObjectNullMultiple256 (13) is not supported here");
    // NodeRoot leaves `next` open, so the end marker arrives where a value is still due.
    add("MessageEnd in a member slot", NodeRoot(1).End(), "unexpected record type MessageEnd");
    add("string where a class belongs", NodeRoot(1).Text(3, "x").End(),
        "should hold a class record, but object #3 is a string");
    add("Boolean that is 2",
        RecordBytes()
            .Header()
            .Library(2)
            .Class(1, "A", {{"b", BinaryType::Primitive, PrimitiveType::Boolean}}, 2)
            .Byte(2)
            .End(),
        "must be 0 or 1");
    // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte.
    add("invalid UTF-8",
        RecordBytes().Header().Library(2).Class(1, "A", {StringMember("s")}, 2).Text(3, "\xC3\x28").End(),
        "not valid UTF-8");
    // 0xC0 0xAF would spell "/" in two bytes although one is enough, which UTF-8 forbids.
    add("overlong UTF-8",
        RecordBytes().Header().Library(2).Class(1, "A", {StringMember("s")}, 2).Text(3, "\xC0\xAF").End(),
        "not valid UTF-8");
    // Each 0x80 sets the continuation bit and adds no value. Five bytes already hold more than the
    // 31 bits a length needs, so a fifth byte that asks for a sixth has to be refused.
    add("length prefix over five bytes",
        RecordBytes()
            .Header()
            .Record(RecordType::BinaryLibrary)
            .Int32(2)
            .Byte(0x80)
            .Byte(0x80)
            .Byte(0x80)
            .Byte(0x80)
            .Byte(0x80)
            .Byte(1),
        "runs over five bytes");
    // The single member is declared as a primitive array, and the record appended by each case
    // stands inline in its slot with object id 3.
    const auto rootWithArray = [] {
        RecordBytes r;
        r.Header().Library(2).Class(1, "A", {MemberLayout{"a", BinaryType::PrimitiveArray}}, 2);
        return r;
    };
    // 1000 elements of 4 bytes are announced and almost none are there, so the size has to be
    // checked against the remaining bytes before reading.
    add("Int32 array longer than the file",
        rootWithArray().Record(RecordType::ArraySinglePrimitive).Int32(3).Int32(1000).Byte(8).End(),
        "needs 4000 bytes");
    add("negative array length",
        rootWithArray().Record(RecordType::ArraySinglePrimitive).Int32(3).Int32(-2).Byte(8).End(),
        "negative array length -2");
    // 0x7FFFFFFF elements of 4 bytes exceed 32-bit arithmetic. The expected message is about the
    // limit, not about the bytes left.
    add("huge array",
        rootWithArray().Record(RecordType::ArraySinglePrimitive).Int32(3).Int32(0x7FFFFFFF).Byte(8).End(),
        "more than the limit");
    add("array of Double",
        rootWithArray().Record(RecordType::ArraySinglePrimitive).Int32(3).Int32(1).Byte(6).End(),
        "arrays of Double (6) are not supported");
    add("ArraySingleString", rootWithArray().Record(RecordType::ArraySingleString).Int32(3).Int32(0).End(),
        "ArraySingleString (17) is not supported");
    // Shape 2 is a rectangular array, so one length is given for each of the two dimensions.
    add("rank-2 BinaryArray",
        rootWithArray().Record(RecordType::BinaryArray).Int32(3).Byte(2).Int32(2).Int32(1).Int32(1).End(),
        "shape 2 is not supported");
    // Shape 0 is single-dimensional and contradicts rank 3. The stream stops after the rank, so
    // the error has to come before the lengths are read.
    add("BinaryArray rank 3", rootWithArray().Record(RecordType::BinaryArray).Int32(3).Byte(0).Int32(3).End(),
        "rank 3");
    add("null run past the array end",
        rootWithArray()
            .Record(RecordType::ArraySingleObject)
            .Int32(3)
            .Int32(2)
            .Record(RecordType::ObjectNullMultiple)
            .Int32(3)
            .End(),
        "a run of 3 nulls does not fit the 2 elements");
    // A run of zero would use up a record without filling a slot.
    add("empty null run",
        rootWithArray()
            .Record(RecordType::ArraySingleObject)
            .Int32(3)
            .Int32(2)
            .Record(RecordType::ObjectNullMultiple256)
            .Byte(0)
            .End(),
        "a run of 0 nulls");
    // The array is empty, yet the record kind alone makes it the wrong type for the member.
    add("object array where Int32[] belongs",
        rootWithArray().Record(RecordType::ArraySingleObject).Int32(3).Int32(0).End(),
        "should hold an Int32 array");
    // Builds a list whose array has exactly one slot, holding either null or an empty Item. `size`
    // goes into _size unchecked, so it can disagree with that slot.
    const auto rootWithList = [](int32_t size, bool nullItem) {
        RecordBytes r;
        r.Header().Library(2).Class(1, "Root", {ListMember("items")}, 2).Ref(3);
        r.Class(3, kListOfItems, ListMembers(ClassMember("", "Item[]", 2)), 0).Ref(4).Int32(size).Int32(1);
        // Element type byte 4 means a class, so the class name and its library id, 2, follow.
        r.Record(RecordType::BinaryArray).Int32(4).Byte(0).Int32(1).Int32(1).Byte(4).String("Item").Int32(2);
        if (nullItem) {
            r.Null();
        } else {
            r.Ref(5).Class(5, "Item", {}, 2);
        }
        return r.End();
    };
    // The null lies within _size. Nulls past _size are unused capacity, which
    // ReadsListItemsFromAnyArrayRecord accepts.
    add("null list item", rootWithList(1, true), "list item 0 is null");
    add("list size past its slots", rootWithList(2, false), "_size 2 does not fit its 1 slots");
    add("negative list size", rootWithList(-1, false), "_size -1");
    return cases;
}

TEST(NrbfReader, RefusesBrokenStreamsWithAMessage) {
    for (const BadStream& bad : BadStreams()) {
        SCOPED_TRACE(bad.name);
        const NrbfReadResult read = ReadNrbf(bad.bytes);
        // Both checks are non-fatal, so one wrong case does not hide the ones after it. The trace
        // names the case.
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.error.find(bad.expected), std::string::npos) << "error was: " << read.error;
    }
}

TEST(NrbfReader, RefusesEveryTruncationOfEveryRecordKind) {
    const std::vector<NrbfObject> records = {
        test::ToNrbf(test::LevelSave{7, 2, 0}),
        test::ToNrbf(test::BoardSnapshot{{{8, 0, 0}, {2048, 3, 3}, {4, 1, 2}}, 3}),
        test::ToNrbf(test::DefaultLevelRecord()),
        test::ProbeRecord(),
    };
    for (const NrbfObject& record : records) {
        const std::vector<uint8_t> bytes = WriteNrbf(record);
        // Runs from the empty stream up to one byte short. The last byte is MessageEnd, so even
        // the longest cut is incomplete and must be refused.
        for (size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(record.ClassName() + " cut to " + std::to_string(length) + " bytes");
            // The span ends at the cut while the whole buffer lies behind it.
            const NrbfReadResult read = ReadNrbf(std::span<const uint8_t>(bytes.data(), length));
            EXPECT_FALSE(read.ok);
            EXPECT_FALSE(read.error.empty());
        }
    }
}

TEST(NrbfReader, RefusesRandomBytes) {
    // The fixed seed repeats the same buffers on each run with a given standard library, so a
    // failing round can be run again.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> length(0, 300);
    const std::vector<uint8_t> header = ValidFile();
    for (int round = 0; round < 3000; ++round) {
        // Half the buffers start with a real header and library so the noise reaches the records.
        std::vector<uint8_t> bytes;
        if (round % 2 == 1) {
            // 86 is where the class record starts in ValidFile(), so the noise begins right at a
            // record type byte.
            bytes.assign(header.begin(), header.begin() + 86);
        }
        // May be 0, which leaves an empty buffer or the bare prefix. Both have to be refused too.
        const size_t noise = length(random);
        for (size_t i = 0; i < noise; ++i) {
            bytes.push_back(static_cast<uint8_t>(byte(random)));
        }
        const NrbfReadResult read = ReadNrbf(bytes);
        EXPECT_FALSE(read.ok) << "round " << round;
        EXPECT_FALSE(read.error.empty());
    }
}

// Flipping any byte of a real file either still reads or fails with a message; never anything else.
TEST(NrbfReader, SurvivesEverySingleByteChange) {
    const std::vector<uint8_t> bytes =
        WriteNrbf(test::ToNrbf(test::BoardSnapshot{{{8, 0, 0}, {2048, 3, 3}}, 2}));
    for (size_t at = 0; at < bytes.size(); ++at) {
        // These values are the edges of a byte: zero, all bits set, and both sides of the top bit,
        // which marks continuation in string lengths. Where the value equals the original byte,
        // the file is unchanged.
        for (const uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}}) {
            std::vector<uint8_t> changed = bytes;
            changed[at] = value;
            const NrbfReadResult read = ReadNrbf(changed);
            // A changed value may still be a valid file, so success is not fixed in advance. What
            // must hold is that an error text is present exactly when reading failed.
            EXPECT_EQ(read.ok, read.error.empty()) << "byte " << at;
        }
    }
}

// ---- Limits ----------------------------------------------------------------------------------

NrbfObject Chain(int depth) {
    NrbfObject object("Link");
    object.Add("next", depth == 0 ? NrbfValue::NullObject("Link") : NrbfValue::Object(Chain(depth - 1)));
    return object;
}

TEST(NrbfReader, BoundsNestingRecordsAndExpansion) {
    // Chain(100) nests 101 objects, over the default depth of 64 and under the 200 allowed below.
    // The second read shows that the limit alone causes the refusal.
    const std::vector<uint8_t> deep = WriteNrbf(Chain(100));
    EXPECT_NE(ReadNrbf(deep).error.find("nested deeper than 64"), std::string::npos);
    NrbfLimits roomy;
    roomy.maxDepth = 200;
    EXPECT_TRUE(ReadNrbf(deep, roomy).ok);

    NrbfLimits fewRecords;
    fewRecords.maxRecords = 10;
    // Chain(20) has 21 objects, so its class records alone pass the limit of 10.
    EXPECT_NE(ReadNrbf(WriteNrbf(Chain(20)), fewRecords).error.find("more than 10 records"),
              std::string::npos);

    NrbfLimits shortStrings;
    // The library name, 63 bytes long, already exceeds this.
    shortStrings.maxStringBytes = 8;
    EXPECT_NE(ReadNrbf(ValidFile(), shortStrings).error.find("more than the limit of 8"), std::string::npos);

    // Forty objects that each refer to the next one twice unfold into 2^40 copies.
    RecordBytes b;
    b.Header()
        .Library(2)
        .Class(1, "Pair", {ClassMember("a", "Pair", 2), ClassMember("b", "Pair", 2)}, 2)
        .Ref(3)
        .Ref(3);
    // Each object refers twice to the next, so copies double at each step: #3 is needed 2 times,
    // #4 4 times, #5 8 times. The stream has just 42 class records and no deep nesting or cycle,
    // so the other limits do not stop it.
    for (int32_t id = 3; id < 43; ++id) {
        b.ClassWithId(id, 1).Ref(id + 1).Ref(id + 1);
    }
    b.ClassWithId(43, 1).Null().Null().End();
    EXPECT_NE(ReadNrbf(b.Bytes()).error.find("unfolds into more than"), std::string::npos);
}

}  // namespace
}  // namespace qb
