// The editor's play-test: the layout played on the classic board of the real "Game" scene,
// the progress it leaves alone, and the way back to exactly the layout it left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_helpers.h"
#include "board/board_probe.h"
#include "board/level_result_commit.h"
#include "board/play/coin_balance.h"
#include "board/play/node.h"
#include "board/play_test_level.h"
#include "board/small_monster_object.h"
#include "builder/level_edits.h"
#include "builder/level_play_test.h"
#include "builder_fixture.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/scene_names.h"
#include "progress/star_count_manager.h"
#include "scenes/scenes.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

class PlayTestTest : public BuilderTest {
protected:
    // A run in the builder with "Game" to test in.
    LevelBuilderBoard& StartEditor(int level = 1) {
        LevelBuilderBoard& editor = Start(level);
        world->engine().RegisterScene(std::string(scene_names::kGame), BuildGameScene);
        return editor;
    }

    void FreshData() {
        world.reset();
        for (const auto& entry : fs::directory_iterator(dataDir.path))
            fs::remove_all(entry.path());
    }

    // A level one merge of two 4s wins: a goal of one 8, spawns of 2, a 30 s cap, a brick in
    // the top right corner, two 4s in the bottom row and a 32 beside the brick.
    void LayOutOneMergeLevel() {
        board().Edit([](BuilderLevelRecord& r) {
            for (int i = 0; i < 3; ++i)
                CycleGoalType(r, 0);  // 8
            AddGoalCount(r, 0);
            ToggleSpawnValue(r, 2);
            AddTimeCap(r, 30);
        });
        board().mode = LevelBuilderBoard::EditMode::Bricks;
        Press(3, 3);
        board().mode = LevelBuilderBoard::EditMode::Monsters;
        Press(0, 0, 2);
        Press(1, 0, 2);
        Press(2, 3, 5);
    }

    // Presses the editor's play-test button and runs until the test's board is up.
    Board& PlayTest() {
        EXPECT_TRUE(world->Tap("playTestButton"));
        world->StepFrames(2);
        EXPECT_EQ(world->engine().activeScene(), scene_names::kGame);
        Board* test = Board::Instance();
        EXPECT_NE(test, nullptr);
        return *test;
    }

    // Presses the play-test button of a layout that cannot be tested: the editor stays, nothing
    // is handed over, and the status line's text (why) is returned.
    std::string RefusedPlayTest() {
        EXPECT_TRUE(world->Tap("playTestButton"));
        world->StepFrames(2);
        EXPECT_EQ(world->engine().activeScene(), scene_names::kLevelBuilder);
        EXPECT_FALSE(PlayTestWaiting(world->engine()));
        const Object* status = world->engine().Find("editorStatus");
        return status != nullptr ? status->GetComponent<Text>()->text : "no status line";
    }

    // The winning move of LayOutOneMergeLevel, then the won panel.
    void WinTheTest() {
        world->ReleaseKeys({Key::Left});
        world->StepSeconds(3);
        ASSERT_TRUE(IsShowing(Board::Instance()->levelPanel));
    }

