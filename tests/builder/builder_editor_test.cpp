// The editor on the builder board: brick mode, the level record's panels, undo of the last
// press, the goal slots' pictures, export checked by the shared rules, and the strong
// player's verdict.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "board/level_format/level_text.h"
#include "builder/level_edits.h"
#include "builder/level_export.h"
#include "builder_fixture.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qb::test {
namespace {

TEST_F(BuilderTest, BrickModeTogglesABrickThatTheRecordKeepsAndMonstersCannotTake) {
    Start(2);
    Press(1, 1, 2);  // a 4
    board().mode = LevelBuilderBoard::EditMode::Bricks;
    Press(1, 1);  // the brick replaces the monster
    Press(2, 3);
    // A brick reads as 0 in Row, just like a monster cycled past 65536, so IsBrick has to tell the
    // two apart.
    EXPECT_EQ(Row(1), "N 0 N N");
    EXPECT_TRUE(board().IsBrick(1, 1));
    EXPECT_TRUE(board().levelData->definition.IsBrick(2, 3));

    board().mode = LevelBuilderBoard::EditMode::Monsters;
    Press(1, 1);  // a brick takes no monster
    EXPECT_EQ(Row(1), "N 0 N N");

    // The pause saves the bricks in the level record, not in the snapshot.
    world->engine().SetApplicationPaused(true);
    // Neither brick counts as a monster, and the 4 went when its cell became a brick.
    EXPECT_EQ(board().Snapshot().monsterCount, 0);
    Start(2);
    EXPECT_EQ(Row(3), "N N 0 N");
    EXPECT_EQ(Row(1), "N 0 N N");
    // Bricks stand on the grid as tiles, so the two of them count here.
    EXPECT_EQ(LiveTiles(), 2);

    // Start built a new board, which begins in Monsters mode again.
    board().mode = LevelBuilderBoard::EditMode::Bricks;
    Press(2, 3);  // off again
    EXPECT_EQ(Row(3), "N N N N");
    EXPECT_FALSE(board().IsBrick(2, 3));
}

TEST_F(BuilderTest, UndoTakesBackExactlyTheLastPress) {
    Start();
    Press(0, 0, 3);  // 8
    Press(3, 2);
    board().Edit([](BuilderLevelRecord& r) { CycleGoalType(r, 0); });
    const std::string before = board().Picture();
    const BuilderLevelRecord recordBefore = *board().levelData;

    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"a new monster", [this] { Press(1, 1); }},
        {"a monster moved on", [this] { Press(0, 0); }},
        {"a brick over a monster",
         [this] {
             board().mode = LevelBuilderBoard::EditMode::Bricks;
             Press(3, 2);
             // Switching back must not count as a press, or the Undo that follows would miss the
             // brick.
             board().mode = LevelBuilderBoard::EditMode::Monsters;
         }},
        {"a goal", [this] { board().Edit([](BuilderLevelRecord& r) { AddGoalCount(r, 0); }); }},
        {"a spawn value", [this] { board().Edit([](BuilderLevelRecord& r) { ToggleSpawnValue(r, 4); }); }},
        {"the time cap", [this] { board().Edit([](BuilderLevelRecord& r) { AddTimeCap(r, 10); }); }},
    };
    // Each undo returns the board to the state saved above, so one picture and one record serve
    // all six entries in turn.
    for (const auto& [name, press] : presses) {
        press();
        ASSERT_TRUE(board().Undo()) << name;
        EXPECT_EQ(board().Picture(), before) << name;
        EXPECT_EQ(*board().levelData, recordBefore) << name;
        EXPECT_EQ(LiveTiles(), 2) << name;
        // One step is kept, not a history: the presses that set up the board cannot be reached by
        // a second Undo.
        EXPECT_FALSE(board().Undo()) << name << ": only the last press is undone";
    }
}

