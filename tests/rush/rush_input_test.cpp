// Swipes on the rush board: which gestures move it and which way.
#include "platform/ui/canvas.h"
#include "rush/touch_input_manager_rush.h"
#include "rush_scene_fixture.h"

namespace qb::test {
namespace {

// Travel runs from touch-down to release with y pointing up, so {10, 120} is UP. An empty expected
// means the gesture makes no move.
struct GestureCase {
    Vec2 travel;
    float seconds;
    std::optional<Direction> expected;
};

TEST_F(RushSceneTest, AGestureMovesOnlyWhenLongAndQuickEnoughAndTiesAreVertical) {
    Start();
    auto* input = world.engine().FindObjectOfType<TouchInputManagerRush>();
    ASSERT_NE(input, nullptr);
    // The last four cases pin the limits from both sides: 50 of travel is refused and 50.5
    // accepted, 1.5 seconds refused and 1.49 accepted. Equal travel on both axes, as in {80, 80},
    // goes by the sign of y.
    const std::vector<GestureCase> cases = {
        {{120, 10}, 0.2f, Direction::RIGHT}, {{-120, 30}, 0.2f, Direction::LEFT},
        {{10, 120}, 0.2f, Direction::UP},    {{10, -120}, 0.2f, Direction::DOWN},
        {{80, 80}, 0.2f, Direction::UP},     {{-80, -80}, 0.2f, Direction::DOWN},
        {{50, 0}, 0.2f, std::nullopt},       {{50.5f, 0}, 0.2f, Direction::RIGHT},
        {{200, 0}, 1.5f, std::nullopt},      {{200, 0}, 1.49f, Direction::RIGHT},
    };
    input->isSwipe = true;
    input->fingerStartPos = {300, 300};
    input->fingerStartTime = 10;
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << ", " << c.travel.y << " in " << c.seconds);
        EXPECT_EQ(input->Judge(input->fingerStartPos + c.travel, 10 + c.seconds), c.expected);
    }
    // Travel of 300 in 0.1 seconds would otherwise count as RIGHT, so only the cleared isSwipe can
    // explain the refusal.
    input->isSwipe = false;
    EXPECT_EQ(input->Judge({600, 300}, 10.1f), std::nullopt) << "a cancelled touch";
}

TEST_F(RushSceneTest, ASwipeOverAButtonStillMovesTheBoard) {
    // With no coins, a press taken by the button would open the shop, which the last check would
    // catch.
    Start(0);
    SetCells({{0, 0, 2}});
    const Vec2 from = ScreenPointOf(*world.Find("FreezeButton"));
    world.Swipe(from, from + Vec2{0, 300}, 0.2f);
    EXPECT_EQ(board().NodeAt({0, 3})->value, 2) << board().Picture();
    EXPECT_FALSE(Showing("shopPanel"));
}

}  // namespace
}  // namespace qb::test
