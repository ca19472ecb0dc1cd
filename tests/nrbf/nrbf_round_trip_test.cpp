// Everything the writer can express reads back equal, and the writer's bytes follow
// BinaryFormatter's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "level_records.h"
#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_text.h"
#include "platform/storage/nrbf/nrbf_writer.h"

namespace qb {
namespace {

using namespace std::string_view_literals;

using test::BoardMonster;
using test::BoardSnapshot;
using test::LevelRecord;
using test::LevelSave;

NrbfObject Item(int32_t value) {
    return NrbfObject("Shape+Item").AddInt32("value", value);
}

// The values run from 0 to count - 1, so items that are swapped or lost make the lists unequal.
std::vector<NrbfObject> Items(int count) {
    std::vector<NrbfObject> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(Item(i));
    }
    return items;
}

// Builds depth + 1 objects. Each level stores its remaining depth, so levels that were mixed up
// would compare unequal.
NrbfObject Nested(int depth) {
    NrbfObject object("Shape+Link");
    object.AddInt32("depth", depth);
    object.Add("next",
               depth == 0 ? NrbfValue::NullObject("Shape+Link") : NrbfValue::Object(Nested(depth - 1)));
    return object;
}

struct Shape {
    const char* name;
    NrbfObject root;
};

std::vector<Shape> Shapes() {
    // Wraps a value as the sole member of a Shape, for the kinds of value that need no neighbours.
    const auto one = [](NrbfValue value) { return NrbfObject("Shape").Add("member", std::move(value)); };
    std::vector<int32_t> thousand(1000);
    for (size_t i = 0; i < thousand.size(); ++i) {
        // Spreads the values from -3000000 to 4911081, so both signs occur and the bytes vary
        // within each element.
        thousand[i] = static_cast<int32_t>(i * 7919) - 3000000;
    }
    // The lists cover different amounts of unused space: capacity starts at 4 and doubles, so one
    // item leaves 3 slots free and five leave 3 of 8. A capacity of 600 with 2 items leaves 598,
    // more than a one-byte count holds. The 300-character string has the length prefix 0xAC 0x02,
    // since 300 is 44 + 2 * 128. Null and empty variants are separate entries because they must
    // not read back as each other.
    return {
        {"no members", NrbfObject("Shape")},
        {"int32 extremes", NrbfObject("Shape")
                               .AddInt32("min", std::numeric_limits<int32_t>::min())
                               .AddInt32("max", std::numeric_limits<int32_t>::max())
                               .AddInt32("minus one", -1)},
        {"singles", NrbfObject("Shape")
                        .AddSingle("tenth", 0.1f)
                        .AddSingle("negative zero", -0.0f)
                        .AddSingle("infinity", std::numeric_limits<float>::infinity())
                        .AddSingle("denormal", std::numeric_limits<float>::denorm_min())},
        {"booleans", NrbfObject("Shape").AddBoolean("yes", true).AddBoolean("no", false)},
        {"strings", NrbfObject("Shape")
                        .AddString("empty", "")
                        .AddString("long", std::string(300, 'q'))  // two-byte length prefix
                        .AddString("utf8", "h\xC3\xA9llo \xF0\x9F\x90\xB8")},
        {"null string", one(NrbfValue::NullString())},
        {"int32 arrays", NrbfObject("Shape")
                             .AddInt32Array("empty", {})
                             .AddInt32Array("one", {42})
                             .AddInt32Array("thousand", thousand)},
        {"null int32 array", one(NrbfValue::NullInt32Array())},
        {"nested objects of one class", NrbfObject("Shape")
                                            .Add("first", NrbfValue::Object(Item(1)))
                                            .Add("second", NrbfValue::Object(Item(2)))},
        {"ten levels deep", Nested(10)},
        {"null object", one(NrbfValue::NullObject("Shape+Item"))},
        {"empty list", one(NrbfValue::List("Shape+Item", {}))},
        {"list of one", one(NrbfValue::List("Shape+Item", Items(1)))},
        {"list of five", one(NrbfValue::List("Shape+Item", Items(5)))},
        {"list of 300", one(NrbfValue::List("Shape+Item", Items(300)))},
        {"list with 598 unused slots", one(NrbfValue::List("Shape+Item", Items(2)).SetListCapacity(600))},
        {"list of lists",
         NrbfObject("Shape").Add(
             "member", NrbfValue::List(
                           "Shape+Holder",
                           {NrbfObject("Shape+Holder").Add("items", NrbfValue::List("Shape+Item", Items(3))),
                            NrbfObject("Shape+Holder").Add("items", NrbfValue::List("Shape+Item", {}))}))},
        {"null list", one(NrbfValue::NullList("Shape+Item"))},
        {"system class", one(NrbfValue::Object(NrbfObject("System.Drawing.Point", "").AddInt32("x", 3)))},
        {"second library",
         one(NrbfValue::Object(
             NrbfObject("Other", "Other, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null")
                 .AddInt32("x", 1)))},
        {"level save", test::ToNrbf(LevelSave{7, 2, 0})},
        {"board snapshot", test::ToNrbf(BoardSnapshot{{{8, 0, 0}, {2048, 3, 3}}, 2})},
        {"level record", test::ToNrbf(LevelRecord{12,
                                                  std::vector<int32_t>{2, 4},
                                                  {0, 0, 0, 0, 3},
                                                  {0, 0, 0, 0, 64},
                                                  60.5f,
                                                  {1, 0, 0, 1},
                                                  {0, 0, 0, 0},
                                                  {0, 0, 0, 0},
                                                  {0, 0, 0, 0},
                                                  true})},
        {"probe", test::ProbeRecord()},
    };
}

TEST(NrbfRoundTrip, EveryShapeReadsBackEqual) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const std::vector<uint8_t> bytes = WriteNrbf(shape.root);
        const NrbfReadResult read = ReadNrbf(bytes);
        // Fatal, so the first shape that cannot be read ends the loop. An unequal one lets it go
        // on.
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.root, shape.root) << "wrote:\n"
                                         << NrbfToText(shape.root) << "read:\n"
                                         << NrbfToText(read.root);
        // Writing what was read gives the same bytes again.
        EXPECT_EQ(WriteNrbf(read.root), bytes);
    }
}