TEST_F(BuilderTest, ExportWritesOnlyALevelTheRulesAccept) {
    Start(9);
    // The record the builder creates has no spawn values and no time cap: refused, nothing written.
    ExportResult refused = ExportLevel(world->engine(), ExportedLevel(*board().levelData, 9));
    EXPECT_FALSE(refused.Ok());
    EXPECT_FALSE(DataFileExists("editor/levels/level9.json"));

    // Three cycles take the goal type from none through 2 and 4 to 8.
    board().Edit([](BuilderLevelRecord& r) {
        CycleGoalType(r, 0);
        CycleGoalType(r, 0);
        CycleGoalType(r, 0);  // 8
        AddGoalCount(r, 0);
        ToggleSpawnValue(r, 2);
        AddTimeCap(r, 40);
        SetBrick(r, 0, 0, true);
    });
    // The record itself still says level 1, as created; the 9 in the exported definition comes
    // from this argument.
    const ExportResult written = ExportLevel(world->engine(), ExportedLevel(*board().levelData, 9));
    // The streamed faults.front() is evaluated only when the assertion fails, so an empty list of
    // faults is not touched on success.
    ASSERT_TRUE(written.Ok()) << written.faults.front();
    const LevelParse read = ReadLevelFile((dataDir.path / "editor/levels/level9.json").string());
    ASSERT_TRUE(read.definition.has_value()) << read.faults.front();
    EXPECT_EQ(read.definition->level, 9);
    EXPECT_EQ(read.definition->monsterTypes[0], 8);
    // The created record has a count of 3 in its last slot, whose type is 0; the export turns that
    // count into 0.
    EXPECT_EQ(read.definition->monsterCount,
              (std::array<int32_t, 5>{1, 0, 0, 0, 0}));  // the untyped slot is unused
    EXPECT_EQ(read.definition->initialMonsters, (std::vector<int32_t>{2}));
    EXPECT_TRUE(read.definition->IsBrick(0, 0));
    EXPECT_EQ(read.definition->timeCap, 40.0f);
}

TEST_F(BuilderTest, GoalSlotsShowTheGoalMonstersPictureWithItsCount) {
    Start();
    // Slot 0: 2, then 4 ... 65536, then none again; slot 1 keeps no type.
    const auto slot = [this](int n) {
        const Object* type = world->engine().Find("goalType" + std::to_string(n));
        const Object* count = world->engine().Find("goalCount" + std::to_string(n));
        // The lambda returns a value, and ASSERT macros work only in functions that return void,
        // so the checks here are EXPECTs.
        EXPECT_TRUE(type != nullptr && count != nullptr);
        const Object* picture = type->FindChild("goalPicture");
        EXPECT_NE(picture, nullptr);
        return std::tuple{picture, type->FindChild("caption")->GetComponent<Text>(),
                          count->FindChild("caption")->GetComponent<Text>()};
    };
    // The count is set before the type: the slot holds 2 without a monster, and the x2 checked
    // below must survive each change of type.
    ASSERT_TRUE(world->Tap("goalCount0"));
    ASSERT_TRUE(world->Tap("goalCount0"));
    for (int value = 2; value <= 65536; value *= 2) {
        ASSERT_TRUE(world->Tap("goalType0"));
        const auto [picture, caption, count] = slot(0);
        EXPECT_TRUE(picture->activeSelf()) << value;
        EXPECT_EQ(picture->GetComponent<Image>()->sprite, "goals/goal_" + std::to_string(value));
        EXPECT_EQ(caption->text, "") << "the picture replaces the number " << value;
        EXPECT_EQ(count->text, "x2");
    }
    // The seventeenth tap passes 65536 and clears the type, so slot 0 must look like slot 1, which
    // was never tapped.
    ASSERT_TRUE(world->Tap("goalType0"));
    for (int n : {0, 1}) {
        const auto [picture, caption, count] = slot(n);
        EXPECT_FALSE(picture->activeSelf()) << n;
        EXPECT_EQ(caption->text, "-") << n;
    }
}

TEST(LevelCheckVerdict, AnEasyLevelIsWonAndARefusedOneIsNotPlayed) {
    LevelDefinition easy;
    easy.level = 3;
    easy.initialMonsters = {2};
    // With spawns of 2 the goal takes at least three merges: 2 + 2 twice, then 4 + 4.
    easy.monsterTypes = {8, 0, 0, 0, 0};
    easy.monsterCount = {1, 0, 0, 0, 0};
    easy.timeCap = 60;
    const CheckVerdict won = CheckLevel(easy, 10, 1);
    EXPECT_TRUE(won.faults.empty());
    EXPECT_EQ(won.games, 10);
    EXPECT_DOUBLE_EQ(won.winRate, 1.0);
    ASSERT_TRUE(won.medianMoves.has_value());
    EXPECT_GT(*won.medianMoves, 0);
    // Searching backwards from position 0 tests for a prefix; the median that follows it is left
    // open.
    EXPECT_EQ(VerdictText(won).rfind("wins 100% - median ", 0), 0u) << VerdictText(won);

    LevelDefinition broken = easy;
    // Taking the spawn values from a level that was just won leaves one reason for the refusal.
    broken.initialMonsters.clear();
    const CheckVerdict refused = CheckLevel(broken, 10, 1);
    EXPECT_FALSE(refused.faults.empty());
    EXPECT_EQ(refused.games, 0);
    EXPECT_EQ(VerdictText(refused), refused.faults.front());
}

}  // namespace
}  // namespace qb::test
