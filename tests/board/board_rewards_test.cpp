// The rewarded videos of the Game scene, round trip: a panel's button asks the rewarded-video
// service (the recorder), the video plays or is closed early, and the ad component hands the
// reward to the board.
#include "board/board_probe.h"
#include "game_scene_fixture.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

using Outcome = RecordingRewardedVideo::ShowOutcome;

class RewardedVideos : public GameSceneTest {
protected:
    RecordingRewardedVideo& video() {
        return world.services().rewardedVideo;
    }
    // A running count since the world was built, so later checks in a test include earlier shows.
    int Shows() {
        return world.services().calls.Count("rewardedVideo", "ShowRewardedVideo");
    }

    void LoseTheLevel() {
        StartLevel({.level = 12, .initialMonsters = {4096}});
        ClearBoard(board());
        // Fills the board without equal neighbours: rows 0 and 2 hold 2 4 8 16, rows 1 and 3 hold
        // 64 128 256 512. For example i = 5 gives 2 << (5 + 1) = 128, above and below a 4.
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(PlaceTile(board(), i % 4, i / 4, 2 << (i % 8 + (i / 4) % 2)), "");
        // No key is pressed: the loss is noticed while the frames run.
        world.StepFrames(2);
        ASSERT_TRUE(Showing("gameOverPanel"));
    }
};

TEST_F(RewardedVideos, AWatchedContinuePassesTheLostLevel) {
    LoseTheLevel();
    video().SetAvailable(true);
    // Drains the events logged so far, so the two counted below come from the continue alone.
    Events();
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    world.StepFrames(2);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(Showing("levelPanel"));
    EXPECT_FALSE(Showing("gameOverPanel"));
    EXPECT_EQ(StoredStars(12), 3);
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 13);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "event game_over_continued");
    EXPECT_TRUE(events[1].starts_with("event skip_level_game_over level=12 ")) << events[1];
}

// Two refusals in one lost level: without a video the tap never reaches the service, and with one
// closed early the service is asked once but the panel stays. The level remains current and has no
// stored result (-1).
TEST_F(RewardedVideos, AContinueClosedEarlyOrNotAvailableGrantsNothing) {
    LoseTheLevel();
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    world.StepFrames(2);
    EXPECT_EQ(Shows(), 0) << "no video available: nothing at all";

    video().SetAvailable(true);
    video().SetShowOutcome(Outcome::CloseEarly);
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    world.StepFrames(2);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(Showing("gameOverPanel"));
    EXPECT_EQ(StoredStars(12), -1);
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 12);
}

TEST_F(RewardedVideos, TheExtraCoinsVideoAddsOneHundredAndHidesItsOffer) {
    StartLevel(WinnableLevel(3));
    MeetTheGoal();
    WaitForLevelPanel();
    world.StepSeconds(1);
    video().SetAvailable(true);
    // Read after the level panel has been up for a second, so coins from the win itself stay out
    // of the difference.
    const int before = Coins();
    ASSERT_TRUE(world.Tap("levelUpAdButton"));
    world.StepFrames(2);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(Showing("levelUpAdButton"));
    // Raised directly, without a tap. The offer was already paid, so a second delivery of the same
    // reward must leave the coins at +100.
    video().RaiseRewarded("Extra_Coins");  // the service repeats itself
    world.StepFrames(2);
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(RewardedVideos, TheShopVideoAddsItsCoins) {
    StartLevel({.level = 12});
    board().ShopDialog();
    video().SetAvailable(true);
    const int before = Coins();
    ASSERT_TRUE(world.Tap("shopVideoButton"));
    // A full second instead of two frames, because the label is compared too and needs time to
    // reach the new amount.
    world.StepSeconds(1);
    EXPECT_EQ(Coins(), before + 299);
    EXPECT_EQ(board().coinText->text, std::to_string(before + 299)) << "the coin check counts the label up";
}

}  // namespace
}  // namespace qb::test
