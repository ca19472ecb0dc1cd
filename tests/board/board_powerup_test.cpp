// The power-ups: locks, tutorials and gifts by level, trash with its offer rule and toast,
// shuffle, brick break, skip, and the shop when a power-up cannot be paid.
#include "board/board_probe.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"

namespace qb::test {
namespace {

// Checks the four power-ups from the button to the purse: when each is unlocked, what it does to
// the tiles, what it costs and which events it logs. Coins are set before the tap; a tap with
// enough of them acts or opens a panel, and one with too few opens the shop and charges nothing.
// Prices follow from the balances: 400 for trash, 500 for shuffle, 700 for brick break and 1000
// for skip. Events() is called before a step to drop earlier lines, so that the next call returns
// just what the step logged.
bool Locked(const Ref<Object>& button) {
    // All three signs must agree, so a button that is only partly locked does not count as locked.
    return !button->GetComponent<Button>()->interactable &&
           button->GetComponent<Image>()->sprite == "ui/icon_lock" && !button->Child(0).activeSelf();
}

// Keeps duplicates but not positions, so two boards compare equal when only the places differ.
// Bricks (0) and empty cells are left out.
std::multiset<int> Monsters(const Board& board) {
    std::multiset<int> values;
    for (const auto& node : board.nodeData) {
        if (node->value && *node->value >= 2)
            values.insert(*node->value);
    }
    return values;
}

// One level with the state its buttons, tutorial and coins should have once it has started.
struct LevelLocks {
    int level;
    bool trash, shuffle, brickBreak, skip;  // locked
    const char* tutorial;                   // shown, or ""
    int coinsBefore, coinsAfter;
};

class PowerUpLocks : public GameSceneTest, public ::testing::WithParamInterface<LevelLocks> {};

TEST_P(PowerUpLocks, FollowTheLevelWithItsTutorialAndGift) {
    const LevelLocks& c = GetParam();
    // The balance is stored before the level starts, because the gift depends on it.
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, c.coinsBefore);
    // The brick at (0, 0) is there so that the brick-break lock depends on the level number and
    // not on a level without bricks.
    StartLevel({.level = c.level, .bricks = {{0, 0}}});
    world.StepSeconds(1);
    const Board& b = board();
    EXPECT_EQ(Locked(b.trashButton), c.trash);
    EXPECT_EQ(Locked(b.shuffleButton), c.shuffle);
    EXPECT_EQ(Locked(b.brickBreakButton), c.brickBreak);
    EXPECT_EQ(Locked(b.skipButton), c.skip);
    // All four are checked, so a tutorial that shows beside the expected one fails too. The
    // conversion to std::string makes the comparison one of text, not of pointers.
    for (const char* tutorial : {"MainTutorial", "TrashTutorial", "ShuffleTutorial", "BrickBreakTutorial"})
        EXPECT_EQ(Showing(tutorial), std::string(tutorial) == c.tutorial) << tutorial;
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(b.coinText->text, std::to_string(c.coinsAfter));
}

// Trash opens by level 4, shuffle by 6, brick break by 8 and skip at 10. The gift matches the
// price of the new power-up: on level 4, 100 coins become 500, but a player who already has 400
// gets nothing. Levels 3 and 9 show that a level between two unlocks brings neither tutorial nor
// coins.
INSTANTIATE_TEST_SUITE_P(
    Board, PowerUpLocks,
    ::testing::Values(LevelLocks{1, true, true, true, true, "MainTutorial", 100, 100},
                      LevelLocks{3, true, true, true, true, "", 100, 100},
                      LevelLocks{4, false, true, true, true, "TrashTutorial", 100, 500},
                      LevelLocks{4, false, true, true, true, "TrashTutorial", 400, 400},
                      LevelLocks{6, false, false, true, true, "ShuffleTutorial", 200, 700},
                      LevelLocks{8, false, false, false, true, "BrickBreakTutorial", 0, 700},
                      LevelLocks{9, false, false, false, true, "", 0, 0},
                      LevelLocks{10, false, false, false, false, "", 0, 0}));

// The brick-break tutorial points at the button, so it (and its coins) comes with the first
// level from 8 on that has bricks, not with a level 8 that has none.
struct BrickTutorialCase {
    const char* name;
    bool level8Bricks;  // level 8's own definition
    int level;          // the level played, which has bricks unless it is 8 without
    bool tutorial;
    int coinsAfter;  // from 0
};

class BrickBreakTutorial : public GameSceneTest, public ::testing::WithParamInterface<BrickTutorialCase> {};

TEST_P(BrickBreakTutorial, ComesWithTheFirstLevelThatHasBricks) {
    const BrickTutorialCase& c = GetParam();
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 0);
    const std::vector<std::pair<int, int>> bricks = {{1, 2}};
    // Level 8 is written even when level 9 is played, because the outcome on 9 depends on whether
    // 8 had bricks.
    WriteLevel({.level = 8, .bricks = c.level8Bricks ? bricks : std::vector<std::pair<int, int>>{}});
    if (c.level == 8) {
        StartLevel({.level = 8, .bricks = c.level8Bricks ? bricks : std::vector<std::pair<int, int>>{}});
    } else {
        StartLevel({.level = c.level, .bricks = bricks});
    }
    world.StepSeconds(1);
    EXPECT_EQ(Showing("BrickBreakTutorial"), c.tutorial);
    EXPECT_EQ(Coins(), c.coinsAfter);
    // Level 8 without bricks is the one case where the played level has none, and there the button
    // stays locked although the level number would open it.
    EXPECT_EQ(Locked(board().brickBreakButton), c.level == 8 && !c.level8Bricks);
}

