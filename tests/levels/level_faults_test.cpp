// The level reader and its rules: each malformed fixture is refused with its one reason.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"

namespace qb {
namespace {

// Holds no closing slash, so each path built from it adds its own.
const std::string kFixtures = QB_LEVEL_FIXTURES_DIR;

// Every fault of a file, from the reader and, once it has read the file, from the rules.
std::vector<std::string> FaultsOf(const std::string& path) {
    // Reader faults and rule faults are never mixed in one result: the rules need a definition,
    // and a file that fails to read has none. The path serves twice in the rules, as the prefix of
    // each fault and as the source of the expected level number.
    LevelParse file = ReadLevelFile(path);
    if (!file.definition) {
        return file.faults;
    }
    return FindStrictFaults(*file.definition, path);
}

TEST(LevelFaults, AValidDefinitionHasNoFault) {
    const std::string path = kFixtures + "/valid/level7.json";
    const LevelParse file = ReadLevelFile(path);
    // Asserted, not expected, because the next lines dereference the optional.
    ASSERT_TRUE(file.definition.has_value());
    EXPECT_EQ(file.definition->level, 7);
    EXPECT_EQ(file.definition->monsterTypes[0], 8);
    EXPECT_TRUE(FaultsOf(path).empty());
}

// One broken fixture file, as a path below the fixtures folder, with the exact text of the single
// fault it must give.
struct MalformedCase {
    const char* file;
    const char* why;  // the text after "FILE: "
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const MalformedCase& malformed, std::ostream* out) {
    *out << malformed.file;
}

class MalformedDefinition : public testing::TestWithParam<MalformedCase> {};

// The whole list is compared, so a second fault fails the case as surely as a missing one. A
// fixture must therefore be wrong in one way only and keep every other rule, including a file name
// that matches its level.
TEST_P(MalformedDefinition, IsRefusedWithOneClearLine) {
    const std::string path = kFixtures + "/" + GetParam().file;
    EXPECT_EQ(FaultsOf(path), std::vector<std::string>{path + ": " + GetParam().why});
}

// Some cases stop in the reader, such as the short column and the broken JSON, and others read
// well and fail in the rules. Each fixture has its own folder because the file name is taken up by
// the level number. The wrong_level_number case relies on this: level8.json holds level 9.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, MalformedDefinition,
    testing::Values(
        MalformedCase{"short_column/level3.json", "rowTwo must have 4 entries, has 3"},
        MalformedCase{"slot_gap/level5.json",
                      "goal slot 2 is in use after unused slot 1; slots in use must come first"},
        MalformedCase{"goal_without_type/level6.json", "goal slot 0 asks for 3 monsters but its type is 0"},
        MalformedCase{"goal_type_not_a_monster/level6.json",
                      "goal slot 1 has type 12, not a monster value (2, 4, 8 ... 65536)"},
        MalformedCase{"no_spawns/level2.json", "initialMonsters is empty; spawns need at least one value"},
        MalformedCase{"spawn_not_a_monster/level2.json",
                      "initialMonsters[1] is 3, not a monster value (2, 4, 8 ... 65536)"},
        MalformedCase{"no_time/level9.json", "timeCap is 0; it must be more than 0 seconds"},
        MalformedCase{"wrong_level_number/level8.json", "level is 9 but the file name says level 8"},
        MalformedCase{"repeated_goal/level4.json",
                      "goal slot 1 repeats the type 8 of slot 0; merges count only for the first slot of a "
                      "value, so this one can never be met"},
        MalformedCase{"walled_in_cell/level3.json",
                      "cell (3, 3) is walled in by bricks; a monster there could never move"},
        MalformedCase{"broken_json/level1.json",
                      "not valid JSON: parse error at line 4, column 11: syntax error while parsing object - "
                      "unexpected string literal; expected '}'"}),
    [](const testing::TestParamInfo<MalformedCase>& param) {
        // The folder becomes the test's name: "short_column/level3.json" gives "short_column".
        // Names must be unique in the suite and hold just letters, digits and underscores, so a
        // second case from the same folder would clash.
        const std::string name = param.param.file;
        return name.substr(0, name.find('/'));
    });

// Field names are case-sensitive, so "timecap" counts as unknown and leaves "timeCap" missing. One
// slip gives two faults, the unknown field first.
TEST(LevelFaults, AMisspeltFieldIsNamedAndTheRealOneMissed) {
    const std::string path = kFixtures + "/misspelt_field/level1.json";
    EXPECT_EQ(FaultsOf(path),
              (std::vector<std::string>{
                  path + ": unknown field \"timecap\" (the game ignores it; a misspelt name?)",
                  path + ": missing field \"timeCap\""}));
}

// The reason in brackets is the system's own text for a missing file. With nothing read there is
// no definition, so the rules add no fault of their own.
TEST(LevelFaults, AnUnreadableFileIsOneFault) {
    const std::string path = kFixtures + "/no_such_level/level1.json";
    EXPECT_EQ(FaultsOf(path),
              std::vector<std::string>{path + ": cannot be read (No such file or directory)"});
}

TEST(LevelFaults, EveryShapeFaultOfOneFileIsReported) {
    // The reader goes on after a fault, so six bad fields give six lines in one pass, while the
    // well-formed monsterCount adds none. 4294967296 is 2 to the power 32: cut down to 32 bits it
    // would become 0 and pass for an empty cell. A bossLevel of 1 is not taken for true.
    const LevelParse file = ParseLevelText(
        R"({"level": 2.5, "initialMonsters": [2, "4"], "monsterCount": [1, 0, 0, 0, 0],
            "monsterTypes": {}, "timeCap": "soon", "rowOne": [0, 0, 0, 0], "rowTwo": [0, 0, 0, 0],
            "rowThree": [0, 0, 0, 0], "rowFour": [0, 0, 0, 4294967296], "bossLevel": 1})",
        "level2.json", LevelReading::Strict);
    EXPECT_FALSE(file.definition.has_value());
    EXPECT_EQ(file.faults, (std::vector<std::string>{
                               "level2.json: level must be an integer, found a fraction",
                               "level2.json: initialMonsters[1] must be an integer, found a string",
                               "level2.json: monsterTypes must be an array of integers, found an object",
                               "level2.json: timeCap must be a number of seconds, found a string",
                               "level2.json: rowFour[3] does not fit in a 32-bit integer",
                               "level2.json: bossLevel must be true or false, found an integer"}));
}

