// The simulated game follows the board's order of events, and the bot's batch is reproducible.
#include <gtest/gtest.h>

#include <array>

#include "board_picture.h"

#include "greedy_bot.h"
#include "level_simulation.h"

namespace qb {
namespace {

LevelDefinition Definition(int32_t level, std::vector<int32_t> spawns, int32_t goalCount, int32_t goalType) {
    LevelDefinition definition;
    definition.level = level;
    definition.initialMonsters = std::move(spawns);
    definition.monsterCount = {goalCount, 0, 0, 0, 0};
    definition.monsterTypes = {goalType, 0, 0, 0, 0};
    definition.timeCap = 60;
    return definition;
}

int32_t CountOf(const Cells& cells, int32_t value) {
    int32_t count = 0;
    for (const int32_t v : cells.value) {
        count += v == value ? 1 : 0;
    }
    return count;
}

int32_t MonsterCount(const Cells& cells) {
    return kCellCount - CountOf(cells, kEmpty) - CountOf(cells, kBrick);
}

TEST(LevelGameStart, PlacesTheBricksThenTwoSpawnsFromTheSpawnList) {
    LevelDefinition definition = Definition(3, {4}, 1, 8);
    definition.columns[1] = {1, 0, 0, 1};  // bricks at (1, 0) and (1, 3)
    FastRandom random(11);
    for (int run = 0; run < 50; ++run) {
        const LevelGame game(definition, random);
        EXPECT_EQ(game.Board().ValueAt({1, 0}), kBrick);
        EXPECT_EQ(game.Board().ValueAt({1, 3}), kBrick);
        EXPECT_EQ(CountOf(game.Board(), kBrick), 2);
        EXPECT_EQ(CountOf(game.Board(), 4), 2);
        EXPECT_EQ(game.Status(), GameStatus::Playing);
    }
}

TEST(LevelGameStart, LevelFourAddsTwoSixtyFours) {
    const LevelDefinition definition = Definition(4, {2}, 1, 16);
    FastRandom random(5);
    const LevelGame game(definition, random);
    EXPECT_EQ(CountOf(game.Board(), 64), 2);
    EXPECT_EQ(CountOf(game.Board(), 2), 2);
}

TEST(LevelGameMove, AGoalMergeTakesItsMonsterOffAndSpawnsOneMoreMonster) {
    // 4 4 merge into an 8, the goal: the 8 flies off, a replacement spawns, then the move's spawn.
    const LevelDefinition definition = Definition(9, {2}, 2, 8);
    const Cells start = Board({{{B, B, B, B}, {B, B, B, B}, {B, B, B, B}, {4, 4, E, E}}});
    FastRandom random(3);
    LevelGame game(definition, random, start);
    ASSERT_TRUE(game.Play(Direction::LEFT));
    EXPECT_EQ(game.Goals().monsterCount[0], 1);
    EXPECT_EQ(CountOf(game.Board(), 8), 0);
    EXPECT_EQ(CountOf(game.Board(), 2), 2);
    EXPECT_EQ(game.Status(), GameStatus::Playing);
}

TEST(LevelGameMove, AMergeForAMetGoalStaysOnTheBoard) {
    LevelDefinition definition = Definition(9, {2}, 1, 8);
    definition.monsterCount = {0, 1, 0, 0, 0};  // slot 0 (8s) already met, slot 1 open
    definition.monsterTypes = {8, 64, 0, 0, 0};
    const Cells start = Board({{{B, B, B, B}, {B, B, B, B}, {B, B, B, B}, {4, 4, E, E}}});
    FastRandom random(3);
    LevelGame game(definition, random, start);
    ASSERT_TRUE(game.Play(Direction::LEFT));
    EXPECT_EQ(game.Board().ValueAt({0, 0}), 8);
    EXPECT_EQ(MonsterCount(game.Board()), 2);  // the 8 and the move's one spawn
}

TEST(LevelGameMove, AMoveThatChangesNothingIsRefused) {
    const LevelDefinition definition = Definition(9, {2}, 1, 8);
    const Cells start = Board({{{B, B, B, B}, {B, B, B, B}, {B, B, B, B}, {2, 4, E, E}}});
    FastRandom random(3);
    LevelGame game(definition, random, start);
    EXPECT_FALSE(game.Play(Direction::LEFT));
    EXPECT_EQ(game.Board(), start);
    EXPECT_EQ(game.MovesPlayed(), 0);
}

TEST(LevelGameEnd, MeetingTheLastGoalWinsEvenOnAFullBoard) {
    // 4 4 2 8 LEFT: 8 2 8 . -> the first 8 flies; the two spawns (32s) fill the row with no pair.
    const LevelDefinition definition = Definition(9, {32}, 1, 8);
    const Cells start = Board({{{B, B, B, B}, {B, B, B, B}, {B, B, B, B}, {4, 4, 2, 8}}});
    FastRandom random(3);
    LevelGame game(definition, random, start);
    ASSERT_TRUE(game.Play(Direction::LEFT));
    EXPECT_TRUE(IsGameOver(game.Board()));
    EXPECT_EQ(game.Status(), GameStatus::Won);
}

TEST(LevelGameEnd, AFullBoardWithoutAPairLoses) {
    // 2 4 8 . RIGHT: . 2 4 8, and the spawned 16 fills the row with no pair.
    const LevelDefinition definition = Definition(9, {16}, 1, 64);
    const Cells start = Board({{{B, B, B, B}, {B, B, B, B}, {B, B, B, B}, {2, 4, 8, E}}});
    FastRandom random(3);
    LevelGame game(definition, random, start);
    ASSERT_TRUE(game.Play(Direction::RIGHT));
    EXPECT_EQ(game.Board().ValueAt({0, 0}), 16);
    EXPECT_EQ(game.Status(), GameStatus::Lost);
    EXPECT_FALSE(game.Play(Direction::LEFT));  // a finished game takes no more moves
}

TEST(LevelGameEnd, AnEmptyCellNoMonsterCanReachIsStuckNotLost) {
    // The top-right cell is walled in; everything else is full and has no pair.
    const LevelDefinition definition = Definition(9, {2}, 1, 8);
    const Cells start = Board({{{2, 4, B, E}, {4, 2, 4, B}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
    FastRandom random(3);
    const LevelGame game(definition, random, start);
    EXPECT_FALSE(IsGameOver(game.Board()));
    EXPECT_EQ(game.Status(), GameStatus::Stuck);
}

TEST(PlayLevel, IsReproducibleAndIndependentOfOtherLevels) {
    const LevelDefinition definition = Definition(1, {2, 2, 2, 4}, 3, 16);
    const LevelStats first = PlayLevel(definition, 300, 42);
    const LevelStats again = PlayLevel(definition, 300, 42);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.movesPlayed, again.movesPlayed);
    EXPECT_EQ(first.medianMovesToWin, again.medianMovesToWin);
    EXPECT_EQ(first.games, 300);
    EXPECT_EQ(first.wins, 300);  // three 16s on an open board: the bot never fails
    ASSERT_TRUE(first.medianMovesToWin.has_value());
    EXPECT_GE(*first.medianMovesToWin, 12);  // three 16s hold at least 48 in spawned value
}

TEST(PlayLevel, AnOutOfReachGoalIsNeverWon) {
    LevelDefinition definition = Definition(2, {2, 2, 2, 4}, 1, 65536);
    definition.columns[1] = {1, 1, 1, 0};
    definition.columns[2] = {1, 1, 1, 0};
    const LevelStats stats = PlayLevel(definition, 50, 1);
    EXPECT_EQ(stats.wins, 0);
    EXPECT_FALSE(stats.medianMovesToWin.has_value());
    EXPECT_FALSE(stats.MovesPerWin().has_value());
    EXPECT_EQ(stats.unfinishedGames, 0);
}

TEST(GreedyBot, TakesTheGoalMergeOverAnyOtherMove) {
    // Sideways moves make two merges and two empty cells; only up or down makes the goal 16.
    LevelGoals goals;
    goals.monsterTypes = {16, 0, 0, 0, 0};
    goals.monsterCount = {1, 0, 0, 0, 0};
    const Cells cells = Board({{{2, 2, 4, 4}, {E, E, E, E}, {8, E, E, E}, {8, E, E, E}}});
    const std::optional<Direction> dir = ChooseGreedyMove(cells, goals);
    ASSERT_TRUE(dir.has_value());
    EXPECT_TRUE(*dir == Direction::DOWN || *dir == Direction::UP);
}

TEST(GreedyBot, HasNoMoveOnABoardThatCannotChange) {
    const Cells cells = Board({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
    EXPECT_EQ(ChooseGreedyMove(cells, LevelGoals{}), std::nullopt);
}

}  // namespace
}  // namespace qb
