// The two classic-board videos in the real "Game" scene: from the panel's ad button through
// the service to the board's receiver, with the recording service and with the desktop video.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/board.h"
#include "board/board_probe.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/services/services.h"
#include "platform/storage/text_resources.h"
#include "progress/coin_manager.h"
#include "scenes/scenes.h"
#include "services/ads/ads_manager.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

// Level 3: one goal no test reaches, a long time cap.
constexpr const char* kLevel =
    R"({"level": 3, "initialMonsters": [2], "monsterCount": [1, 0, 0, 0, 0],)"
    R"( "monsterTypes": [8192, 0, 0, 0, 0], "timeCap": 600, "rowOne": [0, 0, 0, 0],)"
    R"( "rowTwo": [0, 0, 0, 0], "rowThree": [0, 0, 0, 0], "rowFour": [0, 0, 0, 0], "bossLevel": false})";

// Makes a directory with the one level file and returns its path. The process id keeps test
// processes running side by side apart, and the counter keeps the fixtures of one process apart:
// process 4321 gets qb_ads_4321_0, then qb_ads_4321_1.
std::filesystem::path FreshOverlay() {
    static int counter = 0;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("qb_ads_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "levels");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir / "levels" / "level3.json") << kLevel;
    return dir;
}

// Plays the real scene on a level of its own, with a directory that lives as long as the fixture.
// Tests bring the board to a loss or a win, tap the ad button by name and read the result from
// panels, coins and events.
class BoardRewardsTest : public ServicesTest {
protected:
    BoardRewardsTest() : overlay(FreshOverlay()), resources({overlay}, QB_SOURCE_DATA_DIR) {
        world.engine().Provide<TextResources>(&resources);
        // A fixed seed makes every run deal the same board.
        world.engine().random().Seed(7u);
        RegisterScenes(world.engine());
        // Set before the scene is loaded, and equal to the number in the overlay's file name, so
        // the game opens the level written there.
        world.prefs().SetInt("current_level", 3);
        world.prefs().SetInt("unlocked_level", 3);
    }
    // The overload with an error code reports a failed removal through it, so the destructor does
    // not throw.
    ~BoardRewardsTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(overlay, ignored);
    }

    // Loads the game, lets it settle for a second and drops what that recorded, so a test sees
    // just its own actions. It checks with EXPECT because the fatal ASSERT macros need a function
    // that returns void.
    Board& StartGame() {
        EXPECT_TRUE(world.LoadScene("Game"));
        world.StepSeconds(1.0f);
        Board* board = Board::Instance();
        EXPECT_NE(board, nullptr);
        NewEvents();
        NewCalls();
        NewLog();
        return *board;
    }
    // False for a missing object as well as for one hidden by itself or by a parent.
    bool Shown(const char* name) {
        Object* object = world.Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    RecordingRewardedVideo& video() { return world.services().rewardedVideo; }

    // Declared before the resources, which are built from this path; members are initialized in
    // order of declaration.
    std::filesystem::path overlay;
    TextResources resources;
};

TEST_F(BoardRewardsTest, TheGameOverVideoContinuesTheLostLevel) {
    Board& board = StartGame();
    board.OnGameOver();
    world.StepFrames(1);
    // Drops the events of the loss itself, so the empty list below speaks for the button alone.
    NewEvents();
    ASSERT_TRUE(Shown("gameOverAdButton"));

    // Nothing available: the button does nothing at all.
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    world.StepFrames(2);
    EXPECT_TRUE(Shown("gameOverPanel"));
    EXPECT_EQ(NewEvents(), Lines{});

    // The same button works now; the recording video grants its reward within the two frames
    // stepped after the tap.
    video().SetAvailable(true);
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    world.StepFrames(2);
    EXPECT_TRUE(world.services().calls.Contains("rewardedVideo.ShowRewardedVideo Continue_Game_Over"));
    const Lines events = NewEvents();
    ASSERT_FALSE(events.empty());
    // The continue is reported first and the skipped level at some later place. The level's event
    // is matched by its beginning because more fields may follow.
    EXPECT_EQ(events[0], "event game_over_continued");
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) {
        return e.rfind("event skip_level_game_over level=3", 0) == 0;
    }));
    EXPECT_FALSE(Shown("gameOverPanel"));
    EXPECT_EQ(board.levelOutcome(), Board::LevelOutcome::Completed);

    // A second continue for the same level passes nothing more.
    video().RaiseRewarded("Continue_Game_Over");
    // The reward was raised straight from the service, as the button went away with its panel.
    // Other events are allowed here; a second level skip is not.
    world.StepFrames(1);
    const Lines again = NewEvents();
    EXPECT_EQ(
        std::count_if(again.begin(), again.end(),
                      [](const std::string& e) { return e.rfind("event skip_level_game_over", 0) == 0; }),
        0);
}

