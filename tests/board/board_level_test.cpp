// Starting a level: bricks and goals from the definition, analytics, the stars and the timer,
// the pause menu and the navigation buttons.
#include "board/board_probe.h"
#include "board/game_button.h"
#include "board/small_monster_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/level_progress_bar.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

TEST_F(GameSceneTest, ALevelLaysOutItsBricksGoalsAndLabelsAndIsLogged) {
    world.services().analytics.TakeNewEventLines();
    StartLevel({.level = 7,
                .monsterTypes = {16, 64, 0, 0, 0},
                .monsterCount = {4, 1, 0, 0, 0},
                .bricks = {{1, 0}, {3, 2}}});
    EXPECT_EQ(board().NodeAt({1, 0})->value, 0);
    EXPECT_EQ(board().NodeAt({3, 2})->value, 0);
    EXPECT_NE(board().NodeAt({0, 1})->value, std::optional<int32_t>(0)) << "each row array is a column";
    EXPECT_EQ(TileCount(), 4);
    ASSERT_EQ(board().smallMonsterObjectsList.size(), 2u);
    EXPECT_EQ(board().smallMonsterObjectsList[1]->value(), 64);
    EXPECT_EQ(board().LevelNumberText->text, "7");
    EXPECT_EQ(board().coinText->text, "1400");
    const std::vector<std::string> events = world.services().analytics.TakeNewEventLines();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "event load_level level=7");
    EXPECT_EQ(events[1], "event level_7");
}

TEST_F(GameSceneTest, LevelFourAddsTwoSixtyFours) {
    StartLevel({.level = 4, .initialMonsters = {2}});
    int sixtyFours = 0;
    for (const auto& node : board().nodeData)
        sixtyFours += node->value == 64 ? 1 : 0;
    EXPECT_EQ(sixtyFours, 2);
    EXPECT_EQ(TileCount(), 4);
}

TEST_F(GameSceneTest, StarsFallAtTwoThirdsAndOneThirdOfTheTimeCapAndPauseStopsTheClock) {
    StartLevel({.timeCap = 90});
    const Board& b = board();
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 3);
    EXPECT_EQ(b.threeStar->sprite, "ui/star_filled");

    world.StepSeconds(29.5f);
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 3);
    world.StepSeconds(1);
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 2);
    EXPECT_EQ(b.threeStar->sprite, "ui/star_empty");
    EXPECT_EQ(b.twoStar->sprite, "ui/star_filled");

    ASSERT_TRUE(world.Tap("pauseButton"));
    const float paused = b.timeLeft;
    world.StepSeconds(40);
    EXPECT_EQ(b.timeLeft, paused);
    ASSERT_TRUE(world.Tap("resumeButton"));

    world.StepSeconds(31);
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 1);
    EXPECT_EQ(b.twoStar->sprite, "ui/star_empty");
    EXPECT_EQ(b.oneStar->sprite, "ui/star_filled");
    world.StepSeconds(31);
    EXPECT_LE(b.timeLeft, 0);
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 1);
    EXPECT_EQ(b.state, Board::State::WAIT) << "time never ends a level";
}

TEST_F(GameSceneTest, TheTimeBarFollowsTheTimeLeftOneFrameBehind) {
    StartLevel({.timeCap = 60});
    world.StepSeconds(30);
    const LevelProgressBar& bar = *world.engine().FindObjectOfType<LevelProgressBar>();
    EXPECT_NEAR(bar.currentamount, board().timeLeft / 60, 1e-4);
    EXPECT_NEAR(bar.bar_fill->fillAmount, 0.5f, 0.01f);
}

TEST_F(GameSceneTest, TheMapButtonOpensTheMapOfTheCurrentLevel) {
    StartLevel({.level = 75});
    EXPECT_EQ(GameButton::MapSceneOfLevel(60), "LevelMapBeach");
    EXPECT_EQ(GameButton::MapSceneOfLevel(61), "LevelMapVolcano");
    EXPECT_EQ(GameButton::MapSceneOfLevel(520), "LevelMap520");
    EXPECT_EQ(GameButton::MapSceneOfLevel(521), "");

    bool opened = false;
    world.engine().RegisterScene("LevelMapVolcano", [&opened](Engine&) { opened = true; });
    ASSERT_TRUE(world.Tap("pauseButton"));
    ASSERT_TRUE(world.Tap("mapButton"));
    EXPECT_TRUE(opened);
}

TEST_F(GameSceneTest, HomeWithoutAHomeScreenLogsOneLineAndStays) {
    StartLevel();
    ASSERT_TRUE(world.Tap("pauseButton"));
    LogCapture log;
    ASSERT_TRUE(world.Tap("homeButton"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(world.engine().activeScene(), "Game");
    EXPECT_NE(world.Find("menuPanel"), nullptr);
}

TEST_F(GameSceneTest, AMissingDefinitionIsLoggedAndNeverCompletes) {
    world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, 999);
    LogCapture log;
    ASSERT_TRUE(world.LoadScene("Game"));
    world.StepFrames(30);
    EXPECT_TRUE(log.Contains("Cannot load level 999"));
    EXPECT_FALSE(board().showingPanel);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 999);
}

}  // namespace
}  // namespace qb::test
