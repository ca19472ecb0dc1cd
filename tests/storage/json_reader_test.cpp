/*
 * Exercises ReadJsonRecord and ReadJsonRecordFile through small records that describe themselves.
 * Each record has a VisitFields template that passes a JSON key and a reference to the matching
 * member to a visitor, and this is how the reader learns which fields to fill. The tests read text
 * into such a record, then check either the members or the error message. Errors carry a source
 * name, then a path to the offending value, and a failed read is expected to leave the record
 * untouched.
 */
#include "platform/storage/json_reader.h"

#include <gtest/gtest.h>

#include <array>

#include "temp_dir.h"

namespace qb {
namespace {

struct Goal {
    int value = 0;
    int count = 0;

    // The string is the JSON key and the reference is where the value goes, so a member left out
    // here is not read even if its key is in the text.
    template <class V>
    void VisitFields(V& v) {
        v("value", value);
        v("count", count);
    }
};

struct Level {
    int level = 0;
    std::vector<int> initialMonsters;
    // Fixed-length fields, this one and the built-in array below, must be matched exactly: the
    // error table expects 3 elements here, or 5 in rowOne, to be refused.
    std::array<int, 5> monsterCount{};
    int rowOne[4] = {};
    float timeCap = 0;
    bool bossLevel = false;
    // A default that is not empty lets a test tell an absent key from a key that was read as empty
    // text.
    std::string title = "untitled";
    // std::vector<bool> packs its elements and gives out proxies instead of bool references, so it
    // needs handling that the int vector does not.
    std::vector<bool> flags;
    Goal bonus;
    std::vector<Goal> goals;

    template <class V>
    void VisitFields(V& v) {
        v("level", level);
        v("initialMonsters", initialMonsters);
        v("monsterCount", monsterCount);
        v("rowOne", rowOne);
        v("timeCap", timeCap);
        v("bossLevel", bossLevel);
        v("title", title);
        v("flags", flags);
        v("bonus", bonus);
        v("goals", goals);
    }
};

struct LocalizationItem {
    std::string key;
    std::string value;

    template <class V>
    void VisitFields(V& v) {
        v("key", key);
        v("value", value);
    }
};

struct LocalizationData {
    std::vector<LocalizationItem> items;

    template <class V>
    void VisitFields(V& v) {
        v("items", items);
    }
};

TEST(JsonReaderTest, FillsFieldsByNameIncludingNestedRecordsAndArrays) {
    // The keys come in a different order from VisitFields, and the second goal swaps its two keys,
    // so only lookup by name gives the right result. Unknown keys appear both at the top level and
    // inside an array element.
    const char* text = R"({
        "goals": [{"value": 8, "count": 3}, {"count": 1, "value": 16, "extra": "ignored"}],
        "level": 12,
        "initialMonsters": [2, 2, 4],
        "monsterCount": [3, 1, 0, 0, -2147483648],
        "rowOne": [0, 1, 0, 1],
        "timeCap": 90.5,
        "bossLevel": true,
        "flags": [true, false, true],
        "bonus": {"value": 32},
        "unknown": {"deep": [1, 2, {"x": null}]}
    })";
    Level level;
    const JsonReadResult result = ReadJsonRecord(text, level);
    ASSERT_TRUE(result.Ok()) << result.error;

