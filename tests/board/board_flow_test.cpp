// The level flow: completing a level (at once: result, stars, advance; then the clear for
// coins and the panel), leaving or skipping during the clear, the next level, the end of the
// levels, game over with its restart and continue, broken definitions and the review prompt.
#include <fstream>

#include "board/board_probe.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

// Counts cells whose tile has a value of 2 or more. A cell without a tile has no realNodeObj, and
// a brick has the value 0, so neither is counted.
int MonstersOnBoard(const Board& board) {
    int monsters = 0;
    for (const auto& node : board.nodeData)
        monsters += node->realNodeObj && node->realNodeObj->value() >= 2 ? 1 : 0;
    return monsters;
}

// Follows a win in two stages. Everything that must survive is checked before any further time is
// stepped, then the clear and the panel are checked as time runs on.
TEST_F(GameSceneTest, ACompletedLevelIsSavedAtOnceThenClearedForCoinsAndShowsItsPanel) {
    StartLevel(WinnableLevel(7));
    // Three monsters for the clear to pay for, and two bricks (value 0) that it has to leave
    // standing.
    SetCells({{0, 0, 16}, {1, 0, 32}, {2, 1, 64}, {3, 0, 0}, {3, 1, 0}});
    // Reading the events also empties the list, so the later check sees only what the win itself
    // sent.
    Events();
    const int before = Coins();
    MeetTheGoal();

    // At once: the result, the star total and the progression, with the completed level.
    EXPECT_EQ(StoredStars(7), 3);
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 8);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_UNLOCKED_LEVEL), 8);
    EXPECT_EQ(board().state, Board::State::PAUSE);
    // The goal's 10 and 5 per monster left (the three placed and the spawns), credited now.
    const int clearCoins = Coins() - before - 10;
    // The number of spawned monsters is not fixed, so the sum is checked by its shape: three
    // placed and two spawned, for instance, would give 25.
    EXPECT_EQ(clearCoins % 5, 0);
    EXPECT_GE(clearCoins / 5, 3);
    EXPECT_FALSE(Showing("levelPanel"));

    // Just short of the panel: by now the monsters must be gone while the panel is still hidden.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(Showing("levelPanel"));
    EXPECT_EQ(MonstersOnBoard(board()), 0);
    EXPECT_EQ(board().NodeAt({3, 0})->value, 0) << "bricks stay";
    WaitForLevelPanel();
    EXPECT_EQ(board().LevelText->text, "Level 7");
    EXPECT_EQ(board().LevelUpStarThree->sprite, "ui/star_filled");
    const std::vector<std::string> completed = EventsStartingWith("level_complete");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0].starts_with("event level_complete level=7 time_left=")) << completed[0];
    // The event reports the balance with the goal's and the clear's coins in it, since they were
    // credited before it was sent.
    EXPECT_NE(completed[0].find(" coins_left=" + std::to_string(Coins()) + " stars=3"), std::string::npos)
        << completed[0];
    // Waits up to 300 frames for the last coin to land, then a little longer for the label to
    // settle on the final balance.
    ASSERT_TRUE(world.StepUntil([this] { return board().coinsLanding() == 0; }, 300));
    world.StepSeconds(0.6f);
    EXPECT_EQ(board().coinText->text, std::to_string(Coins())) << "every flown coin has landed";
}

TEST_F(GameSceneTest, LeavingDuringTheClearKeepsTheLevelAndItsCoins) {
    StartLevel(WinnableLevel(3));
    SetCells({{0, 0, 16}, {1, 0, 32}});
    MeetTheGoal();
    // Read after the goal is met, so it already holds the clear's coins; the reload must neither
    // lose them nor pay them twice.
    const int coins = Coins();
    // Long enough to be inside the clear, well short of the panel.
    world.StepSeconds(0.3f);
    ASSERT_TRUE(world.LoadScene("Game"));

    EXPECT_EQ(StoredStars(3), 3);
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_EQ(Coins(), coins) << "the clear's coins were credited before the scene went";
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 4);
}

