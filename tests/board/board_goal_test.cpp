// Goal accounting and goal flights: counts drop at once, the monster flies to its indicator,
// every flight brings a spawn, and meeting the last goal completes the level.
#include "board/board_probe.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/audio_device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

// Plays real moves on a loaded level and checks what a merge does to the goals, up to the end of
// the level. The merge lowers levelData.monsterCount at once, while the indicator's count() waits
// for the flying monster to arrive; in between, pendingAnimationCompletions holds the number of
// flights and the board stays in PROCESSING. A test starts a level, places its tiles, then sends a
// key or fills the board, and runs frames. Where initialMonsters is 4096, spawns can neither merge
// with the placed tiles nor meet a goal.
TEST_F(GameSceneTest, AGoalMergeFliesToItsIndicatorAndBringsASpawnOfItsOwn) {
    world.prefs().SetInt(Constants::PREFS_SOUND_ON, 1);
    world.prefs().SetInt(Constants::PREFS_VIBRATE_ON, 1);
    StartLevel({.initialMonsters = {4096}, .monsterTypes = {8, 0, 0, 0, 0}, .monsterCount = {2, 0, 0, 0, 0}});
    SetCells({{0, 0, 4}, {1, 0, 4}});
    ASSERT_EQ(board().level().smallMonsterObjectsList.size(), 1u);
    SmallMonsterObject& indicator = *board().level().smallMonsterObjectsList[0];
    // The tile at (1, 0) leads the move to the right, so it receives the merge at (3, 0), becomes
    // the 8 and flies. The Ref is kept so that the test can see the object go.
    Ref<NodeObject> flyer = board().NodeAt({1, 0})->realNodeObj;
    // Calls made while the level was set up must not satisfy the haptics checks below.
    world.services().calls.Clear();

    Keys({Key::Right});
    EXPECT_EQ(board().level().levelData.monsterCount[0], 1) << "the goal count drops at once";
    EXPECT_EQ(board().pendingAnimationCompletions, 1);
    EXPECT_EQ(indicator.count(), 2) << "the indicator counts when the monster arrives";

    world.StepSeconds(0.3f);
    EXPECT_EQ(board().state, Board::State::PROCESSING) << "the state loop waits for the flight";
    Settle();
    EXPECT_FALSE(flyer) << "the goal monster left the board";
    EXPECT_EQ(indicator.count(), 1);
    EXPECT_EQ(indicator.monsterCountText->text, "1");
    EXPECT_EQ(TileCount(), 2) << "one spawn for the flight, one for the move";
    ExpectTilesShowTheirCells();
    EXPECT_TRUE(world.services().calls.Contains("haptics.Pop"));
    EXPECT_TRUE(world.services().calls.Contains("haptics.Peek"));
    bool flightSound = false;
    for (const auto& record : world.audio().Records())
        flightSound |= record.clip == "sounds/flight" && record.volume == 0.5f;
    EXPECT_TRUE(flightSound);
}

// Slots 8, 8 and 16 want 1, 3 and 5. The first merge to 8 takes slot 0 from 1 to 0; the second
// finds slot 0 already met, so no flight begins and slot 1 stays at 3. That 8 remains at (3, 1).
TEST_F(GameSceneTest, AMergeForAGoalAlreadyMetStaysOnTheBoard) {
    StartLevel(
        {.initialMonsters = {4096}, .monsterTypes = {8, 8, 16, 0, 0}, .monsterCount = {1, 3, 5, 0, 0}});
    SetCells({{0, 0, 4}, {1, 0, 4}});
    Keys({Key::Right});
    Settle();
    SmallMonsterObject& first = *board().level().smallMonsterObjectsList[0];
    EXPECT_EQ(first.count(), 0);
    EXPECT_TRUE(first.tickObject->activeSelf());
    EXPECT_FALSE(first.monsterCountTextObject->activeSelf());
    EXPECT_FALSE(first.countBg->activeSelf());

    SetCells({{0, 1, 4}, {1, 1, 4}});
    Keys({Key::Right});
    EXPECT_EQ(board().pendingAnimationCompletions, 0) << "the first slot of that type is met";
    EXPECT_EQ(board().level().levelData.monsterCount[1], 3) << "a later slot of the same type does not count";
    Settle();
    EXPECT_EQ(board().NodeAt({3, 1})->value, 8);
}