// The tutorial and its 700 coins come once: on level 8 if it has bricks, otherwise on level 9.
// When 8 had them, 9 brings nothing and the balance stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Board, BrickBreakTutorial,
    ::testing::Values(BrickTutorialCase{"Level8WithBricks", true, 8, true, 700},
                      BrickTutorialCase{"Level8WithoutBricks", false, 8, false, 0},
                      BrickTutorialCase{"Level9AfterAnEightWithout", false, 9, true, 700},
                      BrickTutorialCase{"Level9AfterAnEightWith", true, 9, false, 0}),
    [](const ::testing::TestParamInfo<BrickTutorialCase>& tested) { return std::string(tested.param.name); });

TEST_F(GameSceneTest, BrickBreakOpensOnALevelWithBricksAfterOneWithout) {
    // Written first, since the next button loads level 10 from its definition. The test then shows
    // that the lock is decided anew for each level within one scene.
    WriteLevel(WinnableLevel(10, {{2, 2}}));
    StartLevel(WinnableLevel(9));
    EXPECT_TRUE(Locked(board().brickBreakButton)) << "no bricks on level 9";
    MeetTheGoal();
    WaitForLevelPanel();
    ASSERT_TRUE(world.Tap("nextButton"));
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 10);
    EXPECT_FALSE(Locked(board().brickBreakButton)) << "level 10 has a brick";
}

TEST_F(GameSceneTest, TrashOffersUpToFourKindsAndRemovesTheChosenOneForItsPrice) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1000);
    StartLevel({.level = 12, .initialMonsters = {4096}});
    // The board holds two 2s, one 4, three 8s, one 16 and one 32: five kinds for four places.
    SetCells({{0, 0, 2}, {1, 0, 2}, {2, 0, 4}, {3, 0, 8}, {0, 1, 8}, {1, 1, 8}, {2, 1, 16}, {3, 1, 32}});
    Events();
    ASSERT_TRUE(world.Tap("trashButton"));
    EXPECT_TRUE(Showing("trashPanel"));
    EXPECT_EQ(board().state, Board::State::PAUSE);
    // An entry i stands for the monster 2 << i, so 0 to 3 are 2, 4, 8 and 16.
    EXPECT_EQ(board().powerUps().currentTrashValues, (std::array<int32_t, 4>{0, 1, 2, 3}))
        << "2, 4, 8, 16; the 32 is left out";
    EXPECT_EQ(world.Find("trashPanelMonsterButtons2")->GetComponent<Image>()->sprite, "trash/round_8");

    ASSERT_TRUE(world.Tap("trashPanelMonsterButtons2"));
    EXPECT_FALSE(Showing("trashPanel"));
    EXPECT_EQ(Coins(), 600);
    // The cells are empty as soon as the choice is made, while the tiles stay for their puffs;
    // that is why TileCount is read a second later, when 8 - 3 = 5 are left.
    EXPECT_EQ(Monsters(board()), (std::multiset<int>{2, 2, 4, 16, 32}));
    world.StepSeconds(1);
    EXPECT_EQ(TileCount(), 5) << "the three 8s are gone after their puffs";
    EXPECT_EQ(board().state, Board::State::WAIT);
    EXPECT_EQ(Events(), (std::vector<std::string>{"event trash_panel_open", "event trash_complete"}));
}

// The kinds 2, 4, 8 and 16 fill the four entries with a count of 2 each. The 32 comes three times,
// and the first entry with a smaller count is entry 0, so the 2 gives way to index 4, which is 2
// << 4 = 32.
TEST_F(GameSceneTest, ALargerCountTakesTheEntryOfTheFirstSmallerCount) {
    StartLevel({.level = 12, .initialMonsters = {4096}});
    SetCells({{0, 0, 2},
              {1, 0, 2},
              {2, 0, 4},
              {3, 0, 4},
              {0, 1, 8},
              {1, 1, 8},
              {2, 1, 16},
              {3, 1, 16},
              {0, 2, 32},
              {1, 2, 32},
              {2, 2, 32}});
    board().UpdateTrashPanelValues();
    EXPECT_EQ(board().powerUps().currentTrashValues, (std::array<int32_t, 4>{4, 1, 2, 3}));
}