    // A full board of neighbours that never match: no move is left, the lost panel shows.
    void LoseTheTest() {
        Board& test = *Board::Instance();
        ClearBoard(test);
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y)
                ASSERT_EQ(PlaceTile(test, x, y, (x + y) % 2 == 0 ? 2 : 4), "");
        }
        world->StepFrames(2);
        ASSERT_TRUE(IsShowing(test.gameOverPanel));
    }

    void BackInTheEditor() {
        world->StepFrames(2);
        ASSERT_EQ(world->engine().activeScene(), scene_names::kLevelBuilder);
    }

    // Every preference, typed, and every file of the data directory with its bytes.
    std::map<std::string, std::string> Progress() {
        std::map<std::string, std::string> all;
        for (const std::string& key : world->prefs().Keys()) {
            const std::optional<PreferenceValue> value = world->prefs().Find(key);
            all["pref " + key] = std::holds_alternative<int32_t>(*value)
                                     ? "int " + std::to_string(std::get<int32_t>(*value))
                                     : "text " + std::get<std::string>(*value);
        }
        for (const auto& entry : fs::recursive_directory_iterator(dataDir.path)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all["file " + fs::relative(entry.path(), dataDir.path).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
};

TEST_F(PlayTestTest, TheBoardPlaysTheHandedLevelWithTheLayoutsMonsters) {
    StartEditor(3);
    LayOutOneMergeLevel();
    const LevelDefinition expected = ExportedLevel(*board().levelData, 3);
    Board& test = PlayTest();

    EXPECT_TRUE(test.level().TestRun());
    EXPECT_FALSE(PlayTestWaiting(world->engine())) << "the board takes the hand-over";
    EXPECT_EQ(test.level().levelData, expected);
    EXPECT_EQ(BoardPicture(test), "N N 32 0 \nN N N N \nN N N N \n4 4 N N \n")
        << "the layout's monsters and brick, and no random spawn";
    EXPECT_NEAR(test.level().timeLeft, 30, 0.1) << "the star timer runs from the time cap";
    ASSERT_EQ(test.level().smallMonsterObjectsList.size(), 1u);
    const SmallMonsterObject* goal = test.level().smallMonsterObjectsList[0].get();
    EXPECT_EQ(goal->value(), 8);
    EXPECT_EQ(goal->count(), 1);
    const Object* levelNumber = world->engine().Find("LevelNumberText");
    ASSERT_NE(levelNumber, nullptr);
    EXPECT_EQ(levelNumber->GetComponent<Text>()->text, "3");
    EXPECT_EQ(world->engine().Find("powerUps"), nullptr) << "a test plays the level's own rules";
}

TEST_F(PlayTestTest, ALayoutWithoutMonstersStartsWithTheTwoSpawnsOfEveryLevel) {
    StartEditor();
    LayOutOneMergeLevel();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 3}})
        board().RemoveBlock(x, y);
    Board& test = PlayTest();
    int monsters = 0;
    for (const auto& node : test.nodeData)
        monsters += node->value && *node->value > 0 ? 1 : 0;
    EXPECT_EQ(monsters, 2);
}

TEST_F(PlayTestTest, AWonTestLeavesTheProgressAsItWas) {
    StartEditor(2);
    // A player well into the game: a level unlocked beyond the current one, stars, coins, a
    // result file, and the monster theme the home screen writes on a first run.
    world->prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, 6);
    StarCountManager::instance()->SetStarCount(11);
    CoinManager::instance()->SetCoins(930);
    world->prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_DEFAULT_THEME_MONSTERS);
    ASSERT_TRUE(WriteLevelResult(world->engine(), {1, 2, 0}).Ok());
    LayOutOneMergeLevel();
    ASSERT_TRUE(board().SaveGame());
    const std::map<std::string, std::string> before = Progress();
    world->services().analytics.TakeNewEventLines();

    PlayTest();
    EXPECT_EQ(CoinBalance(), 930) << "the test's purse starts at the player's balance";
    WinTheTest();
    EXPECT_GT(CoinBalance(), 930) << "the win's coins go to the test's purse";
    ASSERT_TRUE(world->Tap("wonEditorButton"));
    BackInTheEditor();

    const std::map<std::string, std::string> after = Progress();
    for (const auto& [what, value] : before) {
        const auto found = after.find(what);
        EXPECT_TRUE(found != after.end() && found->second == value) << what << " changed";
    }
    for (const auto& [what, value] : after)
        EXPECT_TRUE(before.count(what) != 0) << what << " appeared";
    for (const std::string& line : world->services().analytics.TakeNewEventLines())
        EXPECT_EQ(line.find("level"), std::string::npos) << line;
    EXPECT_FALSE(CoinPurseOpen(world->engine()));
    EXPECT_EQ(CoinBalance(), 930);
}

