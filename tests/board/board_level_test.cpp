// Starting a level: bricks and goals from the definition, analytics, the stars and the timer,
// the pause menu and the navigation buttons.
#include "board/board_probe.h"
#include "board/game_button.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/level_progress_bar.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

// Loads levels and checks what surrounds the moves: the opening tiles and goals, the logged
// events, the stars and time bar, the pause menu's buttons and the layout of the screen.
// StartLevel is given a definition and loads the scene, and the tests then read the labels,
// sprites and nodes or let time run. The pause menu has to be opened before its map, home or
// resume button can be tapped. Event lines are drained, and log captures opened, just before the
// step whose output is judged.
TEST_F(GameSceneTest, ALevelLaysOutItsBricksGoalsAndLabelsAndIsLogged) {
    world.services().analytics.TakeNewEventLines();
    StartLevel({.level = 7,
                .monsterTypes = {16, 64, 0, 0, 0},
                .monsterCount = {4, 1, 0, 0, 0},
                .bricks = {{1, 0}, {3, 2}}});
    EXPECT_EQ(board().NodeAt({1, 0})->value, 0);
    EXPECT_EQ(board().NodeAt({3, 2})->value, 0);
    // The brick {1, 0} must land at x = 1, y = 0 and not at (0, 1). That cell may be empty or hold
    // an opening monster, so the test only rules out a brick, whose value is 0.
    EXPECT_NE(board().NodeAt({0, 1})->value, std::optional<int32_t>(0)) << "each row array is a column";
    // Two bricks and the two monsters a level opens with.
    EXPECT_EQ(TileCount(), 4);
    ASSERT_EQ(board().level().smallMonsterObjectsList.size(), 2u);
    EXPECT_EQ(board().level().smallMonsterObjectsList[1]->value(), 64);
    EXPECT_EQ(board().LevelNumberText->text, "7");
    EXPECT_EQ(board().coinText->text, "1400");
    const std::vector<std::string> events = world.services().analytics.TakeNewEventLines();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "event load_level level=7");
    EXPECT_EQ(events[1], "event level_7");
}

TEST_F(GameSceneTest, LevelFourAddsTwoSixtyFours) {
    // Spawns are fixed at 2, so a 64 can only come from the level's own addition: two of them
    // beside the two opening tiles make 4.
    StartLevel({.level = 4, .initialMonsters = {2}});
    int sixtyFours = 0;
    for (const auto& node : board().nodeData)
        sixtyFours += node->value == 64 ? 1 : 0;
    EXPECT_EQ(sixtyFours, 2);
    EXPECT_EQ(TileCount(), 4);
}

TEST_F(GameSceneTest, StarsFallAtTwoThirdsAndOneThirdOfTheTimeCapAndPauseStopsTheClock) {
    // With a cap of 90 the stars fall at 60 and 30 seconds left. After 29.5 seconds 60.5 are left
    // and three stars stand; one second more leaves 59.5 and two stars.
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
    const float paused = b.level().timeLeft;
    // If the clock ran on, 40 seconds would leave about 19.5 and cost another star.
    world.StepSeconds(40);
    EXPECT_EQ(b.level().timeLeft, paused);
    ASSERT_TRUE(world.Tap("resumeButton"));

    // About 59.5 - 31 = 28.5 seconds are left, below one third; the next 31 take the time past
    // zero, where one star remains.
    world.StepSeconds(31);
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 1);
    EXPECT_EQ(b.twoStar->sprite, "ui/star_empty");
    EXPECT_EQ(b.oneStar->sprite, "ui/star_filled");
    world.StepSeconds(31);
    EXPECT_LE(b.level().timeLeft, 0);
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 1);
    EXPECT_EQ(b.state, Board::State::WAIT) << "time never ends a level";
}

TEST_F(GameSceneTest, TheTimeBarFollowsTheTimeLeftOneFrameBehind) {
    StartLevel({.timeCap = 60});
    world.StepSeconds(30);
    const LevelProgressBar& bar = *world.engine().FindObjectOfType<LevelProgressBar>();
    // After 30 of 60 seconds the share is one half. The amount is held close to the live time
    // left, while the drawn fill gets a wider tolerance.
    EXPECT_NEAR(bar.currentamount, board().level().timeLeft / 60, 1e-4);
    EXPECT_NEAR(bar.bar_fill->fillAmount, 0.5f, 0.01f);
}