// A LevelSaveObject as Mono's BinaryFormatter writes it, byte for byte.
TEST(NrbfWriter, LevelSaveMatchesBinaryFormatterBytes) {
    // The 17-byte header names root object 1, header id -1 and version 1.0. Then comes a
    // BinaryLibrary record with id 2, whose last byte, 0x3F, is the length of the 63-byte library
    // name.
    std::vector<uint8_t> expected = {0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0,   0,
                                     0,    0x00, 0, 0, 0, 0x0C, 0x02, 0,    0,    0,    0x3F};
    const std::string_view library = kQuibbloxLibrary;
    expected.insert(expected.end(), library.begin(), library.end());
    // A class record with member types, object id 1 and the length 15 of "LevelSaveObject".
    const std::vector<uint8_t> record = {0x05, 0x01, 0, 0, 0, 0x0F};
    expected.insert(expected.end(), record.begin(), record.end());
    // The sv suffix keeps the zero bytes of the member count; built from a plain literal, the view
    // would end at the first one. The names carry their lengths in front: 0x0B for the 11 letters
    // of levelNumber, 0x0A for 10 and 0x0E for 14.
    for (std::string_view text : {"LevelSaveObject"sv, "\x03\0\0\0"sv, "\x0BlevelNumber"sv,
                                  "\x0AlevelStars"sv, "\x0ElevelBestScore"sv}) {
        expected.insert(expected.end(), text.begin(), text.end());
    }
    // Three member types (primitive), three primitive types (8, Int32), library id 2, the values
    // 7, 2 and 0, then MessageEnd.
    const std::vector<uint8_t> tail = {0, 0, 0, 8, 8, 8, 0x02, 0, 0, 0, 7,   0,
                                       0, 0, 2, 0, 0, 0, 0,    0, 0, 0, 0x0B};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(WriteNrbf(test::ToNrbf(LevelSave{7, 2, 0})), expected);
}

