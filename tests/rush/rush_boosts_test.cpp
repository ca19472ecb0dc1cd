// The freeze and extra-seconds boosts, their prices, the shop and the congratulations.
#include "board/play/price_label.h"
#include "rush/timer_progress.h"
#include "rush_scene_fixture.h"

namespace qb::test {
namespace {

constexpr float kFrame = HeadlessWorld::kFrameSeconds;

TEST_F(RushSceneTest, AFreezeHoldsTheClockForExactlyFiveMoveAttemptsMergesIncluded) {
    // 600 is exactly the price of a freeze, so the same label is affordable before it and not
    // after.
    Start(600);
    EXPECT_EQ(PriceColour(board().FreezeButton), Color::White());
    SetCells({{0, 0, 2}, {1, 0, 2}});
    board().timeLeft = 5.0f;
    board().FreezeTime();
    EXPECT_TRUE(board().frozenTime);
    EXPECT_EQ(Coins(), 0) << "the balance drops at once";
    EXPECT_EQ(PriceColour(board().FreezeButton), kUnaffordablePriceColor);
    // The freeze price turns red at once, but this one waits for the shown coins to run down; it
    // is checked again after four attempts.
    EXPECT_EQ(PriceColour(board().ExtraSecondsButton), Color::White()) << "until the count-down ends";
    // Events() also empties the list, so each later check sees only what was sent since.
    EXPECT_EQ(Events(), std::vector<std::string>{"event freeze_time"});

    // Attempt 1 merges (no second added), 2 to 4 change nothing or slide; the clock stands.
    const std::vector<Key> attempts = {Key::Left, Key::Left, Key::Down, Key::Left};
    for (Key key : attempts) {
        Keys({key});
        Settle();
        // Compared exactly, because a frozen clock must not be touched at all.
        EXPECT_EQ(board().timeLeft, 5.0f);
        EXPECT_TRUE(board().frozenTime);
    }
    EXPECT_EQ(RushBoard::score, 2);
    // The count holds the attempts left: 5 - 4 = 1. When the fifth uses it up, it goes back to
    // kFreezeMoves for the next freeze.
    EXPECT_EQ(board().swipeCount, 1);
    EXPECT_EQ(PriceColour(board().ExtraSecondsButton), kUnaffordablePriceColor);
    EXPECT_TRUE(Events().empty());

    Keys({Key::Left});  // the fifth attempt, whether or not it moves
    EXPECT_FALSE(board().frozenTime);
    EXPECT_EQ(board().swipeCount, RushBoard::kFreezeMoves);
    EXPECT_EQ(Events(), std::vector<std::string>{"event unfreeze_time"});
    EXPECT_NEAR(board().timeLeft, 5.0f - kFrame, 1e-4) << "the clock runs again in the same frame";
    EXPECT_EQ(board().progressBar->shownImage(), board().progressBar->defaultBarImage);
}

TEST_F(RushSceneTest, AFreezeWhileFrozenIsIgnored) {
    // 1300 pays for two freezes, so the second press can't be refused for lack of coins; 1300 -
    // 600 = 700 shows that only one was paid.
    Start(1300);
    board().FreezeTime();
    Events();
    Keys({Key::Up});
    board().FreezeTime();
    EXPECT_EQ(Coins(), 700);
    // The key between the presses brought the count from 5 to 4; a second freeze that took effect
    // would have set it back to 5.
    EXPECT_EQ(board().swipeCount, 4);
    EXPECT_TRUE(Events().empty());
}

TEST_F(RushSceneTest, ABoostWithoutTheCoinsOpensTheShopAndChangesNothingElse) {
    struct Case {
        int coins;
        void (RushBoard::*press)();
        const char* event;
        // The pointers to members let one loop press either boost and look at its own price label.
        Ref<Object> RushSceneFields::*button;
    };
    // Each balance is one coin short of the price, 600 for the freeze and 400 for the extra
    // seconds.
    const std::vector<Case> cases = {
        {599, &RushBoard::FreezeTime, "event no_coins_freeze", &RushSceneFields::FreezeButton},
        {399, &RushBoard::AddExtraSeconds, "event no_coins_extr_time", &RushSceneFields::ExtraSecondsButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Start(c.coins);
        EXPECT_EQ(PriceColour(board().*c.button), kUnaffordablePriceColor) << "red from the start";
        board().timeLeft = 3.0f;
        (board().*c.press)();
        EXPECT_EQ(Events(), (std::vector<std::string>{c.event, "event shop_open"}));
        EXPECT_TRUE(Showing("shopPanel"));
        EXPECT_EQ(board().state, RushBoard::State::PAUSE);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_FALSE(board().frozenTime);
        EXPECT_EQ(board().timeLeft, 3.0f);
        EXPECT_EQ(PriceColour(board().*c.button), kUnaffordablePriceColor);
        // Closing the shop has to bring the board back from PAUSE to WAIT, or no more moves could
        // be made.
        ASSERT_TRUE(world.Tap("shopCloseButton"));
        EXPECT_FALSE(Showing("shopPanel"));
        EXPECT_EQ(board().state, RushBoard::State::WAIT);
    }
}

TEST_F(RushSceneTest, ExtraSecondsAddFourAndNeverPassEight) {
    // 4.0 lands exactly on the limit, and 6.0 would give 10 but stops at 8. The full 400 coins are
    // paid even then, for a gain of only 2 seconds.
    const std::vector<std::pair<float, float>> cases = {
        {3.5f, 7.5f}, {4.0f, 8.0f}, {6.0f, 8.0f}, {0.5f, 4.5f}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        Start(1000);
        board().timeLeft = before;
        board().AddExtraSeconds();
        EXPECT_FLOAT_EQ(board().timeLeft, after);
        EXPECT_EQ(Coins(), 600);
        EXPECT_EQ(Events(), std::vector<std::string>{"event added_extra_time"});
    }
}

TEST_F(RushSceneTest, ExtraSecondsWorkDuringAFreezeAndAsOftenAsTheBalanceAllows) {
    // 1400 covers one freeze and two boosts to the last coin: 600 + 400 + 400. The clock goes from
    // 2 to 6, then to 8 instead of 10.
    Start(1400);
    board().FreezeTime();
    board().timeLeft = 2.0f;
    board().AddExtraSeconds();
    EXPECT_FLOAT_EQ(board().timeLeft, 6.0f);
    EXPECT_TRUE(board().frozenTime);
    board().AddExtraSeconds();
    EXPECT_FLOAT_EQ(board().timeLeft, 8.0f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PriceColour(board().ExtraSecondsButton), kUnaffordablePriceColor);
    EXPECT_EQ(Events(), (std::vector<std::string>{"event freeze_time", "event added_extra_time",
                                                  "event added_extra_time"}));
}

TEST_F(RushSceneTest, TheCoinLabelCountsDownToTheBalanceAfterABoost) {
    Start(1000);
    // Lets the label settle at 1000 first, so that the checks below see only the way down.
    world.StepFrames(40);
    ASSERT_EQ(LabelText("coinText"), "1000");
    board().AddExtraSeconds();
    EXPECT_EQ(Coins(), 600);
    // The balance is already 600, so a value strictly between the two proves that the label runs
    // down instead of jumping.
    world.StepFrames(10);
    const int midway = std::stoi(LabelText("coinText"));
    EXPECT_LT(midway, 1000);
    EXPECT_GT(midway, 600);
    world.StepSeconds(1.5f);
    EXPECT_EQ(LabelText("coinText"), "600");
}

TEST_F(RushSceneTest, TheGiftPaysOnceAndClosingTheCongratulationsReturnsToPlay) {
    Start(100);
    // 100 coins are below the price of 600, so no freeze starts.
    board().FreezeTime();  // opens the shop
    ASSERT_TRUE(Showing("shopPanel"));
    board().HundredCoinsReward();
    // The second call must add nothing: 100 + 100 = 200.
    board().HundredCoinsReward();
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(Showing("shopPanel"));
    EXPECT_TRUE(Showing("congratsPanel"));
    ASSERT_TRUE(world.Tap("congratsOkButton"));
    EXPECT_FALSE(Showing("congratsPanel"));
    EXPECT_EQ(board().state, RushBoard::State::WAIT);
    // A lone 2 in column 3 has to slide to column 0, which shows that input works again and not
    // just that the state says WAIT.
    SetCells({{3, 0, 2}});
    Keys({Key::Left});
    EXPECT_EQ(Row(0), "2 N N N") << "the board takes moves again";
}

}  // namespace
}  // namespace qb::test
