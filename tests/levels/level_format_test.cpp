// The level format shared by the game and the tools: the two readings, the two rule sets and
// the writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"

namespace qb {
namespace {

// A definition that passes both rule sets when the file name carries the same level number, so a
// test can break one thing and expect just that fault. Its goals of 16 and 64 lie above 4, the
// smallest merge of its spawns.
LevelDefinition PlayableDefinition(int32_t level) {
    LevelDefinition definition;
    definition.level = level;
    definition.initialMonsters = {2, 2, 4};
    definition.monsterCount = {3, 1, 0, 0, 0};
    definition.monsterTypes = {16, 64, 0, 0, 0};
    definition.timeCap = 90;
    return definition;
}

TEST(LevelReading, TheGameForgivesMissingAndUnknownKeysWhereTheToolsDoNot) {
    const std::string text =
        R"({"level": 3, "initialMonsters": [2], "monsterCount": [1, 0, 0, 0, 0],
            "monsterTypes": [8, 0, 0, 0, 0], "timecap": 60, "rowOne": [0, 0, 0, 1]})";

    // The name need not be a real path: it is put in front of each fault as given, here without an
    // ending.
    const LevelParse forgiven = ParseLevelText(text, "levels/level3", LevelReading::Forgiving);
    ASSERT_TRUE(forgiven.definition.has_value()) << forgiven.faults.front();
    EXPECT_TRUE(forgiven.faults.empty());
    EXPECT_EQ(forgiven.definition->timeCap, 0.0f);  // the misspelt key is not read
    // The file's "rowOne" fills the board's column 0, bottom cell first, so its closing 1 is a
    // brick at (0, 3). Rows that are absent leave their columns empty.
    EXPECT_EQ(forgiven.definition->Column(0), (LevelDefinition::CellColumn{0, 0, 0, 1}));
    EXPECT_EQ(forgiven.definition->Column(3), (LevelDefinition::CellColumn{0, 0, 0, 0}));
    // ... and the play rules then refuse it for the time it kept.
    EXPECT_EQ(FindPlayFaults(*forgiven.definition, "levels/level3"),
              std::vector<std::string>{"levels/level3: timeCap is 0; it must be more than 0 seconds"});

    // A single fault is enough to withhold the definition, and the list still names all five: the
    // unknown key first, then the missing ones. The absent bossLevel is not among them, because
    // that field is optional even here.
    const LevelParse strict = ParseLevelText(text, "level3.json", LevelReading::Strict);
    EXPECT_FALSE(strict.definition.has_value());
    EXPECT_EQ(strict.faults,
              (std::vector<std::string>{
                  "level3.json: unknown field \"timecap\" (the game ignores it; a misspelt name?)",
                  "level3.json: missing field \"timeCap\"", "level3.json: missing field \"rowTwo\"",
                  "level3.json: missing field \"rowThree\"", "level3.json: missing field \"rowFour\""}));
}

TEST(LevelReading, BothReadingsRefuseTheSameShapeFaultsInTheSameWords) {
    // Forgiving covers keys that are absent or unknown, not values of the wrong shape. So 3.0 is
    // refused as a fraction although it equals 3, and null does not count as an absent key.
    for (const LevelReading reading : {LevelReading::Forgiving, LevelReading::Strict}) {
        const LevelParse parse = ParseLevelText(
            R"({"level": 3.0, "initialMonsters": null, "monsterCount": [1, 0, 0, 0], "timeCap": 60,
                "monsterTypes": [8, 0, 0, 0, 0], "rowOne": [0, 0, 0, 0], "rowTwo": [0, 0, 0, 0],
                "rowThree": [0, 0, 0, 0], "rowFour": [0, 0, 0, 0]})",
            "levels/level3", reading);
        EXPECT_FALSE(parse.definition.has_value());
        EXPECT_EQ(parse.faults, (std::vector<std::string>{
                                    "levels/level3: level must be an integer, found a fraction",
                                    "levels/level3: initialMonsters must be an array of integers, found null",
                                    "levels/level3: monsterCount must have 5 entries, has 4"}));
    }
    // 1e300 is a valid JSON number but too big for a float, so it becomes infinity. The reader
    // lets it through and the play rules refuse it. The empty goals bring no second fault, since
    // the play rules accept a level without goals.
    const LevelParse endless = ParseLevelText(R"({"initialMonsters": [2], "timeCap": 1e300})",
                                              "levels/level3", LevelReading::Forgiving);
    ASSERT_TRUE(endless.definition.has_value());
    EXPECT_EQ(FindPlayFaults(*endless.definition, "levels/level3"),
              std::vector<std::string>{"levels/level3: timeCap is infinite; it must be more than 0 seconds"});
    EXPECT_EQ(
        ParseLevelText("[1, 2]", "levels/level3", LevelReading::Forgiving).faults,
        std::vector<std::string>{"levels/level3: the definition must be one JSON object, found an array"});
}

// One change to the playable definition and the fault each rule set must then give, written
// without the file name in front. The change is a plain function pointer, so the lambdas in the
// cases cannot capture anything.
struct RuleCase {
    const char* name;
    void (*change)(LevelDefinition&);
    const char* playFault;    // the game refuses the level at load with this; "" when it plays it
    const char* strictFault;  // the tools' first fault; "" when none
};

