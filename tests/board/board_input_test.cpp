// Swipes and keys: the distance and time limits, the diagonal tie, buttons, and the frame order.
#include <algorithm>

#include "board/board_probe.h"
#include "board/touch_input_manager.h"
#include "game_scene_fixture.h"
#include "platform/ui/canvas.h"

namespace qb::test {
namespace {

struct SwipeCase {
    const char* name;
    Vec2 delta;
    float seconds;
    const char* expected;  // where the 2 from (1, 1) ends up, as "(x, y)", or "stays"
};

class Swipes : public GameSceneTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, MoveTheBoardOnlyWhenLongAndQuickEnough) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{1, 1, 2}});
    const SwipeCase& c = GetParam();
    const Vec2 start = ScreenOfCell(1, 2);
    world.Swipe(start, start + c.delta, c.seconds);
    const std::string expected = c.expected;
    if (expected == "stays") {
        EXPECT_EQ(board().state, Board::State::WAIT);
        EXPECT_EQ(board().NodeAt({1, 1})->value, 2);
        return;
    }
    EXPECT_EQ(board().state, Board::State::PROCESSING);
    Settle();
    // Spawns are 4096, so the node that holds a 2 is the tile that was swiped, wherever it went.
    for (const auto& node : board().nodeData) {
        if (node->value == 2) {
            EXPECT_EQ(PointText(node->point), expected);
        }
    }
}

// The pairs 50 and 51 pixels, and 1.45 and 1.5 seconds, pin both limits from either side. {-300,
// 20} is mostly horizontal, so the 2 goes from (1, 1) to (0, 1); {120, 120} is a tie and goes up
// to (1, 3).
INSTANTIATE_TEST_SUITE_P(
    Board, Swipes,
    ::testing::Values(SwipeCase{"FiftyPixelsIsTooShort", {50, 0}, 0.2f, "stays"},
                      SwipeCase{"FiftyOnePixelsMoves", {51, 0}, 0.2f, "(3, 1)"},
                      SwipeCase{"LeftSwipe", {-300, 20}, 0.3f, "(0, 1)"},
                      SwipeCase{"UpIsTowardTheTopOfTheScreen", {10, 200}, 0.3f, "(1, 3)"},
                      SwipeCase{"Down", {-10, -200}, 0.3f, "(1, 0)"},
                      SwipeCase{"ADiagonalTieCountsAsVertical", {120, 120}, 0.3f, "(1, 3)"},
                      SwipeCase{"JustUnderTheTimeLimitMoves", {-200, 0}, 1.45f, "(0, 1)"},
                      SwipeCase{"ExactlyTheTimeLimitIsTooSlow", {-200, 0}, 1.5f, "stays"}),
    [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

TEST_F(GameSceneTest, ASwipeThatStartsOnAButtonDoesNotMoveTheBoard) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{1, 1, 2}});
    const Vec2 pause = ScreenPointOf(*world.Find("pauseButton"));
    // 600 pixels down in 0.3 seconds would pass both limits and take the 2 to (1, 0), so only the
    // starting point can stop it.
    world.Swipe(pause, pause + Vec2{0, -600}, 0.3f);
    EXPECT_EQ(board().NodeAt({1, 1})->value, 2);
    EXPECT_FALSE(world.engine().FindObjectOfType<TouchInputManager>()->isSwipe);
}

TEST_F(GameSceneTest, TwoFingersLiftingInOneFrameMakeTwoMoves) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{1, 1, 2}});
    Input& input = world.engine().input();
    const Vec2 a = ScreenOfCell(1, 1);
    input.QueueTouchDown(0, a);
    input.QueueTouchDown(1, a);
    world.StepFrames(10);
    // Both lifts fall in the same frame: the 2 goes from (1, 1) to (3, 1) and on to (3, 3). One
    // move alone would leave it at (3, 1) or (1, 3).
    input.QueueTouchUp(0, a + Vec2{300, 0});  // right
    input.QueueTouchUp(1, a + Vec2{0, 300});  // then up, on the board the first left
    world.StepFrames(1);
    EXPECT_EQ(board().NodeAt({3, 3})->value, 2);
    Settle();
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, TheBoardStepsBeforeTheSwipeRecogniser) {
    StartLevel();
    const std::vector<Component*> order = world.engine().FindObjectsOfType<Component>(true);
    // The position in the list stands for the step order. The list holds Component pointers, so
    // the board is cast to its base before the comparison.
    const auto board_ = std::find(order.begin(), order.end(), static_cast<Component*>(&board()));
    const auto swipes =
        std::find(order.begin(), order.end(),
                  static_cast<Component*>(world.engine().FindObjectOfType<TouchInputManager>()));
    ASSERT_NE(board_, order.end());
    ASSERT_NE(swipes, order.end());
    EXPECT_LT(board_, swipes);
}

TEST_F(GameSceneTest, ArrowKeysAreIgnoredWhileTheBoardIsBusy) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{1, 1, 2}});
    Keys({Key::Right});
    // The slide is still running here. The cell is read now and again after settling, so the key
    // is shown to be neither acted on nor kept for later; either would end at (3, 3).
    Keys({Key::Up});
    EXPECT_EQ(board().NodeAt({3, 1})->value, 2);
    Settle();
    EXPECT_EQ(board().NodeAt({3, 1})->value, 2);
}

}  // namespace
}  // namespace qb::test