// Row 0 makes 4 + 4 = 8 and row 2 makes 8 + 8 = 16, and both results fly off. What stays is one
// spawn per flight and one for the move, 2 + 1 = 3. Counts of 5 keep the level from ending.
TEST_F(GameSceneTest, TwoGoalMergesInOneMoveSpawnThreeMonsters) {
    StartLevel(
        {.initialMonsters = {4096}, .monsterTypes = {8, 16, 0, 0, 0}, .monsterCount = {5, 5, 0, 0, 0}});
    SetCells({{0, 0, 4}, {1, 0, 4}, {0, 2, 8}, {1, 2, 8}});
    Keys({Key::Right});
    EXPECT_EQ(board().pendingAnimationCompletions, 2);
    Settle();
    EXPECT_EQ(TileCount(), 3);
    EXPECT_EQ(board().level().smallMonsterObjectsList[0]->count(), 4);
    EXPECT_EQ(board().level().smallMonsterObjectsList[1]->count(), 4);
}

TEST_F(GameSceneTest, MeetingTheLastGoalCompletesTheLevelAndUnlocksTheNext) {
    StartLevel({.initialMonsters = {4096}, .monsterTypes = {8, 0, 0, 0, 0}, .monsterCount = {1, 0, 0, 0, 0}});
    SetCells({{0, 0, 4}, {1, 0, 4}});
    world.services().analytics.TakeNewEventLines();
    Keys({Key::Right});
    world.StepSeconds(3);
    EXPECT_EQ(board().state, Board::State::PAUSE);
    EXPECT_TRUE(board().showingPanel);
    EXPECT_TRUE(world.Find("levelPanel") != nullptr);
    // The panel still names the level just passed, although the stored current level is already 2.
    EXPECT_EQ(board().LevelText->text, "Level 1");
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 2);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_UNLOCKED_LEVEL), 2);
    EXPECT_EQ(LevelsManager::instance()->maxUnlockedLevel, 2)
        << "the cached unlocked level follows the store";
    const std::vector<std::string> events = world.services().analytics.TakeNewEventLines();
    ASSERT_FALSE(events.empty());
    // rfind with position 0 tests for a prefix, because the time left at the end of the line
    // varies.
    EXPECT_EQ(events.back().rfind("event level_complete level=1 time_left=", 0), 0u) << events.back();

    // Level 2 needs its definition in place before the button loads it.
    WriteLevel({.level = 2, .monsterTypes = {32, 0, 0, 0, 0}, .monsterCount = {4, 0, 0, 0, 0}});
    ASSERT_TRUE(world.Tap("nextButton"));
    Settle();
    EXPECT_EQ(board().LevelNumberText->text, "2");
    EXPECT_EQ(board().level().smallMonsterObjectsList.size(), 1u);
    EXPECT_EQ(board().level().smallMonsterObjectsList[0]->value(), 32);
    EXPECT_EQ(TileCount(), 2);
}

TEST_F(GameSceneTest, MetGoalsOnAStuckBoardCompleteTheLevelRatherThanLoseIt) {
    StartLevel({.monsterTypes = {8, 0, 0, 0, 0}, .monsterCount = {1, 0, 0, 0, 0}});
    ClearBoard(board());
    int value = 2;
    // The values double from 2 to 65536 over the 16 cells, so no two neighbours are equal and no
    // move is left.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(PlaceTile(board(), x, y, value), "");
            value *= 2;
        }
    }
    ASSERT_TRUE(board().IsGameOver());
    // The goal is marked as met before a frame runs; with the count still at 1 the stuck board
    // would lose the level, as the next test shows.
    board().level().levelData.monsterCount[0] = 0;
    world.StepSeconds(2.5f);
    EXPECT_NE(world.Find("levelPanel"), nullptr);
    EXPECT_EQ(world.Find("gameOverPanel"), nullptr);
}

TEST_F(GameSceneTest, AStuckBoardLosesTheLevel) {
    StartLevel({.monsterTypes = {8, 0, 0, 0, 0}, .monsterCount = {1, 0, 0, 0, 0}});
    ClearBoard(board());
    int value = 2;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(PlaceTile(board(), x, y, value), "");
            value *= 2;
        }
    }
    world.services().analytics.TakeNewEventLines();
    world.StepFrames(1);
    EXPECT_NE(world.Find("gameOverPanel"), nullptr);
    EXPECT_EQ(board().GameOverLevelText->text, "Level 1");
    EXPECT_EQ(board().state, Board::State::PAUSE);
    const std::vector<std::string> events = world.services().analytics.TakeNewEventLines();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("event level_failed level=1 time_left=", 0), 0u) << events[0];
}

}  // namespace
}  // namespace qb::test
