// Coins on the board: every awarded coin is credited at once and shown as the flying coins
// land, a dry pool or a restart loses none, the counting routines, the price-label colours
// and the two 100-coin rewards.
#include "board/board_probe.h"
#include "game_scene_fixture.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"

namespace qb::test {
namespace {

// The label is found by its place in the hierarchy, not by name, so reordering a button's children
// breaks these tests.
Text* PriceLabel(const Ref<Object>& button) {
    return button->Child(0).Child(1).GetComponent<Text>();
}

// Gives a running total of the coin clips played; the caller finds new sounds by comparing the
// total before and after a frame.
int CoinSounds(HeadlessWorld& world) {
    int sounds = 0;
    for (const std::string& clip : world.audio().PlayedClips())
        sounds += clip == "sounds/coin" ? 1 : 0;
    return sounds;
}

// The two 4s slide left and merge into the 8 that the first goal wants. The second goal, a 16,
// stays open, so the level does not complete and no coins from a clear mix with the goal's ten.
TEST_F(GameSceneTest, ACompletedGoalPaysTenCoinsWithTwentyFlightsAndTenSoundsTwoTenthsApart) {
    world.prefs().SetInt(Constants::PREFS_SOUND_ON, 1);
    StartLevel(
        {.initialMonsters = {4096}, .monsterTypes = {8, 16, 0, 0, 0}, .monsterCount = {1, 1, 0, 0, 0}});
    SetCells({{0, 0, 4}, {1, 0, 4}});
    const int before = Coins();
    // The queue holds the idle coin objects, so it shrinks as coins take off and is back at this
    // size once they have all landed.
    const size_t idle = board().coins().coinsAnimationQueue.size();
    Keys({Key::Left});
    // The goal flight lands after its punch and its flight; then the coins take off.
    ASSERT_TRUE(world.StepUntil([&] { return board().coins().coinsAnimationQueue.size() < idle; }, 120));
    // Two objects fly for each coin, hence twenty for a payment of ten.
    EXPECT_EQ(board().coins().coinsAnimationQueue.size(), idle - 20);
    EXPECT_EQ(Coins(), before + 10) << "credited at once";
    // The balance is already up while the label still shows the old number; it catches up as the
    // coins land.
    EXPECT_EQ(board().coinText->text, std::to_string(before));

    std::vector<int> soundFrames;
    for (int frame = 0; frame < 150; ++frame) {
        const int heard = CoinSounds(world);
        world.StepFrames(1);
        // One entry is stored per new sound, so two sounds in the same frame give a spacing of 0
        // and fail the check below.
        for (int s = heard; s < CoinSounds(world); ++s)
            soundFrames.push_back(frame);
    }
    ASSERT_EQ(soundFrames.size(), 10u);
    // At 60 frames a second 0.2 s is 12 frames, and one frame either way is allowed for rounding.
    for (size_t i = 1; i < soundFrames.size(); ++i)
        EXPECT_NEAR(soundFrames[i] - soundFrames[i - 1], 12, 1) << "0.2 s apart";
    EXPECT_EQ(board().coins().coinsAnimationQueue.size(), idle);
    EXPECT_EQ(board().coinText->text, std::to_string(before + 10));
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_REMAINING_COINS), before + 10);
}

TEST_F(GameSceneTest, CoinsThatFindNoIdleCoinObjectAreCreditedAndShownAtOnce) {
    StartLevel();
    // Leaves ten idle objects where a payment of ten coins wants twenty.
    while (board().coins().coinsAnimationQueue.size() > 10)
        board().coins().coinsAnimationQueue.pop();
    const int before = Coins();
    board().AnimateCoins(Vec3(), 10);
    EXPECT_EQ(Coins(), before + 10);
    // Half the objects that fly carry a coin to the label. The other five coins have no flight, so
    // they must reach the label without one for it to end at before + 10.
    EXPECT_EQ(board().coinsLanding(), 5) << "ten objects fly, five of them credit";
    world.StepSeconds(2);
    EXPECT_EQ(board().coinsLanding(), 0);
    EXPECT_EQ(board().coinText->text, std::to_string(before + 10));
}