// Makes a failed case print its name in place of the raw bytes of its pointers.
void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

class LevelRules : public testing::TestWithParam<RuleCase> {};

// A fault the game refuses reads the same in the tools; the stricter rules add to those the game
// would play but that no level may ship with.
TEST_P(LevelRules, TheGameRefusesAtLoadWhatWouldBreakPlayTheToolsAlsoWhatShouldNotShip) {
    // Each case starts from a fresh definition, so no change carries over to the next. Level 12
    // matches the file name used below; the WrongNumber case breaks that match on purpose.
    LevelDefinition definition = PlayableDefinition(12);
    GetParam().change(definition);
    const std::vector<std::string> play = FindPlayFaults(definition, "level12.json");
    const std::vector<std::string> strict = FindStrictFaults(definition, "level12.json");
    const std::string playFault = GetParam().playFault;
    const std::string strictFault = GetParam().strictFault;
    // An empty text stands for no fault at all, not for a fault without words. Whole lists are
    // compared, so each change must set off one fault at most in each rule set.
    EXPECT_EQ(play, playFault.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{"level12.json: " + playFault});
    EXPECT_EQ(strict, strictFault.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{"level12.json: " + strictFault});
}

// The cases fall into two groups. A negative count and an infinite time give the same words in
// both rule sets. The rest leave the play fault empty, so the game would load them while the tools
// refuse them. A new rule belongs in the group that shows whether the game itself must refuse the
// level.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRules,
    testing::Values(
        RuleCase{"Playable", [](LevelDefinition&) {}, "", ""},
        RuleCase{"NegativeCount", [](LevelDefinition& d) { d.monsterCount[1] = -2; },
                 "goal slot 1 has count -2; counts are 0 or more",
                 "goal slot 1 has count -2; counts are 0 or more"},
        RuleCase{"InfiniteTime",
                 [](LevelDefinition& d) { d.timeCap = std::numeric_limits<float>::infinity(); },
                 "timeCap is infinite; it must be more than 0 seconds",
                 "timeCap is infinite; it must be more than 0 seconds"},
        RuleCase{
            "RepeatedGoal", [](LevelDefinition& d) { d.monsterTypes[1] = 16; }, "",
            "goal slot 1 repeats the type 16 of slot 0; merges count only for the first slot of a value, so "
            "this one can never be met"},
        RuleCase{"NoGoal", [](LevelDefinition& d) { d.monsterCount = {}; }, "",
                 "no goal slot is in use; the level would complete before the first move"},
        RuleCase{"OtherCellCode", [](LevelDefinition& d) { d.columns[2][1] = 7; }, "",
                 "rowThree[1] is 7; a cell is 1 (brick) or 0 (empty)"},
        RuleCase{"WalledInCorner",
                 [](LevelDefinition& d) {
                     // A corner has two neighbours, so bricks at (0, 1) and (1, 0) are enough to
                     // shut in (0, 0). The corner itself stays empty, since the rule is about a
                     // free cell and not a brick.
                     d.columns[0][1] = 1;
                     d.columns[1][0] = 1;
                 },
                 "", "cell (0, 0) is walled in by bricks; a monster there could never move"},
        RuleCase{"WrongNumber", [](LevelDefinition& d) { d.level = 13; }, "",
                 "level is 13 but the file name says level 12"}),
    [](const testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on disk, and the stream buffer iterators keep
    // white space, so the comparison is byte for byte. A file that cannot be opened gives an empty
    // text.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The writer is what the level tools save with: every shipped file is exactly what it writes,
// so a generated level reads like a hand-written one and a rewrite leaves a file unchanged.
TEST(LevelWriter, WritesEveryShippedLevelExactlyAsItsFileReads) {
    int32_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QB_SOURCE_DATA_DIR) + "/levels")) {
        // Every entry of the folder is taken for a level file, so anything else put there fails
        // the test.
        const std::string path = entry.path().string();
        const LevelParse parse = ReadLevelFile(path);
        // Stops the test at the first unreadable file, before the next line dereferences its
        // definition.
        ASSERT_TRUE(parse.definition.has_value()) << path;
        EXPECT_EQ(FormatLevelText(*parse.definition), ReadText(entry.path())) << path;
        ++files;
    }
    // Without a lower bound, an empty folder would pass with nothing compared. New levels need no
    // change here, but the test fails if fewer than 60 remain.
    EXPECT_GE(files, 60);
}

TEST(LevelWriter, AFractionalTimeCapReadsBackAsTheSameNumber) {
    LevelDefinition definition = PlayableDefinition(7);
    // A float cannot hold 42.3 exactly, so the writer must give enough digits for the reader to
    // come back to the very same float. The boss flag and the bricks are set as well, so the final
    // comparison would notice if either were lost on the way.
    definition.timeCap = 42.3f;
    definition.bossLevel = true;
    definition.columns[3] = {1, 0, 0, 1};
    // The strict reading also shows that the writer puts out every required field and none that is
    // unknown.
    const LevelParse back = ParseLevelText(FormatLevelText(definition), "level7.json", LevelReading::Strict);
    ASSERT_TRUE(back.definition.has_value());
    EXPECT_EQ(*back.definition, definition);
}

}  // namespace
}  // namespace qb