TEST_F(GameSceneTest, TheStarsAreFrozenWhenTheGoalsAreMetEvenIfThePauseMenuResumes) {
    StartLevel(WinnableLevel(5));
    MeetTheGoal();
    // The time left decides the stars, so it must not run on after the goals are met.
    const float frozen = board().level().timeLeft;
    ASSERT_TRUE(world.Tap("pauseButton"));
    ASSERT_TRUE(world.Tap("resumeButton"));
    // Resuming normally puts the board back to WAIT, where play goes on. After a win it has to
    // stay in PAUSE, or the clock and the keys would come back to life.
    EXPECT_EQ(board().state, Board::State::PAUSE) << "nothing moves behind a finished level";
    world.StepSeconds(1);
    EXPECT_EQ(board().level().timeLeft, frozen);
}

TEST_F(GameSceneTest, ALevelCompletesOnceWhateverElseArrivesDuringTheClear) {
    // Plenty of coins, so an unchanged balance below shows that the skip was refused, not that it
    // was too dear.
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 5000);
    StartLevel(WinnableLevel(12));
    MeetTheGoal();
    const int coins = Coins();
    Events();
    world.StepSeconds(0.2f);
    // Each of these could end the level by another route: a skip, a rewarded continue or a game
    // over. All arrive while the clear is running and must do nothing.
    board().SkipLevelConfirmation();
    board().SkipLevel();
    board().SkipLevelDirect();
    board().ExtraChanceRewarded();
    board().OnGameOver();
    WaitForLevelPanel();

    EXPECT_EQ(LevelsManager::instance()->currentLevel, 13);
    EXPECT_EQ(StoredStars(12), 3);
    // StoredStars gives -1 for a level without a result. A second completion would have landed on
    // level 13, already the current one.
    EXPECT_EQ(StoredStars(13), -1) << "no result for a level never played";
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_EQ(Coins(), coins) << "no skip was charged";
    EXPECT_FALSE(Showing("skipConfirmationPanel"));
    EXPECT_FALSE(Showing("gameOverPanel"));
    // The prefix also matches level_failed and the event sent when a level starts, such as
    // level_13, so a stray game over or an early start would raise the count above one.
    EXPECT_TRUE(EventsStartingWith("level_").size() == 1u);
}

TEST_F(GameSceneTest, TheNextButtonPlaysTheFollowingLevelOnTheSameBoard) {
    // Level 8 is written before play starts, so it is in place when the next button asks for it.
    // It differs from level 7 in its brick and its goals, which shows whether anything of the old
    // level stays behind.
    WriteLevel({.level = 8,
                .initialMonsters = {2},
                .monsterTypes = {32, 64, 0, 0, 0},
                .monsterCount = {2, 1, 0, 0, 0},
                .bricks = {{1, 1}}});
    StartLevel(WinnableLevel(7, {{3, 3}}));
    // Kept only to compare addresses: the same cell object must still be there after the change of
    // level.
    const Node* firstCell = board().nodeData[0].get();
    MeetTheGoal();
    WaitForLevelPanel();
    Events();
    ASSERT_TRUE(world.Tap("nextButton"));

    EXPECT_FALSE(Showing("levelPanel"));
    EXPECT_EQ(board().state, Board::State::WAIT);
    EXPECT_EQ(board().nodeData[0].get(), firstCell) << "the cells stay";
    EXPECT_EQ(board().LevelNumberText->text, "8");
    // Two goal slots are in use, 32 and 64, so the three unused ones get no entry.
    ASSERT_EQ(board().level().smallMonsterObjectsList.size(), 2u);
    EXPECT_EQ(board().level().smallMonsterObjectsList[1]->value(), 64);
    EXPECT_EQ(board().NodeAt({1, 1})->value, 0);
    // The cell may now be empty or hold a spawned monster. Comparing with an optional 0 accepts
    // both and rejects only a brick.
    EXPECT_NE(board().NodeAt({3, 3})->value, std::optional<int32_t>(0)) << "the old level's brick is gone";
    EXPECT_EQ(TileCount(), 3) << "the new brick and two spawns";
    EXPECT_EQ(LevelsManager::instance()->LevelStars(), 3);
    const std::vector<std::string> events = Events();
    // Only the first two events and their order are fixed; more may follow.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "event load_level level=8");
    EXPECT_EQ(events[1], "event level_8");
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, AfterTheLastLevelTheNextButtonSaysEveryLevelIsDone) {
    // 9000 is the last level, so completing it moves the progression to 9001, for which there is
    // nothing to play.
    StartLevel(WinnableLevel(9000));
    MeetTheGoal();
    WaitForLevelPanel();
    // Capturing starts here so that only the lines written by the tap are counted.
    LogCapture log;
    ASSERT_TRUE(world.Tap("nextButton"));

    EXPECT_TRUE(Showing("levelMessagePanel"));
    EXPECT_NE(board().levelMessageText->text.find("every level so far"), std::string::npos);
    EXPECT_EQ(board().state, Board::State::PAUSE);
    EXPECT_EQ(TileCount(), 0);
    EXPECT_FALSE(board().showingPanel);
    EXPECT_EQ(log.Lines().size(), 1u);
    // With no level loaded there are no goals left to meet. If that counted as a win, the current
    // level would move on to 9002 during this second.
    world.StepSeconds(1);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 9001) << "nothing completes by itself";
}

