// Moves as they play out on the real tiles: slides, merges, merge marks, bricks, the stuck
// test and the text picture.
#include <algorithm>

#include "board/board_probe.h"
#include "board/play/node_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/text.h"

namespace qb::test {
namespace {

// Moves real tiles with the keys and checks both the cells and the objects that show them. The
// cells hold the result as soon as the key is handled, while the tiles slide in PROCESSING;
// settling then destroys merged tiles, clears the merge marks and adds the spawn. So the tests
// read Row or NodeAt right after the key, and count tiles only after Settle. The last two tests
// cover the text picture and the stuck test.
struct RowCase {
    const char* name;
    std::vector<int> row;  // x = 0 .. 3 of row y = 1; -1 empty, 0 brick
    Key key;
    const char* expected;  // the row right after the move
};

class RowMoves : public GameSceneTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowMoves, SettleWithTheRowAsTheRulesSayAndOneSpawn) {
    StartLevel({.initialMonsters = {4096}});  // spawns that never merge with the row
    const RowCase& c = GetParam();
    std::vector<std::array<int, 3>> tiles;
    for (int x = 0; x < 4; ++x) {
        // An empty cell (-1) is skipped, while a 0 is placed as a brick.
        if (c.row[static_cast<size_t>(x)] >= 0)
            tiles.push_back({x, 1, c.row[static_cast<size_t>(x)]});
    }
    SetCells(tiles);

    Keys({c.key});
    EXPECT_EQ(Row(1), c.expected);
    EXPECT_EQ(board().state, Board::State::PROCESSING);
    Settle();

    int onBoard = 0;
    for (const auto& node : board().nodeData)
        onBoard += node->value ? 1 : 0;
    const std::string expected = c.expected;
    // Each N in the expected row is an empty cell, so the rest are tiles; bricks count on both
    // sides, since a 0 is still a value. \"N N 4 4\" has two Ns, which leaves 2 tiles and makes 3
    // with the spawn.
    const int left = 4 - static_cast<int>(std::count(expected.begin(), expected.end(), 'N'));
    EXPECT_EQ(onBoard, left + 1) << "one spawn per move";
    ExpectTilesShowTheirCells();
}

// Merging starts at the edge the row moves to. In {2, 2, 2, -1} to the right, the 2s at x = 1 and
// 2 become the 4 at x = 3 and the first 2 stops at x = 2. In {4, 4, 8, -1} the new 8 halts beside
// the old one, because a tile merges once per move.
INSTANTIATE_TEST_SUITE_P(
    Board, RowMoves,
    ::testing::Values(RowCase{"FourTwosRight", {2, 2, 2, 2}, Key::Right, "N N 4 4"},
                      RowCase{"FourTwosLeft", {2, 2, 2, 2}, Key::Left, "4 4 N N"},
                      RowCase{"PairsMergeNearestTheEdgeFirst", {2, 2, 4, 4}, Key::Right, "N N 4 8"},
                      RowCase{"AMergedMonsterDoesNotMergeAgain", {4, 4, 8, -1}, Key::Right, "N N 8 8"},
                      RowCase{"BrickStopsTheSlide", {2, 0, -1, 2}, Key::Left, "2 0 2 N"},
                      RowCase{"BricksNeverMerge", {0, 0, 2, -1}, Key::Right, "0 0 N 2"},
                      RowCase{"ThreeTwosMergeTheFarPair", {2, 2, 2, -1}, Key::Right, "N N 2 4"}),
    [](const ::testing::TestParamInfo<RowCase>& param) { return std::string(param.param.name); });

TEST_F(GameSceneTest, ColumnsMoveUpAndDownToo) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{2, 0, 2}, {2, 1, 2}, {2, 3, 8}});
    // The 8 already stands at the top; the two 2s merge below it into the 4 at y = 2.
    Keys({Key::Up});
    EXPECT_EQ(board().NodeAt({2, 3})->value, 8);
    EXPECT_EQ(board().NodeAt({2, 2})->value, 4);
    EXPECT_FALSE(board().NodeAt({2, 0})->value);
    Settle();
    Keys({Key::Down});
    EXPECT_EQ(board().NodeAt({2, 0})->value, 4);
    EXPECT_EQ(board().NodeAt({2, 1})->value, 8);
    Settle();
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, AMoveThatChangesNothingStaysInWaitAndSpawnsNothing) {
    StartLevel();
    // The tiles already touch the left edge and stack from the bottom with no equal neighbours, so
    // neither key can change a cell.
    SetCells({{0, 0, 2}, {0, 1, 4}, {0, 2, 8}});
    Keys({Key::Left});
    EXPECT_EQ(board().state, Board::State::WAIT);
    Keys({Key::Down});
    // Leaves time for a late spawn, which would raise the count to 4.
    world.StepFrames(30);
    EXPECT_EQ(TileCount(), 3);
    EXPECT_TRUE(IsSettled(board()));
}

