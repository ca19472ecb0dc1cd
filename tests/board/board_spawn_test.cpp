// Where spawns go and what they are; a full board runs the stuck test instead.
#include <set>

#include "board/board_probe.h"
#include "board/play/node_object.h"
#include "game_scene_fixture.h"

namespace qb::test {
namespace {

// With 8 as the sole listed value, both spawns must be 8 whatever the random source draws.
TEST_F(GameSceneTest, TheLevelStartsWithTwoSpawnsOfTheListedValues) {
    StartLevel({.initialMonsters = {8}});
    EXPECT_EQ(TileCount(), 2);
    for (const auto& node : board().nodeData) {
        if (node->value) {
            EXPECT_EQ(*node->value, 8);
        }
    }
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, WithOneEmptyCellEverySpawnGoesThere) {
    StartLevel({.initialMonsters = {4}});
    for (int round = 0; round < 5; ++round) {
        ClearBoard(board());
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Leaves (2, 1) as the single empty cell. Elsewhere an even x + y gets a brick
                // (value 0) and an odd one a distinct monster, such as 2 << 1 = 4 at (1, 0).
                if (x == 2 && y == 1)
                    continue;
                // Bricks around monsters: the spawn may not choose a brick's cell either.
                ASSERT_EQ(PlaceTile(board(), x, y, (x + y) % 2 == 0 ? 0 : 2 << (x + 4 * y)), "");
            }
        }
        board().CreateRandom();
        EXPECT_EQ(board().NodeAt({2, 1})->value, 4);
    }
}

// Cell (3, 3) gets 2 << 11 = 4096, the same as (3, 2) above it, where 3 + 4 * 2 = 11. That single
// pair keeps the full board playable, so the spawn neither adds a tile nor ends the game.
TEST_F(GameSceneTest, AFullBoardWithAPairIgnoresTheSpawn) {
    StartLevel();
    ClearBoard(board());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(PlaceTile(board(), x, y, y == 3 && x == 3 ? 2 << 11 : 2 << (x + 4 * y)), "");
    }
    board().CreateRandom();
    EXPECT_EQ(TileCount(), 16);
    EXPECT_EQ(world.Find("gameOverPanel"), nullptr);
}

TEST_F(GameSceneTest, AFullBoardWithoutAPairLosesAtTheSpawn) {
    StartLevel();
    ClearBoard(board());
    // The values run from 2 to 65536 without a repeat, so no two neighbours can merge.
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(PlaceTile(board(), i % 4, i / 4, 2 << i), "");
    board().CreateRandom();
    EXPECT_NE(world.Find("gameOverPanel"), nullptr);
    EXPECT_FALSE(board().showingPanel) << "a spawn's game over leaves the level-end flag alone";
}

TEST_F(GameSceneTest, SpawnsDrawEachListedEntryAlike) {
    StartLevel({.initialMonsters = {2, 2, 2, 4}});
    int twos = 0;
    const int spawns = 400;
    for (int i = 0; i < spawns; ++i) {
        ClearBoard(board());
        board().CreateRandom();
        for (const auto& node : board().nodeData) {
            if (node->value)
                twos += *node->value == 2 ? 1 : 0;
        }
    }
    // Three of four entries are 2, so about 300 of 400 spawns should be. Choosing evenly between
    // the distinct values 2 and 4 would give about 200, outside the 250 to 350 band. The fixture's
    // fixed seed makes the outcome repeatable.
    EXPECT_GT(twos, spawns * 3 / 4 - 50);
    EXPECT_LT(twos, spawns * 3 / 4 + 50);
}

// Tries the probe and both of the board's own creation calls on an occupied cell. The 8 must
// survive and no second tile may be left behind.
TEST_F(GameSceneTest, PlacingIntoATakenCellChangesNothing) {
    StartLevel();
    SetCells({{1, 1, 8}});
    EXPECT_NE(PlaceTile(board(), 1, 1, 2), "");
    board().CreateSpecificBlock(1, 1, 2);
    board().CreateSpecificBrick(1, 1);
    EXPECT_EQ(board().NodeAt({1, 1})->value, 8);
    EXPECT_EQ(TileCount(), 1);
}

}  // namespace
}  // namespace qb::test