// Unused list slots are written as BinaryFormatter packs null runs.
TEST(NrbfWriter, PacksNullRunsLikeBinaryFormatter) {
    // Returns the five bytes that start at the null records of a list with `items` used slots out
    // of `capacity`.
    const auto tailOfItems = [](int items, int capacity) {
        NrbfObject root("Shape");
        root.Add("member", NrbfValue::List("Shape+Item", Items(items)).SetListCapacity(capacity));
        const std::vector<uint8_t> bytes = WriteNrbf(root);
        // The BinaryArray's element type: the item class name (length 10) and library id, then
        // one MemberReference (5 bytes) per item, then the nulls.
        const std::string_view elementType = "\x0AShape+Item";
        // The length byte in front keeps the search from matching the item class name inside a
        // longer string, such as the list's own type name.
        const auto found = std::search(bytes.begin(), bytes.end(), elementType.begin(), elementType.end());
        // Steps over the length byte and name (11), the library id (4) and the references. With 3
        // items that is 11 + 4 + 15 = 30 bytes.
        const auto nulls = found + static_cast<long>(elementType.size() + 4 + 5 * static_cast<size_t>(items));
        // Five bytes hold the longest form, a type byte and an Int32 count. For shorter forms the
        // rest belongs to later records, so callers compare only the front.
        return std::vector<uint8_t>(nulls, nulls + 5);
    };
    // 4 - 3 leaves one null, which gets the plain record without a count.
    EXPECT_EQ(tailOfItems(3, 4)[0], 0x0A);  // ObjectNull
    // Two nulls take the form with a one-byte count.
    const std::vector<uint8_t> two = tailOfItems(2, 4);
    EXPECT_EQ(std::vector<uint8_t>(two.begin(), two.begin() + 2),
              (std::vector<uint8_t>{0x0D, 0x02}));  // ObjectNullMultiple256
    // 300 nulls do not fit one byte, so the count is an Int32: 300 is 0x12C, stored low byte first
    // as 2C 01 00 00.
    EXPECT_EQ(tailOfItems(1, 301),
              (std::vector<uint8_t>{0x0E, 0x2C, 0x01, 0x00, 0x00}));  // ObjectNullMultiple
}

TEST(NrbfText, PrintsAnIndentedTree) {
    // Holds null and non-null values side by side, since a null prints its declared type and "=
    // null" and has no child lines.
    NrbfObject root("LevelBuilderBoard+SaveObject");
    root.Add("monsters",
             NrbfValue::List("LevelBuilderBoard+MonsterObject",
                             {NrbfObject("LevelBuilderBoard+MonsterObject").AddInt32("value", 8)}))
        .AddInt32Array("rows", {1, 0})
        .Add("none", NrbfValue::NullInt32Array())
        .AddString("name", "a \"b\"\n")
        .AddSingle("timeCap", 60.5f)
        .AddBoolean("bossLevel", false)
        .Add("best", NrbfValue::Object(NrbfObject("LevelSaveObject").AddInt32("levelStars", 3)))
        .Add("other", NrbfValue::NullObject("LevelSaveObject"));
    // The capacity 4 and version 1 are not set above; they are the list's defaults for one item.
    // The quotes and the newline in the string must come out escaped, which keeps each value on
    // one line. Of the objects printed here, only the root shows its library.
    EXPECT_EQ(
        NrbfToText(root),
        "LevelBuilderBoard+SaveObject (Quibblox, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null)\n"
        "  monsters: List<LevelBuilderBoard+MonsterObject> (1 item, capacity 4, version 1)\n"
        "    [0] LevelBuilderBoard+MonsterObject\n"
        "      value: Int32 = 8\n"
        "  rows: Int32[2] = {1, 0}\n"
        "  none: Int32[] = null\n"
        "  name: String = \"a \\\"b\\\"\\n\"\n"
        "  timeCap: Single = 60.5\n"
        "  bossLevel: Boolean = false\n"
        "  best: LevelSaveObject\n"
        "    levelStars: Int32 = 3\n"
        "  other: LevelSaveObject = null\n");
}

}  // namespace
}  // namespace qb