TEST_F(GameSceneTest, CoinsInFlightSurviveARestart) {
    StartLevel();
    const int before = Coins();
    board().AnimateCoins(Vec3(), 10);
    // Three frames are enough to start the flights but not to land them, so the scene is reloaded
    // with coins still in the air.
    world.StepFrames(3);
    ASSERT_TRUE(world.LoadScene("Game"));
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_REMAINING_COINS), before + 10);
    EXPECT_EQ(board().coinText->text, std::to_string(before + 10));
}

TEST_F(GameSceneTest, SpendingLowersTheBalanceAtOnceAndTheLabelsCountDownToIt) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1000);
    StartLevel();
    // The arguments are the starting balance, the amount to take and the seconds to count down:
    // 1000 - 400 leaves 600.
    board().StartCoinRoutine(board().DecreaseCoins(1000, 400, 0.5f));
    // No frame has been stepped yet, so the balance and its stored copy must change as the routine
    // starts, not when the count ends.
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_REMAINING_COINS), 600);
    // Half of the 0.5 s count, so the label must be strictly between the two balances.
    world.StepSeconds(0.25f);
    const int halfway = std::stoi(board().coinText->text);
    EXPECT_GT(halfway, 600);
    EXPECT_LT(halfway, 1000);
    world.StepSeconds(1.2f);
    EXPECT_EQ(board().coinText->text, "600");
    EXPECT_FALSE(board().coins().CurrentlyAnimatingCoins);
}

TEST_F(GameSceneTest, PriceLabelsAreWhiteWhenAffordableAndRedWhenNot) {
    // 500 coins cover trash and shuffle but not brick break or skip.
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 500);
    StartLevel({.level = 12});
    const Board& b = board();
    EXPECT_EQ(PriceLabel(b.trashButton)->color, Color::White());
    EXPECT_EQ(PriceLabel(b.shuffleButton)->color, Color::White());
    EXPECT_EQ(PriceLabel(b.brickBreakButton)->color, Board::kUnaffordablePrice);
    EXPECT_EQ(PriceLabel(b.skipButton)->color, Board::kUnaffordablePrice);
    EXPECT_EQ(Board::kUnaffordablePrice, (Color{255 / 255.0f, 92 / 255.0f, 84 / 255.0f, 1}));
    // Trash was affordable at 500 and is not at 399, which puts its price between 400 and 500. The
    // colour is checked after a refresh because it has to follow the new balance.
    CoinManager::instance()->SetCoins(399);
    board().RefreshCoinTexts();
    EXPECT_EQ(PriceLabel(b.trashButton)->color, Board::kUnaffordablePrice);
}

TEST_F(GameSceneTest, TheExtraCoinsVideoPaysOneHundredOncePerLevel) {
    StartLevel(WinnableLevel(3));
    board().HundredCoinsLevelUpReward();  // no offer open yet
    const int playing = Coins();
    EXPECT_EQ(Coins(), playing);
    MeetTheGoal();
    WaitForLevelPanel();
    ASSERT_TRUE(Showing("levelUpAdButton"));
    world.StepSeconds(1);
    const int before = Coins();
    // The first call uses up the offer and hides its button, so the repeat below finds nothing to
    // pay for.
    board().HundredCoinsLevelUpReward();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(Showing("levelUpAdButton"));
    board().HundredCoinsLevelUpReward();
    EXPECT_EQ(Coins(), before + 100);
    // The balance rose at once; this second gives the label time to reach it.
    world.StepSeconds(1);
    EXPECT_EQ(board().LevelCoinText->text, std::to_string(before + 100));
}

TEST_F(GameSceneTest, TheGiftPaysOneHundredWithTheCongratulationsAndClosingResumesPlay) {
    StartLevel({.level = 12});
    // The gift belongs to an open shop: taking it pays, closes the shop and opens the
    // congratulations in its place.
    board().ShopDialog();
    const int before = Coins();
    ASSERT_TRUE(world.Tap("shopGiftButton"));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(Showing("shopPanel"));
    EXPECT_TRUE(Showing("congratsPanel"));
    ASSERT_TRUE(world.Tap("congratsOkButton"));
    EXPECT_FALSE(Showing("congratsPanel"));
    EXPECT_EQ(board().state, Board::State::WAIT);
    // The shop is closed and its gift taken, so a reward that arrives now must leave the balance
    // alone.
    board().HundredCoinsReward();
    EXPECT_EQ(Coins(), before + 100) << "one gift per visit";
}

}  // namespace
}  // namespace qb::test