TEST_F(GameSceneTest, TrashWithOneKindShowsTheToastAndWithTooFewCoinsTheShop) {
    // Exactly the price, so the toast is due to the single kind on the board and not to the coins.
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 400);
    StartLevel({.level = 12, .initialMonsters = {4096}});
    SetCells({{0, 0, 8}, {2, 2, 8}});
    Events();
    ASSERT_TRUE(world.Tap("trashButton"));
    EXPECT_FALSE(Showing("trashPanel"));
    EXPECT_TRUE(Showing("trashToastTextObject"));
    EXPECT_EQ(board().state, Board::State::WAIT);
    world.StepSeconds(1.9f);
    EXPECT_FALSE(Showing("trashToastTextObject"));
    EXPECT_EQ(Coins(), 400);

    // One coin short, with still only one kind on the board: the shop opens instead of the toast,
    // so the coins are looked at first.
    CoinManager::instance()->SetCoins(399);
    ASSERT_TRUE(world.Tap("trashButton"));
    EXPECT_TRUE(Showing("shopPanel"));
    EXPECT_EQ(board().state, Board::State::PAUSE);
    EXPECT_EQ(Coins(), 399);
    ASSERT_TRUE(world.Tap("shopCloseButton"));
    EXPECT_EQ(board().state, Board::State::WAIT);
    // The first entry comes from the tap that showed only the toast; the other two come from the
    // second tap.
    EXPECT_EQ(Events(), (std::vector<std::string>{"event trash_panel_open", "event no_coins_trash",
                                                  "event shop_open"}));
}

TEST_F(GameSceneTest, TrashOnAFullBoardDoesNotLoseTheLevel) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1000);
    StartLevel({.level = 12, .initialMonsters = {4096}});
    ClearBoard(board());
    // From the bottom, the rows are 2 2 8 16, 64 128 256 512, 2 4 8 16 and 64 128 256 512. The
    // only equal neighbours are the two 2s at the start, so the full board is not yet stuck when
    // it settles.
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(PlaceTile(board(), i % 4, i / 4, i < 2 ? 2 : 2 << (i % 8 + (i / 4) % 2)), "");
    Settle();
    board().ShowTrashPanel();
    board().trash(2);
    // Two frames are too short for the puffs to end, so the state loop sees cells without a value
    // whose tiles are still there.
    world.StepFrames(2);
    EXPECT_FALSE(Showing("gameOverPanel")) << "the trashed cells are free while their puffs play";
    Keys({Key::Left});
    world.StepSeconds(1);
    EXPECT_FALSE(Showing("gameOverPanel"));
    EXPECT_EQ(board().levelOutcome(), Board::LevelOutcome::Playing);
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, ShuffleKeepsTheValuesAndTheBricksAndCharges) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 600);
    StartLevel({.level = 12, .initialMonsters = {4096}});
    std::vector<std::array<int, 3>> cells = {{0, 0, 0}, {3, 3, 0}};
    // Fills the 12 cells after the corner (0, 0), up to (0, 3), with 2 to 64 twice over. Neither
    // brick is overwritten, and repeated values make the multiset comparison count duplicates.
    for (int i = 0; i < 12; ++i)
        cells.push_back({(i + 1) % 4, (i + 1) / 4, 2 << (i % 6)});
    SetCells(cells);
    const std::multiset<int> before = Monsters(board());
    Events();
    ASSERT_TRUE(world.Tap("shuffleButton"));
    EXPECT_EQ(Monsters(board()), before);
    EXPECT_EQ(board().NodeAt({0, 0})->value, 0);
    EXPECT_EQ(board().NodeAt({3, 3})->value, 0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Events(), (std::vector<std::string>{"event shuffled"}));
    Settle();
    // The 12 monsters and 2 bricks.
    EXPECT_EQ(TileCount(), 14) << "no spawn after a shuffle";
    ExpectTilesShowTheirCells();

    ASSERT_TRUE(world.Tap("shuffleButton"));
    EXPECT_TRUE(Showing("shopPanel"));
    // Shuffle logs the shop before the missing coins, the reverse of trash and brick break, and
    // the comparison depends on that order.
    EXPECT_EQ(Events(), (std::vector<std::string>{"event shop_open", "event no_coins_shuffle"}));
}