// Past the last level the message covers the board; the HUD behind it names no level and no
// power-up looks as if it could be pressed, however the player got there.
class PastTheLastLevel : public GameSceneTest, public ::testing::WithParamInterface<bool> {};

// Both routes end with 9001 as the current level: one goes there from a finished level on a live
// board, the other opens the scene on it. The display must not depend on what the earlier level
// left behind.
TEST_P(PastTheLastLevel, TheHudNamesNoLevelAndEveryPowerUpIsLocked) {
    const bool byTheNextButton = GetParam();
    // With 5000 coins, a button that cannot be pressed is locked, not merely unaffordable.
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 5000);
    if (byTheNextButton) {
        StartLevel(WinnableLevel(9000));
        MeetTheGoal();
        WaitForLevelPanel();
        ASSERT_TRUE(world.Tap("nextButton"));
    } else {
        world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, 9001);
        world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, 9001);
        ASSERT_TRUE(world.LoadScene("Game"));
    }
    world.StepSeconds(1);

    ASSERT_TRUE(Showing("levelMessagePanel"));
    EXPECT_EQ(board().LevelNumberText->text, "");
    for (const Ref<Object>* button :
         {&board().trashButton, &board().shuffleButton, &board().brickBreakButton, &board().skipButton}) {
        EXPECT_FALSE((*button)->GetComponent<Button>()->interactable) << (*button)->name();
        EXPECT_EQ((*button)->GetComponent<Image>()->sprite, "ui/icon_lock") << (*button)->name();
        EXPECT_FALSE((*button)->Child(0).activeSelf()) << (*button)->name() << ": its price tag";
    }
    // A tutorial would point the player at a board that cannot be played.
    for (const char* tutorial : {"MainTutorial", "TrashTutorial", "ShuffleTutorial", "BrickBreakTutorial"})
        EXPECT_FALSE(Showing(tutorial)) << tutorial;
}

INSTANTIATE_TEST_SUITE_P(Board, PastTheLastLevel, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& tested) {
                             // The returned text becomes part of the test's name, so a failing run
                             // shows which route broke.
                             return tested.param ? "ByTheNextButton" : "OpenedDirectly";
                         });

