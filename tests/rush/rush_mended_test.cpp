// The rush board stays sound where a plain reading would leave it wrong: a game that ends in
// the middle of a move, a swipe begun during a slide, a clock that reaches exactly 0, boosts
// after the end or behind a panel, coins in flight when the scene goes, a repeated gift or
// reward, and a panel opened during a move.
#include "board/play/flying_coins.h"
#include "board/play/node_object.h"
#include "board/play/price_label.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "rush/touch_input_manager_rush.h"
#include "rush_scene_fixture.h"
#include "services/ads/ads_manager.h"

namespace qb::test {
namespace {

constexpr float kFrame = HeadlessWorld::kFrameSeconds;

TEST_F(RushSceneTest, AGameThatEndsDuringAMoveLeavesNoMonsterBehindAndTakesNoMoreMoves) {
    Start();
    SetCells({{0, 0, 2}, {1, 0, 2}, {3, 2, 4}});
    Keys({Key::Right});  // a merge and a slide: a quarter of a second of tiles in flight
    ASSERT_EQ(board().state, RushBoard::State::PROCESSING);
    board().timeLeft = 2 * kFrame - 0.001f;
    world.StepFrames(2);
    ASSERT_TRUE(board().gameOver());
    ASSERT_TRUE(board().AnySliding()) << "the game ended while the move was under way";
    world.StepSeconds(0.5f);
    Keys({Key::Left});
    Keys({Key::Up});
    world.StepSeconds(3);
    for (const auto& cell : board().nodeData) {
        EXPECT_FALSE(cell->value) << PointText(cell->point);
        EXPECT_FALSE(cell->realNodeObj) << PointText(cell->point);
    }
    EXPECT_EQ(TileCount(), 0) << "no spawn landed on an emptied cell";
    EXPECT_EQ(world.Find("realNodeRect")->ChildCount(), 0) << "no tile object is left";
}

TEST_F(RushSceneTest, ASwipeBegunDuringASlideIsJudgedFromItsOwnTouchDown) {
    Start();
    SetCells({{3, 0, 2}});
    const Ref<NodeObject> tile = board().NodeAt({3, 0})->realNodeObj;
    const Vec2 centre = ScreenPointOf(*board().NodeAt({1, 1})->nodeRectObj);
    world.Swipe(centre, centre + Vec2{-200, 0}, 0.1f);  // left: the 2 slides to (0, 0)
    ASSERT_EQ(board().state, RushBoard::State::PROCESSING);
    // Begun while the tile still slides, straight up, far to the right of the first touch-down.
    const Vec2 start = centre + Vec2{250, 0};
    world.Swipe(start, start + Vec2{0, 150}, 0.4f);
    Settle();
    // Judged from the earlier touch-down the second swipe would have gone right.
    EXPECT_NE(board().NodeAt({3, 0})->realNodeObj, tile) << board().Picture();
    EXPECT_FALSE(board().NodeAt({0, 0})->value) << board().Picture();
    EXPECT_TRUE(board().NodeAt({0, 3})->value) << board().Picture();
}

TEST_F(RushSceneTest, AClockAtExactlyZeroEndsTheGame) {
    Start();
    board().timeLeft = 0;
    world.StepFrames(1);
    EXPECT_TRUE(board().gameOver());
    EXPECT_EQ(Events().size(), 1u);
    world.StepSeconds(2.1f);
    EXPECT_TRUE(Showing("gameOverPanel"));
}

TEST_F(RushSceneTest, BoostsDoNothingOnceTheGameIsOverOrWhileTheBoardIsPaused) {
    struct Case {
        const char* when;
        bool over;
    };
    for (const Case c : {Case{"game over", true}, Case{"paused", false}}) {
        SCOPED_TRACE(c.when);
        Start(5000);
        if (c.over) {
            board().timeLeft = 0.001f;
            world.StepFrames(1);
            ASSERT_TRUE(board().gameOver());
        } else {
            ASSERT_TRUE(world.Tap("pauseButton"));
        }
        Events();
        const int coins = Coins();
        const float time = board().timeLeft;
        board().FreezeTime();
        board().AddExtraSeconds();
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(board().frozenTime);
        EXPECT_EQ(board().timeLeft, time) << "a finished clock is not restarted";
        EXPECT_TRUE(Events().empty());
        EXPECT_FALSE(Showing("shopPanel"));
        world.StepFrames(3);
        EXPECT_EQ(board().timeLeft, time);
    }
}

TEST_F(RushSceneTest, CoinsOfTheGameOverAreCreditedAsTheyTakeOffSoLeavingKeepsThem) {
    Start(396);
    SetCells({{0, 0, 2}, {3, 3, 4}});
    EXPECT_EQ(PriceColour(board().ExtraSecondsButton), kUnaffordablePriceColor);
    board().timeLeft = 0.001f;
    world.StepFrames(1);
    ASSERT_TRUE(board().gameOver());
    world.StepSeconds(0.65f);  // both tiles' coins are in the air, none has landed
    EXPECT_EQ(Coins(), 406);
    EXPECT_EQ(board().coins().coinsLanding(), 10);
    EXPECT_EQ(PriceColour(board().ExtraSecondsButton), kUnaffordablePriceColor)
        << "the price follows the landings";
    world.StepSeconds(1.2f);
    EXPECT_EQ(board().coins().coinsLanding(), 0);
    EXPECT_EQ(PriceColour(board().ExtraSecondsButton), Color::White());
    EXPECT_EQ(PriceColour(board().FreezeButton), kUnaffordablePriceColor);

    // Leaving while the coins fly loses none of them.
    Start(0);
    SetCells({{1, 1, 8}});
    board().timeLeft = 0.001f;
    world.StepSeconds(0.62f);
    ASSERT_EQ(Coins(), 5);
    ASSERT_GT(board().coins().coinsLanding(), 0);
    Start(Coins());
    EXPECT_EQ(Coins(), 5);
}

TEST_F(RushSceneTest, ACoinThatFindsThePoolEmptyIsSkippedWithItsPay) {
    Start(0);
    while (!board().coins().coinsAnimationQueue.empty())
        board().coins().coinsAnimationQueue.pop();
    SetCells({{0, 0, 2}});
    board().timeLeft = 0.001f;
    world.StepSeconds(3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(board().coins().coinsLanding(), 0);
    EXPECT_EQ(LabelText("coinText"), "0");
}

TEST_F(RushSceneTest, TheGiftButtonPaysOncePerVisit) {
    Start(0);
    board().FreezeTime();
    ASSERT_TRUE(Showing("shopPanel"));
    ASSERT_TRUE(world.Tap("shopGiftButton"));
    ASSERT_TRUE(world.Tap("congratsOkButton"));
    board().FreezeTime();  // 100 coins: still short of a freeze, the shop opens again
    ASSERT_TRUE(Showing("shopPanel"));
    board().HundredCoinsReward();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RushSceneTest, ARepeatedOrEarlyDoubleScoreRewardDoublesNothing) {
    Start(0, 1000);
    RushBoard::score = 7;
    AdsManager::instance()->RewardedVideoRewarded("Double_Score_Rush_mode");
    EXPECT_EQ(RushBoard::score, 7) << "no game-over offer is open";
    board().timeLeft = 0.001f;
    world.StepSeconds(2.1f);
    AdsManager::instance()->RewardedVideoRewarded("Double_Score_Rush_mode");
    AdsManager::instance()->RewardedVideoRewarded("Double_Score_Rush_mode");
    EXPECT_EQ(RushBoard::score, 14);
}

TEST_F(RushSceneTest, APanelOpenedDuringAMoveLetsTheMoveSettleWhenItCloses) {
    const std::vector<const char*> closers = {"menu", "shop"};
    for (const char* closer : closers) {
        SCOPED_TRACE(closer);
        Start(0);
        SetCells({{0, 0, 2}, {1, 0, 2}});
        Keys({Key::Right});
        ASSERT_EQ(board().state, RushBoard::State::PROCESSING);
        if (std::string(closer) == "menu") {
            ASSERT_TRUE(world.Tap("pauseButton"));
        } else {
            board().FreezeTime();  // no coins: the shop
        }
        ASSERT_EQ(board().state, RushBoard::State::PAUSE);
        world.StepSeconds(1);
        EXPECT_EQ(TileCount(), 2) << "nothing settles behind the panel";
        ASSERT_TRUE(world.Tap(std::string(closer) == "menu" ? "resumeButton" : "shopCloseButton"));
        Settle();
        EXPECT_EQ(TileCount(), 2) << "the merged tile is gone and one monster spawned";
        for (const auto& cell : board().nodeData)
            EXPECT_FALSE(cell->combined) << PointText(cell->point);
    }
}

}  // namespace
}  // namespace qb::test