TEST_F(BoardRewardsTest, TheLevelCompleteVideoAddsAHundredCoins) {
    Board& board = StartGame();
    // Wins the level without playing it. The button comes up some time after that, hence the wait
    // with a limit.
    board.SkipLevelDirect();
    ASSERT_TRUE(world.StepUntil([this] { return Shown("levelUpAdButton"); }, 600));
    NewEvents();
    const int before = Coins();

    video().SetAvailable(true);
    // Closing early leaves both the coins and the button as they were, so the player can try again
    // with the same button.
    video().SetShowOutcome(RecordingRewardedVideo::ShowOutcome::CloseEarly);
    ASSERT_TRUE(world.Tap("levelUpAdButton"));
    world.StepFrames(2);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Shown("levelUpAdButton"));

    video().SetShowOutcome(RecordingRewardedVideo::ShowOutcome::Complete);
    ASSERT_TRUE(world.Tap("levelUpAdButton"));
    world.StepFrames(2);
    // Nothing was taken since before the first tap, so this single event also shows that the early
    // close reported none.
    EXPECT_EQ(NewEvents(), (Lines{"event level_up_coins_collected"}));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(Shown("levelUpAdButton"));
}

// The whole road on the desktop service: the video covers the game, closing it early gives
// nothing, watching it to the end continues the level.
TEST_F(BoardRewardsTest, TheDesktopVideoGivesTheContinueOnlyWhenWatched) {
    LocalRewardedVideo local(world.engine(), Services::Events());
    // Replaces the recording video for this test. Made after the local one, it is undone before
    // that is destroyed. It must be in place before the game loads, because the scene is what
    // initializes the video here.
    const ScopedService<RewardedVideo> use(world.engine(), &local);
    Board& board = StartGame();
    ASSERT_TRUE(world.StepUntil([&local] { return local.IsRewardedVideoAvailable(); }, 300));
    board.OnGameOver();
    world.StepFrames(1);

    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    // Two seconds into a countdown of five, so the close button still skips.
    world.StepSeconds(2.0f);
    ASSERT_TRUE(local.IsShowing());
    ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
    world.StepFrames(2);
    EXPECT_EQ(board.levelOutcome(), Board::LevelOutcome::Lost);
    EXPECT_TRUE(Shown("gameOverPanel"));

    // Closing a video starts the loading of the next, and a tap before it is available would do
    // nothing.
    ASSERT_TRUE(world.StepUntil([&local] { return local.IsRewardedVideoAvailable(); }, 300));
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    // Just past the five seconds. The level counts as completed while the video is still on
    // screen, so the reward comes from the end of the countdown and not from the close.
    world.StepSeconds(5.2f);
    EXPECT_EQ(board.levelOutcome(), Board::LevelOutcome::Completed);
    ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
    world.StepFrames(2);
    EXPECT_FALSE(local.IsShowing());
    EXPECT_FALSE(Shown("gameOverPanel"));
}

}  // namespace
}  // namespace qb::test
