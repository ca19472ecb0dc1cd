// Typed member reads: the record kinds read back, and every way a file can hold the wrong thing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_records.h"
#include "platform/storage/nrbf/nrbf_fields.h"
#include "platform/storage/nrbf/nrbf_writer.h"

namespace qb {
namespace {

// Round trip in memory, without a file or the Mono peer. A mistake made alike by writer and reader
// would pass here.
NrbfReadResult WrittenAndRead(const NrbfObject& record) {
    return ReadNrbf(WriteNrbf(record));
}

// Each optional is asserted before it is dereferenced, with the reader's error as the failure
// message.
TEST(NrbfFields, ReadsTheRecordKindsBack) {
    std::string error;
    const auto save = test::ReadLevelSave(WrittenAndRead(test::ToNrbf(test::LevelSave{7, 2, 0})), error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->levelNumber, 7);
    EXPECT_EQ(save->levelStars, 2);

    const auto board = test::ReadBoardSnapshot(
        WrittenAndRead(test::ToNrbf(test::BoardSnapshot{{{8, 0, 0}, {2048, 3, 3}}, 2})), error);
    ASSERT_TRUE(board) << error;
    ASSERT_EQ(board->monsters.size(), 2u);
    EXPECT_EQ(board->monsters[1].value, 2048);
    EXPECT_EQ(board->monsters[1].pointY, 3);

    // The default record has no spawn values, so this also checks that a null array comes back
    // unset, not as an empty vector.
    const test::LevelRecord defaults = test::DefaultLevelRecord();
    const auto level = test::ReadLevelRecord(WrittenAndRead(test::ToNrbf(defaults)), error);
    ASSERT_TRUE(level) << error;
    EXPECT_FALSE(level->initialMonsters.has_value());
    EXPECT_EQ(level->monsterCount, defaults.monsterCount);
}

// One record that must fail to read as a LevelSave, with the exact message expected; the name
// labels the case in failure output.
struct WrongContent {
    const char* name;
    NrbfObject record;
    const char* expected;
};

// The first case also lacks all three save members, yet the class mismatch must be the message
// that remains: later failed reads may not replace an earlier error.
TEST(NrbfFields, ReportsTheFirstProblem) {
    const std::vector<WrongContent> cases = {
        {"another record type", test::ToNrbf(test::BoardSnapshot{}),
         "expected a LevelSaveObject record, found LevelBuilderBoard+SaveObject"},
        {"missing member",
         NrbfObject("LevelSaveObject").AddInt32("levelNumber", 1).AddInt32("levelBestScore", 0),
         "LevelSaveObject.levelStars is missing"},
        {"wrong member type",
         NrbfObject("LevelSaveObject")
             .AddInt32("levelNumber", 1)
             .AddSingle("levelStars", 2.0f)
             .AddInt32("levelBestScore", 0),
         "LevelSaveObject.levelStars is Single, expected Int32"},
    };
    for (const WrongContent& wrong : cases) {
        SCOPED_TRACE(wrong.name);
        // Fresh for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(test::ReadLevelSave(WrittenAndRead(wrong.record), error));
        EXPECT_EQ(error, wrong.expected);
    }
}

// An error stays with its reader, so each failure below gets a new NrbfFields over the same root.
TEST(NrbfFields, NestedReadersShareTheErrorAndNullsReadEmpty) {
    NrbfObject root("Outer");
    root.Add("inner", NrbfValue::Object(NrbfObject("Inner").AddInt32("x", 5)))
        .Add("missing", NrbfValue::NullObject("Inner"))
        .Add("text", NrbfValue::NullString())
        .Add("list", NrbfValue::NullList("Inner"));
    const NrbfReadResult file = WrittenAndRead(root);

    const NrbfFields in(file, "Outer");
    // Null strings and lists read as empty values without counting as errors, which is why Ok
    // still holds after these reads.
    EXPECT_EQ(in.Object("inner", "Inner").Int32("x"), 5);
    EXPECT_TRUE(in.IsNull("text"));
    EXPECT_EQ(in.String("text"), "");
    EXPECT_TRUE(in.List("list", "Inner").empty());
    EXPECT_TRUE(in.Ok()) << in.Error();

    const NrbfFields wrongClass(file, "Outer");
    // The stored x is 5, but a nested reader opened with the wrong class gives 0 and leaves its
    // error on the outer reader.
    EXPECT_EQ(wrongClass.Object("inner", "Other").Int32("x"), 0);
    EXPECT_EQ(wrongClass.Error(), "expected a Other record, found Inner");

    const NrbfFields nullObject(file, "Outer");
    // The value is ignored; what matters is that reading through a null object reports the null
    // member, not a missing x.
    nullObject.Object("missing", "Inner").Int32("x");
    EXPECT_EQ(nullObject.Error(), "Outer.missing is null");

    // Three bytes cannot form a stream. The parse failure must surface through the field reader,
    // and only part of its text is compared.
    const NrbfFields unreadable(ReadNrbf(std::vector<uint8_t>{1, 2, 3}), "Outer");
    EXPECT_EQ(unreadable.Int32("x"), 0);
    EXPECT_NE(unreadable.Error().find("not an NRBF stream"), std::string::npos);
}

}  // namespace
}  // namespace qb