TEST_F(PlayTestTest, EveryWayBackRestoresTheLayoutExactly) {
    const std::vector<std::pair<std::string, std::function<void()>>> waysBack = {
        {"the won panel",
         [this] {
             WinTheTest();
             ASSERT_TRUE(world->Tap("wonEditorButton"));
         }},
        {"the lost panel",
         [this] {
             LoseTheTest();
             ASSERT_TRUE(world->Tap("lostEditorButton"));
         }},
        {"the pause menu",
         [this] {
             ASSERT_TRUE(world->Tap("pauseButton"));
             ASSERT_TRUE(world->Tap("menuEditorButton"));
         }},
        {"Escape", [this] { world->ReleaseKeys({Key::Escape}); }},
    };
    for (const auto& [name, goBack] : waysBack) {
        SCOPED_TRACE(name);
        FreshData();
        StartEditor(4);
        LayOutOneMergeLevel();
        const std::string picture = board().Picture();
        const BuilderLevelRecord record = *board().levelData;
        PlayTest();
        goBack();
        BackInTheEditor();
        EXPECT_EQ(board().Picture(), picture);
        EXPECT_EQ(*board().levelData, record);
        EXPECT_EQ(LiveTiles(), 4);
        // The hand-over was taken: a level started any other way is the player's own.
        ASSERT_TRUE(world->LoadScene(std::string(scene_names::kGame)));
        EXPECT_FALSE(Board::Instance()->level().TestRun());
    }
}

TEST_F(PlayTestTest, PlayingAgainStartsTheSameTestAfresh) {
    for (const char* again : {"replayButton", "restartButton"}) {
        SCOPED_TRACE(again);
        FreshData();
        StartEditor();
        LayOutOneMergeLevel();
        Board& first = PlayTest();
        const std::string start = BoardPicture(first);
        const Ref<Board> firstBoard(&first);
        if (std::string(again) == "replayButton")
            WinTheTest();
        else
            LoseTheTest();
        ASSERT_TRUE(world->Tap(again));
        world->StepFrames(2);
        Board* second = Board::Instance();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(firstBoard.get(), nullptr) << "the scene loaded again";
        EXPECT_TRUE(second->level().TestRun());
        EXPECT_EQ(BoardPicture(*second), start);
        EXPECT_FALSE(IsShowing(second->levelPanel));
    }
}

TEST_F(PlayTestTest, TheLayoutIsSavedBeforeTheTestSoAQuitDuringItLosesNothing) {
    StartEditor(5);
    LayOutOneMergeLevel();
    const std::string picture = board().Picture();
    const BuilderLevelRecord record = *board().levelData;
    PlayTest();
    // The window closes during the test: no pause reaches the editor, which is gone.
    StartEditor(5);
    EXPECT_EQ(board().Picture(), picture);
    EXPECT_EQ(*board().levelData, record);
}

TEST_F(PlayTestTest, ALayoutTheBoardWouldRefuseStaysInTheEditorAndSaysWhy) {
    StartEditor();
    // The record the builder creates has no spawn values and no time cap.
    Press(1, 1);
    const std::string status = RefusedPlayTest();
    EXPECT_EQ(status, StartPlayTest(board(), 1).faults.front());
    EXPECT_NE(status.find("level1.json: "), std::string::npos);
    EXPECT_FALSE(DataFileExists(SnapshotFileName())) << "a refused test saves nothing";
}

TEST_F(PlayTestTest, ALayoutThatCannotBeSavedStaysInTheEditor) {
    StartEditor();
    LayOutOneMergeLevel();
    // A folder where the snapshot goes: the save fails, so leaving would lose the layout.
    fs::create_directories(dataDir.path / SnapshotFileName() / "taken");
    EXPECT_EQ(RefusedPlayTest(), "The layout could not be saved, so the editor stays open");
    EXPECT_EQ(board().Picture(), "N N 32 0 \nN N N N \nN N N N \n4 4 N N \n");
}

}  // namespace
}  // namespace qb::test