TEST_F(GameSceneTest, AShuffleWhileAGoalFlightIsInTheAirLeavesTheOtherMonstersAlone) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 600);
    StartLevel({.level = 12,
                .initialMonsters = {4096},
                .monsterTypes = {8, 0, 0, 0, 0},
                .monsterCount = {3, 0, 0, 0, 0}});
    // Moving left makes an 8 at (0, 0), the goal type. Row 2 already stands at the edge and the
    // 128 slides along row 3, so nothing else merges.
    SetCells({{0, 0, 4}, {1, 0, 4}, {0, 2, 16}, {1, 2, 32}, {2, 2, 64}, {3, 3, 128}});
    Keys({Key::Left});
    world.StepFrames(20);  // the slide is over; the 8 punches on its way to the goal
    ASSERT_GT(board().pendingAnimationCompletions, 0);
    board().Shuffle();
    EXPECT_EQ(Monsters(board()), (std::multiset<int>{8, 16, 32, 64, 128})) << "the leaving 8 is not shuffled";
    Settle();
    std::multiset<int> after = Monsters(board());
    // Erasing by value removes every 4096, so the check does not depend on how many spawns came.
    after.erase(4096);
    EXPECT_EQ(after, (std::multiset<int>{16, 32, 64, 128})) << "the 8 reached its goal; nothing else left";
    EXPECT_EQ(board().level().smallMonsterObjectsList[0]->count(), 2);
    ExpectTilesShowTheirCells();
}

TEST_F(GameSceneTest, BrickBreakChargesOnlyWhenThereAreBricks) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1500);
    StartLevel({.level = 12, .initialMonsters = {4096}, .bricks = {{1, 1}, {2, 3}}});
    Events();
    ASSERT_TRUE(world.Tap("brickBreakButton"));
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(board().state, Board::State::WAIT);
    world.StepSeconds(1);
    EXPECT_FALSE(board().NodeAt({1, 1})->value.has_value());
    EXPECT_FALSE(board().NodeAt({2, 3})->realNodeObj);
    ASSERT_TRUE(world.Tap("brickBreakButton"));
    EXPECT_EQ(Coins(), 800) << "no bricks left, nothing charged";
    EXPECT_EQ(Events(), (std::vector<std::string>{"event brick_destroyed", "event brick_destroyed"}));

    // One coin short and no brick left: the shop opens here too, so the coins are checked before
    // the bricks.
    CoinManager::instance()->SetCoins(699);
    ASSERT_TRUE(world.Tap("brickBreakButton"));
    EXPECT_TRUE(Showing("shopPanel"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"event no_coins_brick_destroy", "event shop_open"}));
}

TEST_F(GameSceneTest, SkipAsksFirstThenPassesTheLevelWithThreeStarsForItsPrice) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1200);
    StartLevel({.level = 14, .initialMonsters = {4096}, .timeCap = 90});
    // Leaves about 25 of 90 seconds, which is worth one star, so the three stars stored below come
    // from the skip and not from the clock.
    world.StepSeconds(65);
    Events();
    ASSERT_TRUE(world.Tap("skipButton"));
    EXPECT_TRUE(Showing("skipConfirmationPanel"));
    // Declining closes the question and lets the level go on; the skip has to be asked for again.
    ASSERT_TRUE(world.Tap("skipNoButton"));
    EXPECT_EQ(board().state, Board::State::WAIT);
    ASSERT_TRUE(world.Tap("skipButton"));
    ASSERT_TRUE(world.Tap("skipYesButton"));

    EXPECT_FALSE(Showing("skipConfirmationPanel"));
    EXPECT_TRUE(Showing("levelPanel"));
    // 1200 - 1000 = 200, and the same balance appears in the logged line.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(StoredStars(14), 3);
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 15);
    EXPECT_GT(TileCount(), 0) << "a skip does not clear the board";
    const std::vector<std::string> events = Events();
    // The two taps on the skip button log one opening each; the third line is the skip itself. Its
    // time left varies, so only its start and end are compared.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "event skip_level_open");
    EXPECT_EQ(events[1], "event skip_level_open");
    EXPECT_TRUE(events[2].starts_with("event level_skipped level=14 time_left=")) << events[2];
    EXPECT_TRUE(events[2].ends_with(" coins_left=200 stars=3")) << events[2];

    ASSERT_TRUE(world.Tap("nextButton"));
    // One coin below the price, now on level 15. Only the last event is read, because starting
    // that level may log lines of its own.
    CoinManager::instance()->SetCoins(999);
    ASSERT_TRUE(world.Tap("skipButton"));
    EXPECT_TRUE(Showing("shopPanel"));
    EXPECT_EQ(Events().back(), "event no_coins_skip_level");
}

}  // namespace
}  // namespace qb::test