    EXPECT_EQ(level.level, 12);
    EXPECT_EQ(level.initialMonsters, (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(level.monsterCount, (std::array<int, 5>{3, 1, 0, 0, -2147483648}));
    // Built-in arrays do not compare by value, so the four elements are copied into a vector
    // first.
    EXPECT_EQ(std::vector<int>(level.rowOne, level.rowOne + 4), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(level.timeCap, 90.5f);
    EXPECT_TRUE(level.bossLevel);
    EXPECT_EQ(level.title, "untitled") << "a missing key keeps the default";
    EXPECT_EQ(level.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(level.bonus.value, 32);
    // The text gives bonus only a value, so count keeps its default inside the nested record too.
    EXPECT_EQ(level.bonus.count, 0);
    // Stops here on a wrong size, because goals[1] is indexed next.
    ASSERT_EQ(level.goals.size(), 2u);
    EXPECT_EQ(level.goals[1].value, 16);
    EXPECT_EQ(level.goals[1].count, 1);
}

TEST(JsonReaderTest, ReadsALanguageTable) {
    LocalizationData data;
    const JsonReadResult result = ReadJsonRecord(
        R"({"items": [{"key": "play", "value": "Jouer"}, {"key": "shop", "value": "Boutique \u00e9\ud83d\ude00"}]})",
        data);
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(data.items.size(), 2u);
    EXPECT_EQ(data.items[0].key, "play");
    EXPECT_EQ(data.items[1].value, "Boutique \xc3\xa9\xf0\x9f\x98\x80");
}

TEST(JsonReaderTest, IntegerLimitsAndWholeFloats) {
    Level level;
    // Uses the largest 32-bit integer, one below the first value the error table refuses, and a
    // number without a fraction for a float field.
    ASSERT_TRUE(ReadJsonRecord(R"({"level": 2147483647, "timeCap": 60})", level).Ok());
    EXPECT_EQ(level.level, 2147483647);
    EXPECT_FLOAT_EQ(level.timeCap, 60.0f);
}

TEST(JsonReaderTest, ErrorsNameThePlaceAndTheProblem) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Columns count from 1 and mark where parsing gave up: in "trailing", the t and r still fit
    // the literal true, so the error is at the a in column 16. Integers just outside 32 bits are
    // quoted exactly, while the 23-digit one exceeds 64 bits and only the start of its message is
    // checked.
    const Case cases[] = {
        {"", "parse error at line 1, column 1"},
        {"{\n  \"level\": 3,\n  \"timeCap\": ,\n}", "parse error at line 3, column 14"},
        {R"({"level": 1} trailing)", "parse error at line 1, column 16"},
        {"{\"title\": \"\xff\"}", "parse error"},
        {"[1, 2]", "top level: expected an object, found an array"},
        {R"({"level": "12"})", "level: expected an integer, found a string"},
        {R"({"monsterCount": [1, 2, "3", 4, 5]})", "monsterCount[2]: expected an integer, found a string"},
        {R"({"level": 2147483648})",
         "level: expected a 32-bit integer, found 2147483648, which is out of range"},
        {R"({"level": -2147483649})",
         "level: expected a 32-bit integer, found -2147483649, which is out of range"},
        {R"({"level": 99999999999999999999999})", "level: expected an integer, found the number"},
        {R"({"level": 2.5})", "level: expected an integer, found the number 2.5"},
        {R"({"level": null})", "level: expected an integer, found null"},
        {R"({"monsterCount": [1, 2, 3]})", "monsterCount: expected an array of 5 elements, found 3"},
        {R"({"rowOne": [1, 2, 3, 4, 5]})", "rowOne: expected an array of 4 elements, found 5"},
        {R"({"initialMonsters": 2})", "initialMonsters: expected an array, found the integer 2"},
        {R"({"timeCap": 1e300})", "timeCap: expected a number in float range, found 1e+300"},
        {R"({"timeCap": true})", "timeCap: expected a number, found a boolean"},
        {R"({"bossLevel": 1})", "bossLevel: expected true or false, found the integer 1"},
        {R"({"title": 5})", "title: expected a string, found the integer 5"},
        {R"({"flags": [true, 0]})", "flags[1]: expected true or false"},
        {R"({"bonus": [1]})", "bonus: expected an object, found an array"},
        {R"({"goals": [{"value": 2}, {"count": "many"}]})",
         "goals[1].count: expected an integer, found a string"},
    };
    for (const Case& c : cases) {
        Level level;
        // 77 is neither the default 0 nor a level in the table, so both a reset record and a
        // partly filled one would show.
        level.level = 77;
        const JsonReadResult result = ReadJsonRecord(c.text, level, "levels/level12");
        ASSERT_FALSE(result.Ok()) << c.text;
        // rfind with position 0 can only match at the start, which makes this a "starts with"
        // test.
        EXPECT_EQ(result.error.rfind("levels/level12: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << "text: " << c.text << "\nerror: " << result.error << "\nexpected: " << c.expected;
        EXPECT_EQ(level.level, 77) << "a failed read must leave the record as it was: " << c.text;
    }
}

TEST(JsonReaderTest, ReadsFilesAndReportsAMissingOne) {
    test::TempDir dir;
    test::WriteFile(dir / "level1.json", R"({"level": 1, "initialMonsters": [2]})");
    Level level;
    ASSERT_TRUE(ReadJsonRecordFile(dir / "level1.json", level).Ok());
    EXPECT_EQ(level.initialMonsters, std::vector<int>{2});

    // Reads into the record filled above; the message must hold both the path and the system's
    // text for a missing file.
    const JsonReadResult missing = ReadJsonRecordFile(dir / "level2.json", level);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find((dir / "level2.json").string()), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;

    test::WriteFile(dir / "broken.json", "{\"level\": 1,");
    const JsonReadResult broken = ReadJsonRecordFile(dir / "broken.json", level);
    // For files the path takes the place of the source name at the front of the message.
    EXPECT_EQ(broken.error.rfind((dir / "broken.json").string() + ": parse error", 0), 0u) << broken.error;
}

TEST(JsonReaderTest, DeepNestingIsAnErrorNotACrash) {
    // The brackets balance, so the text is valid JSON and the expected error is the type mismatch
    // at bonus, not a parse error. Code that recursed once per bracket could exhaust the stack at
    // 100000 levels.
    const std::string deep = "{\"bonus\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    Level level;
    const JsonReadResult result = ReadJsonRecord(deep, level);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("bonus: expected an object, found an array"), std::string::npos)
        << result.error;
}

}  // namespace
}  // namespace qb