TEST_F(GameSceneTest, GameOverShowsItsPanelOnceAndRestartPlaysTheLevelAgain) {
    // Spawns of 4096 keep the goals from being met by chance while the board is set up.
    StartLevel({.level = 5, .initialMonsters = {4096}});
    ClearBoard(board());
    // Fills all cells but the last with values that cannot merge. The rows read 2 4 8 16, then 64
    // 128 256 512, then the same two again, so no tile has an equal beside, above or below it.
    // PlaceTile returns an empty text when it succeeds.
    for (int i = 0; i < 15; ++i)
        ASSERT_EQ(PlaceTile(board(), i % 4, i / 4, 2 << (i % 8 + (i / 4) % 2)), "");
    Events();
    // The last free cell gets 2048, next to 256 and 16, so the board is full with no move left.
    ASSERT_EQ(PlaceTile(board(), 3, 3, 2048), "");
    world.StepFrames(2);

    EXPECT_TRUE(Showing("gameOverPanel"));
    EXPECT_EQ(board().state, Board::State::PAUSE);
    EXPECT_EQ(board().GameOverLevelText->text, "Level 5");
    EXPECT_EQ(board().GameOverCoinText->text, std::to_string(Coins()));
    const std::vector<std::string> failed = EventsStartingWith("level_failed");
    ASSERT_EQ(failed.size(), 1u);
    // The time is matched to the whole second only, because its fraction depends on the frames
    // stepped.
    EXPECT_TRUE(failed[0].starts_with("event level_failed level=5 time_left=599.")) << failed[0];
    EXPECT_TRUE(failed[0].ends_with(" coins_left=" + std::to_string(Coins()))) << failed[0];
    // A lost level stores no result, so it still reads as never completed.
    EXPECT_EQ(StoredStars(5), -1);

    ASSERT_TRUE(world.Tap("restartButton"));
    world.StepFrames(1);
    EXPECT_FALSE(Showing("gameOverPanel"));
    EXPECT_EQ(board().state, Board::State::WAIT);
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 5);
}

TEST_F(GameSceneTest, TheContinueAfterAGameOverPassesTheLevelWithThreeStarsOnce) {
    StartLevel({.level = 6, .initialMonsters = {4096}, .timeCap = 90});
    // 61 of the 90 seconds are used up, so three stars at the end can only come from the continue,
    // not from the clock.
    world.StepSeconds(61);  // down to one star
    ClearBoard(board());
    // The same pattern as in the test above, now over all sixteen cells; the last one gets 512,
    // beside 256 and above 16.
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(PlaceTile(board(), i % 4, i / 4, 2 << (i % 8 + (i / 4) % 2)), "");
    world.StepFrames(2);
    ASSERT_TRUE(Showing("gameOverPanel"));
    Events();

    // The continue counts as passing the level: the panel changes from game over to level complete
    // and the progression goes from 6 to 7.
    board().ExtraChanceRewarded();
    EXPECT_FALSE(Showing("gameOverPanel"));
    EXPECT_FALSE(Showing("gameOverAdButton"));
    EXPECT_TRUE(Showing("levelPanel"));
    EXPECT_EQ(board().LevelUpStarThree->sprite, "ui/star_filled");
    EXPECT_EQ(StoredStars(6), 3);
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 7);
    const std::vector<std::string> events = EventsStartingWith("skip_level_game_over");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("event skip_level_game_over level=6 time_left="), std::string::npos);
    EXPECT_NE(events[0].find(" stars=3"), std::string::npos);

    // The game over has been dealt with, so a repeat must not complete level 7 as well, add stars
    // or send an event.
    board().ExtraChanceRewarded();  // the same reward again
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 7);
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_TRUE(Events().empty());
}

TEST_F(GameSceneTest, ReplayingAnEarlierLevelMovesOnWithoutRaisingTheUnlockedLevel) {
    // The unlocked level is the furthest one reached and must not fall: it stays at 20 while the
    // current level goes from 4 to 5.
    world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, 20);
    WriteLevel(WinnableLevel(4));
    world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, 4);
    // The definition and the current level are stored first because the scene picks them up as it
    // loads.
    ASSERT_TRUE(world.LoadScene("Game"));
    Settle();
    MeetTheGoal();
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_UNLOCKED_LEVEL), 20);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 5);
}

// The name identifies the case, json is the whole level file, and fault is a piece of text that
// the logged line has to contain.
struct BrokenLevel {
    const char* name;
    std::string json;
    const char* fault;
};

// GoogleTest finds this by its argument's type and uses it to print a failing case by name;
// without it the struct would be shown as raw bytes.
void PrintTo(const BrokenLevel& level, std::ostream* out) {
    *out << level.name;
}

class BrokenLevels : public GameSceneTest, public ::testing::WithParamInterface<BrokenLevel> {};

