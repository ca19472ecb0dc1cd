// The board settles soundly where the plain rules would leave it stuck or wrong: two moves in
// one frame, a goal flight whose tile moved, a swipe begun during a slide, a panel opened
// during a move, a tile on its way out, and a scene loaded again.
#include "board/board_probe.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "board/touch_input_manager.h"
#include "game_scene_fixture.h"
#include "progress/coin_manager.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

TEST_F(GameSceneTest, TwoKeysInOneFrameWithAMergeSettleWithOneSpawn) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{0, 0, 2}, {1, 0, 2}});
    // Right merges the pair into (3, 0); Left, on the board Right left, takes the receiving
    // tile back to (0, 0) before the merging tile arrives.
    Keys({Key::Right, Key::Left});
    EXPECT_EQ(Row(0), "4 N N N");
    Settle();
    EXPECT_EQ(TileCount(), 2) << "the 4 and one spawn";
    EXPECT_EQ(board().NodeAt({0, 0})->realNodeObj->value(), 4) << "the tile shows its cell's value";
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, AGoalFlightRemovesOnlyItsOwnTileWhereverItStands) {
    StartLevel({.initialMonsters = {4096}, .monsterTypes = {8, 0, 0, 0, 0}, .monsterCount = {3, 0, 0, 0, 0}});
    SetCells({{0, 0, 4}, {1, 0, 4}});
    Ref<NodeObject> flyer = board().NodeAt({1, 0})->realNodeObj;
    Keys({Key::Right, Key::Left});  // the goal monster leaves (3, 0) while its flight begins
    ASSERT_EQ(board().NodeAt({0, 0})->realNodeObj, flyer);
    world.StepFrames(12);
    // Another monster takes the cell the flight started from.
    ASSERT_EQ(PlaceTile(board(), 3, 0, 2), "");
    Ref<NodeObject> other = board().NodeAt({3, 0})->realNodeObj;
    Settle();

    EXPECT_FALSE(flyer) << "the goal monster is gone, not left invisible";
    ASSERT_TRUE(other) << "the other monster stays";
    EXPECT_EQ(board().NodeAt({3, 0})->value, 2);
    EXPECT_FALSE(board().NodeAt({0, 0})->realNodeObj && board().NodeAt({0, 0})->realNodeObj == flyer);
    EXPECT_EQ(board().pendingAnimationCompletions, 0);
    EXPECT_EQ(board().level().smallMonsterObjectsList[0]->count(), 2);
    EXPECT_EQ(TileCount(), 3) << "the placed 2, the flight's spawn and the move's spawn";
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, ASwipeBegunDuringASlideMovesTheWayItWasMade) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{3, 0, 2}});
    const Vec2 centre = ScreenOfCell(1, 1);
    world.Swipe(centre, centre + Vec2{-200, 0}, 0.1f);  // left: the 2 slides to (0, 0)
    ASSERT_EQ(board().state, Board::State::PROCESSING);
    // Begun while the tiles still slide, straight up, far to the right of the last touch-down.
    const Vec2 start = centre + Vec2{250, 0};
    world.Swipe(start, start + Vec2{0, 150}, 0.4f);
    Settle();
    EXPECT_FALSE(board().NodeAt({0, 0})->value == 2 || board().NodeAt({3, 0})->value == 2)
        << BoardPicture(board());
    bool upInColumnZero = false;
    for (int y = 1; y < 4; ++y)
        upInColumnZero |= board().NodeAt({0, y})->value == 2;
    EXPECT_TRUE(upInColumnZero) << BoardPicture(board());
}

TEST_F(GameSceneTest, APanelOpenedDuringAMoveLetsTheMoveSettleWhenItCloses) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{0, 0, 2}, {1, 0, 2}});
    Keys({Key::Right});
    ASSERT_TRUE(world.Tap("pauseButton"));
    EXPECT_EQ(board().state, Board::State::PAUSE);
    world.StepSeconds(1);
    EXPECT_EQ(TileCount(), 2) << "nothing settles behind the menu";
    ASSERT_TRUE(world.Tap("resumeButton"));
    Settle();
    EXPECT_EQ(TileCount(), 2) << "the merged tile is gone and one monster spawned";
    ExpectTilesShowTheirCells();

    // The next move is not stopped by a stale merge mark on (3, 0).
    ASSERT_EQ(board().NodeAt({3, 0})->value, 4);
    ASSERT_EQ(PlaceTile(board(), 2, 0, 4), "");
    Settle();
    Keys({Key::Right});
    EXPECT_EQ(board().NodeAt({3, 0})->value, 8);
}

TEST_F(GameSceneTest, ATileOnItsWayOutLeavesItsCellFreeForTheStuckTest) {
    StartLevel();
    ClearBoard(board());
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(PlaceTile(board(), i % 4, i / 4, 2 << i), "");
    ASSERT_TRUE(board().IsGameOver());
    // A poof removal clears the value at once and keeps the tile until its effect ends.
    Node& leaving = *board().NodeAt({2, 2});
    leaving.value.reset();
    leaving.realNodeObj->TrashThis();
    EXPECT_FALSE(board().IsGameOver());
}

TEST_F(GameSceneTest, ASceneLoadedAgainPlaysItsFirstMove) {
    StartLevel({.initialMonsters = {4096}});
    Keys({Key::Left});
    Settle();
    ASSERT_TRUE(world.LoadScene("Game"));
    Settle();
    EXPECT_EQ(world.engine().FindObjectsOfType<CoinManager>(true).size(), 1u);
    EXPECT_EQ(world.engine().FindObjectsOfType<LevelsManager>(true).size(), 1u);
    EXPECT_EQ(world.engine().FindObjectsOfType<Board>(true).size(), 1u);
    EXPECT_EQ(Board::Instance(), &board());
    EXPECT_EQ(world.engine().FindObjectOfType<TouchInputManager>()->bd.get(), &board());

    SetCells({{0, 2, 16}, {2, 2, 16}});
    Keys({Key::Right});
    EXPECT_EQ(Row(2), "N N N 32");
    Settle();
    EXPECT_EQ(TileCount(), 2);
    ExpectTilesShowTheirCells();
}

}  // namespace
}  // namespace qb::test