TEST_F(GameSceneTest, TheMergedTileIsDestroyedAndTheReceiverShowsTheSum) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{0, 0, 16}, {3, 0, 16}});
    Ref<NodeObject> receiver = board().NodeAt({3, 0})->realNodeObj;
    Ref<NodeObject> merging = board().NodeAt({0, 0})->realNodeObj;
    Keys({Key::Right});
    // The mark keeps the receiver from merging again within the same move.
    EXPECT_TRUE(board().NodeAt({3, 0})->combined);
    EXPECT_EQ(merging->target, board().NodeAt({3, 0}));
    Settle();
    EXPECT_FALSE(merging) << "the merging tile is destroyed when the move settles";
    ASSERT_TRUE(receiver);
    EXPECT_EQ(receiver->value(), 32);
    EXPECT_EQ(receiver->valueText->text, "32");
    EXPECT_FALSE(board().NodeAt({3, 0})->combined) << "marks are cleared when the move settles";
}

TEST_F(GameSceneTest, SpaceWritesTheTextPictureInEveryState) {
    StartLevel();
    ClearBoard(board());
    LogCapture log;
    Keys({Key::Space});
    EXPECT_TRUE(log.Contains("N N N N \nN N N N \nN N N N \nN N N N \n"));

    SetCells({{0, 3, 2}, {1, 0, 0}, {3, 0, 128}});
    // The picture runs from y = 3 down to y = 0, with a space after every cell: the 2 at (0, 3) is
    // in the first line, the brick at (1, 0) and the 128 in the last.
    EXPECT_EQ(BoardPicture(board()), "2 N N N \nN N N N \nN N N N \nN 0 N 128 \n");
    Keys({Key::Right});
    ASSERT_EQ(board().state, Board::State::PROCESSING);
    log.Clear();
    Keys({Key::Space});
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(GameSceneTest, TheStuckTestCountsPairsOfMonstersOnly) {
    StartLevel();
    // A full board of distinct monsters with two bricks side by side: stuck.
    std::vector<std::array<int, 3>> full;
    int value = 2;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The bricks at (0, 0) and (1, 0) have equal values, so they would pass for a pair if
            // the test compared values alone. The 14 monsters run from 2 to 16384 without a
            // repeat.
            const bool brick = y == 0 && x < 2;
            full.push_back({x, y, brick ? 0 : value});
            if (!brick)
                value *= 2;
        }
    }
    // Placed without running a frame: the state loop would end the level at once.
    ClearBoard(board());
    for (const auto& [x, y, v] : full)
        ASSERT_EQ(PlaceTile(board(), x, y, v), "");
    EXPECT_TRUE(board().IsGameOver());

    // One equal pair anywhere is a move.
    board().NodeAt({3, 3})->value = *board().NodeAt({3, 2})->value;
    // The 16384 at (3, 3) has become 1024, like the tile below it.
    EXPECT_FALSE(board().IsGameOver());
}

}  // namespace
}  // namespace qb::test
