// The strong player: it takes a win when one is there and wins hard levels far more often than
// the greedy bot; its batches do not depend on the threads.
#include <gtest/gtest.h>

#include <array>

#include "board_picture.h"

#include "level_batch.h"
#include "level_simulation.h"
#include "strong_player.h"

namespace qb {
namespace {

LevelGoals Goals(std::array<int32_t, kGoalSlotCount> types, std::array<int32_t, kGoalSlotCount> counts) {
    LevelGoals goals;
    goals.monsterTypes = types;
    goals.monsterCount = counts;
    return goals;
}

// A boss of the beach: a 512, a 128 and a 64 on big spawns around three edge bricks.
LevelDefinition HardLevel() {
    LevelDefinition definition;
    definition.level = 60;
    definition.initialMonsters = {4, 8, 16};
    definition.monsterCount = {1, 1, 1, 0, 0};
    definition.monsterTypes = {512, 128, 64, 0, 0};
    definition.timeCap = 170;
    definition.columns[0] = {0, 0, 0, 1};
    definition.columns[1] = {1, 0, 0, 0};
    definition.columns[3] = {0, 0, 0, 1};
    return definition;
}

TEST(StrongPlayer, TakesTheMoveThatMeetsTheLastGoal) {
    // Only a vertical move pairs the two 32s; sideways makes two merges that count for nothing.
    const Cells cells = Board({{{2, 2, 4, 4}, {E, E, E, E}, {32, E, E, E}, {32, 8, B, E}}});
    const std::array<int32_t, 2> spawns = {2, 4};
    StrongPlayer player(spawns);
    const std::optional<Direction> dir = player.Choose(cells, Goals({64, 0, 0, 0, 0}, {1, 0, 0, 0, 0}));
    ASSERT_TRUE(dir.has_value());
    EXPECT_TRUE(*dir == Direction::DOWN || *dir == Direction::UP);
}

TEST(StrongPlayer, HasNoMoveOnABoardThatCannotChange) {
    const std::array<int32_t, 1> spawns = {2};
    StrongPlayer player(spawns);
    EXPECT_EQ(player.Choose(Board({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}}), LevelGoals{}),
              std::nullopt);
}

TEST(StrongPlayer, WinsAHardLevelFarMoreOftenThanTheGreedyBot) {
    const LevelStats greedy = PlayLevel(HardLevel(), 40, 3, PlayerKind::Greedy);
    const LevelStats strong = PlayLevel(HardLevel(), 40, 3, PlayerKind::Strong);
    EXPECT_GE(strong.WinRate(), 0.75);
    EXPECT_GE(strong.WinRate(), greedy.WinRate() + 0.25) << "greedy " << greedy.WinRate();
}

TEST(PlayLevels, GivesTheSameFiguresOnAnyNumberOfThreads) {
    std::vector<LevelDefinition> definitions = {HardLevel(), HardLevel()};
    definitions[1].level = 59;
    definitions[1].monsterTypes = {256, 0, 0, 0, 0};
    definitions[1].monsterCount = {2, 0, 0, 0, 0};
    const std::vector<LevelStats> one = PlayLevels(definitions, 10, 5, PlayerKind::Strong, 1);
    const std::vector<LevelStats> four = PlayLevels(definitions, 10, 5, PlayerKind::Strong, 4);
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(four.size(), 2u);
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].games, 10);
        EXPECT_EQ(one[i].wins, four[i].wins);
        EXPECT_EQ(one[i].movesPlayed, four[i].movesPlayed);
        EXPECT_EQ(one[i].movesToWin, four[i].movesToWin);
        // ... and the same as one level played alone.
        const LevelStats alone = PlayLevel(definitions[i], 10, 5, PlayerKind::Strong);
        EXPECT_EQ(alone.movesToWin, one[i].movesToWin);
    }
}

}  // namespace
}  // namespace qb