TEST_P(BrokenLevels, AreRefusedWithOneLineAndAMessage) {
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // scene reads it.
    std::ofstream(overlay / "levels" / "level3.json") << GetParam().json;
    world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, 3);
    // Capturing starts before the load, since the refusal is logged while the level is being read.
    // The frames stepped afterwards show that it is not logged again.
    LogCapture log;
    ASSERT_TRUE(world.LoadScene("Game"));
    world.StepFrames(30);

    // Exactly one line, which also makes reading Lines()[0] below valid.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("levels/level3"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(GetParam().fault), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(Showing("levelMessagePanel"));
    EXPECT_NE(board().levelMessageText->text.find("Level 3 cannot be played"), std::string::npos);
    EXPECT_EQ(board().state, Board::State::PAUSE);
    EXPECT_EQ(TileCount(), 0);
    // A refused level is neither won nor lost, so the player stays on level 3.
    EXPECT_EQ(board().levelOutcome(), Board::LevelOutcome::Playing);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_CURRENT_LEVEL), 3);
}

// Builds a level file that is sound apart from what the arguments break. They are pasted in as raw
// text, so lists of the wrong length or content go through unchanged. Counts come before types
// here.
std::string Definition(const std::string& initial, const std::string& counts, const std::string& types,
                       const std::string& rowOne = "[0, 0, 0, 0]") {
    return "{\"level\": 3, \"initialMonsters\": " + initial + ", \"monsterCount\": " + counts +
           ", \"monsterTypes\": " + types + ", \"timeCap\": 60, \"rowOne\": " + rowOne +
           ", \"rowTwo\": [0, 0, 0, 0], \"rowThree\": [0, 0, 0, 0], \"rowFour\": [0, 0, 0, 0]}";
}

// Apart from NotJson, each case breaks one rule in a definition that is otherwise complete.
// GapBeforeAGoal, for example, leaves slot 0 empty and puts two 8s in slot 1, while SpawnOfThree
// is reported by its index because 3 is the second entry. NotJson bypasses Definition and stops in
// the middle of the object.
INSTANTIATE_TEST_SUITE_P(
    Board, BrokenLevels,
    ::testing::Values(
        BrokenLevel{"ShortRow", Definition("[2]", "[1, 0, 0, 0, 0]", "[8, 0, 0, 0, 0]", "[0, 1, 0]"),
                    "rowOne"},
        BrokenLevel{"FourGoalSlots", Definition("[2]", "[1, 0, 0, 0]", "[8, 0, 0, 0, 0]"), "monsterCount"},
        BrokenLevel{"NoSpawnValues", Definition("[]", "[1, 0, 0, 0, 0]", "[8, 0, 0, 0, 0]"),
                    "initialMonsters is empty"},
        BrokenLevel{"SpawnOfThree", Definition("[2, 3]", "[1, 0, 0, 0, 0]", "[8, 0, 0, 0, 0]"),
                    "initialMonsters[1]"},
        BrokenLevel{"GapBeforeAGoal", Definition("[2]", "[0, 2, 0, 0, 0]", "[0, 8, 0, 0, 0]"),
                    "slots in use must come first"},
        BrokenLevel{"CountOfTypeZero", Definition("[2]", "[2, 0, 0, 0, 0]", "[0, 0, 0, 0, 0]"),
                    "its type is 0"},
        BrokenLevel{"NegativeCount", Definition("[2]", "[-1, 0, 0, 0, 0]", "[8, 0, 0, 0, 0]"),
                    "counts are 0 or more"},
        BrokenLevel{"NotJson", "{\"level\": 3,", "parse error"}));

TEST_F(GameSceneTest, TheReviewPromptIsAskedAtLevelsElevenFifteenAndTwentyButNotTen) {
    // 10 and 21 lie just outside the prompted levels and must stay silent.
    for (const int level : {10, 11, 15, 20, 21}) {
        StartLevel({.level = level});
        // The counts do not add up over the loop: level 15 expects one event although level 11 has
        // already sent its own.
        const size_t asked = EventsStartingWith("android_manual_review").size();
        EXPECT_EQ(asked, level == 10 || level == 21 ? 0u : 1u) << "level " << level;
    }
}

}  // namespace
}  // namespace qb::test