TEST(LevelFaults, GoalsAreCheckedAgainstWhatAMergeCanMake) {
    LevelDefinition definition;
    definition.level = 12;
    // The smallest spawn is 4 and two of them merge into 8, so no merge can ever make the 4 that
    // slot 0 asks for.
    definition.initialMonsters = {4, 8};
    definition.monsterCount = {2, 0, 0, 0, 0};
    definition.monsterTypes = {4, 0, 0, 0, 0};
    definition.timeCap = 90;
    EXPECT_EQ(
        FindStrictFaults(definition, "level12.json"),
        std::vector<std::string>{
            "level12.json: goal slot 0 asks for 4s, but the smallest merge makes 8 (two of the smallest "
            "spawn, 4)"});

    // A slot is in use by its count, not its type: the type 4 stays in slot 0, yet its fault is
    // gone and just the missing goal is reported.
    definition.monsterCount = {0, 0, 0, 0, 0};
    EXPECT_EQ(FindStrictFaults(definition, "level12.json"),
              std::vector<std::string>{
                  "level12.json: no goal slot is in use; the level would complete before the first move"});
}

TEST(LevelFaults, TheStartNeedsFreeCellsForItsMonsters) {
    LevelDefinition definition;
    definition.level = 4;
    definition.initialMonsters = {2};
    definition.monsterCount = {1, 0, 0, 0, 0};
    definition.monsterTypes = {8, 0, 0, 0, 0};
    definition.timeCap = 60;
    // Bricks fill the whole board first, so the free cells are exactly those opened in column 0.
    // They touch each other, which keeps the walled-in rule out of the result.
    for (auto& column : definition.columns) {
        column = {1, 1, 1, 1};
    }
    definition.columns[0] = {0, 0, 0, 1};  // three free cells, in one column
    EXPECT_EQ(FindStrictFaults(definition, "level4.json"),
              std::vector<std::string>{"level4.json: the bricks leave 3 free cells; the start needs 4"});
    // The same three free cells are enough for level 5. Level 4 needs four because it starts with
    // two extra 64s beside the usual two spawns. The file name changes along with the level, or
    // the number rule would report a fault.
    definition.level = 5;
    EXPECT_EQ(FindStrictFaults(definition, "level5.json"), std::vector<std::string>{});
}

// Folders before the name are ignored, but the name itself must be exactly "level", a number and
// ".json". No digits, a leading zero, text after the number or another ending all give -1.
TEST(LevelFaults, LevelNumberComesFromTheFileName) {
    EXPECT_EQ(LevelNumberOfFileName("data/levels/level12.json"), 12);
    EXPECT_EQ(LevelNumberOfFileName("level1.json"), 1);
    EXPECT_EQ(LevelNumberOfFileName("level.json"), -1);
    EXPECT_EQ(LevelNumberOfFileName("level012.json"), -1);
    EXPECT_EQ(LevelNumberOfFileName("level12.json.bak"), -1);
    EXPECT_EQ(LevelNumberOfFileName("stage12.json"), -1);
    EXPECT_EQ(LevelNumberOfFileName("levels/level1x.json"), -1);
}

}  // namespace
}  // namespace qb