TEST_F(GameSceneTest, TheMapButtonOpensTheMapOfTheCurrentLevel) {
    StartLevel({.level = 75});
    // The levels on either side of a border are tested: 60 and 61 between two maps, 520 and 521 at
    // the end of the last one.
    EXPECT_EQ(GameButton::MapSceneOfLevel(60), "LevelMapBeach");
    EXPECT_EQ(GameButton::MapSceneOfLevel(61), "LevelMapVolcano");
    EXPECT_EQ(GameButton::MapSceneOfLevel(520), "LevelMap520");
    EXPECT_EQ(GameButton::MapSceneOfLevel(521), "");

    bool opened = false;
    // Level 75 lies past 60, so this is the map it should open. The scene's loader only sets the
    // flag, which it holds by reference.
    world.engine().RegisterScene("LevelMapVolcano", [&opened](Engine&) { opened = true; });
    ASSERT_TRUE(world.Tap("pauseButton"));
    ASSERT_TRUE(world.Tap("mapButton"));
    EXPECT_TRUE(opened);
}

TEST_F(GameSceneTest, TheFirstLevelsMapButtonOpensTheBeachMapWithoutAComplaint) {
    StartLevel();
    ASSERT_TRUE(world.Tap("pauseButton"));
    // Opened after the pause tap, so that only lines logged while the map opens are judged.
    LogCapture log;
    ASSERT_TRUE(world.Tap("mapButton"));
    EXPECT_EQ(world.engine().activeScene(), "LevelMapBeach");
    for (const LogLine& line : log.Lines())
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST_F(GameSceneTest, HomeOpensTheHomeScreen) {
    StartLevel();
    ASSERT_TRUE(world.Tap("pauseButton"));
    ASSERT_TRUE(world.Tap("homeButton"));
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
}

TEST_F(GameSceneTest, AMissingDefinitionIsLoggedAndNeverCompletes) {
    // The level is chosen through the stored number, because StartLevel would supply a definition.
    world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, 999);
    LogCapture log;
    ASSERT_TRUE(world.LoadScene("Game"));
    // Gives the state loop time to end the level if it took missing goals for met ones.
    world.StepFrames(30);
    EXPECT_TRUE(log.Contains("Cannot load level 999"));
    EXPECT_FALSE(board().showingPanel);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 999);
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// The portrait layout: every HUD part and the board lie on the canvas, the rows do not
// overlap, and a tile stands exactly on its cell's well.
TEST_F(GameSceneTest, TheLayoutFitsTheCanvasAndTilesStandOnTheirCells) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{0, 0, 2}, {3, 3, 4}});
    const char* parts[] = {"pauseButton", "levelBadge", "coinCounter",
                           "progressBar", "goalsPanel", "NodeBoard"};
    // Holds the bottom edge of the row above, starting from the top of the 1920 high canvas. The y
    // axis points up, so the names in the loop must run from top to bottom; at the end it is the
    // bottom edge of the board.
    float below = 1920;
    for (const char* name : {"levelBadge", "progressBar", "goalsPanel", "NodeBoard"}) {
        const DrawRect rect = RectOf(*world.Find(name));
        EXPECT_LE(rect.center.y + rect.size.y / 2, below) << name << " overlaps the row above";
        below = rect.center.y - rect.size.y / 2;
    }
    EXPECT_GE(below, 0);
    for (const char* name : parts) {
        const DrawRect rect = RectOf(*world.Find(name));
        EXPECT_GE(rect.center.x - rect.size.x / 2, 0) << name;
        EXPECT_LE(rect.center.x + rect.size.x / 2, 1080) << name;
        EXPECT_LE(rect.center.y + rect.size.y / 2, 1920) << name;
    }
    // Opposite corners are enough to show a wrong offset as well as a wrong spacing.
    for (const auto& point : {GridPoint{0, 0}, GridPoint{3, 3}}) {
        const Node& node = *board().NodeAt(point);
        const DrawRect tile = RectOf(node.realNodeObj->object());
        const DrawRect cell = RectOf(*node.nodeRectObj);
        EXPECT_NEAR(tile.center.x, cell.center.x, 0.01f);
        EXPECT_NEAR(tile.center.y, cell.center.y, 0.01f);
    }
    EXPECT_LT(RectOf(*board().NodeAt({0, 0})->nodeRectObj).center.x,
              RectOf(*board().NodeAt({1, 0})->nodeRectObj).center.x);
    EXPECT_LT(RectOf(*board().NodeAt({0, 0})->nodeRectObj).center.y,
              RectOf(*board().NodeAt({0, 1})->nodeRectObj).center.y)
        << "row 0 is the bottom row";
}

}  // namespace
}  // namespace qb::test
