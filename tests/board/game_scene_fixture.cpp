/*
 * Builds a throwaway world for each board test and drives it through real scene loads, key presses
 * and frames. A level setup is turned into JSON in a temporary overlay, made current in the
 * preferences, and read when the "Game" scene loads. Tests then arrange cells, let the board
 * settle and press keys, while the query helpers read the board, the managers, the result files
 * and the recorded events. StartLevel has to come before the helpers that touch the board, since
 * they need a live scene. The overlay also holds the result files and is deleted with the fixture.
 */
#include "game_scene_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "board/board_probe.h"
#include "board/level_save_object.h"
#include "board/play/node_object.h"
#include "platform/ui/canvas.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"
#include "progress/star_count_manager.h"
#include "scenes/scenes.h"

namespace qb::test {

namespace {

// The process id separates test programs running side by side, and the counter separates fixtures
// within one process. A leftover folder from an earlier process with the same id is removed first,
// so no old level or result leaks in.
std::filesystem::path FreshOverlay() {
    static int counter = 0;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("qb_board_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels");
    return dir;
}

template <class Range>
std::string JsonArray(const Range& values) {
    std::ostringstream out;
    out << "[";
    bool first = true;
    for (const auto& v : values) {
        // The separator goes before each value but the first, so an empty range gives "[]".
        out << (first ? "" : ", ") << v;
        first = false;
    }
    out << "]";
    return out.str();
}

}  // namespace

std::string LevelJson(const LevelSetup& setup) {
    std::array<std::array<int, 4>, 4> columns = {};
    // The first index is x, so "rowOne" to "rowFour" each carry one column of the board. A brick
    // at (2, 1) becomes "rowThree": [0, 1, 0, 0]. Both coordinates must lie in 0 to 3.
    for (const auto& [x, y] : setup.bricks)
        columns[static_cast<size_t>(x)][static_cast<size_t>(y)] = 1;
    std::ostringstream out;
    out << "{\"level\": " << setup.level << ", \"initialMonsters\": " << JsonArray(setup.initialMonsters)
        << ", \"monsterCount\": " << JsonArray(setup.monsterCount)
        << ", \"monsterTypes\": " << JsonArray(setup.monsterTypes) << ", \"timeCap\": " << setup.timeCap
        << ", \"rowOne\": " << JsonArray(columns[0]) << ", \"rowTwo\": " << JsonArray(columns[1])
        << ", \"rowThree\": " << JsonArray(columns[2]) << ", \"rowFour\": " << JsonArray(columns[3])
        << ", \"bossLevel\": false}";
    return out.str();
}

// The class declares `overlay` ahead of `resources`, so the folder exists before its path is used
// here. Members are initialised in that order, and moving the declarations would break it.
GameSceneTest::GameSceneTest() : overlay(FreshOverlay()), resources({overlay}, QB_SOURCE_DATA_DIR) {
    // Only the path is set; the folder itself is not created, so tests can put a plain file in its
    // place.
    dataDirectory.path = overlay / "data";
    world.engine().Provide<TextResources>(&resources);
    world.engine().Provide<DataDirectory>(&dataDirectory);
    // A fixed seed makes the spawns the same on every run.
    world.engine().random().Seed(20240611u);
    RegisterScenes(world.engine());
}

GameSceneTest::~GameSceneTest() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(overlay, ignored);
}

void GameSceneTest::WriteLevel(const LevelSetup& setup) {
    // The temporary stream closes with this statement, so the file is complete before a scene load
    // reads it.
    std::ofstream(overlay / "levels" / ("level" + std::to_string(setup.level) + ".json")) << LevelJson(setup);
}

Board& GameSceneTest::StartLevel(const LevelSetup& setup) {
    WriteLevel(setup);
    world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, setup.level);
    world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, setup.level);
    // A later start in the same run: the level is picked as a map button picks it.
    if (LevelsManager* levels = LevelsManager::instance())
        levels->currentLevel = setup.level;
    EXPECT_TRUE(world.LoadScene("Game"));
    Settle();
    return board();
}

// Throws because GoogleTest's ASSERT macros need a function returning void, and this one must
// return a reference.
Board& GameSceneTest::board() {
    Board* found = Board::Instance();
    if (found == nullptr)
        throw std::runtime_error("no board in the scene");
    return *found;
}

void GameSceneTest::Settle() {
    // Gives up after 600 steps and reports the state the board is stuck in. A failed ASSERT leaves
    // this helper only; the calling test goes on.
    ASSERT_TRUE(world.StepUntil([this] { return IsSettled(board()); }, 600))
        << "state " << StateName(board());
}

void GameSceneTest::SetCells(const std::vector<std::array<int, 3>>& tiles) {
    ClearBoard(board());
    // PlaceTile answers with an empty string on success, otherwise with the message shown in the
    // failure. Listing the same cell twice therefore fails.
    for (const auto& [x, y, value] : tiles)
        ASSERT_EQ(PlaceTile(board(), x, y, value), "");
    Settle();
}

std::string GameSceneTest::Row(int y) {
    std::string row;
    for (int x = 0; x < 4; ++x) {
        const Node* node = board().NodeAt({x, y});
        // An empty cell prints as N and a brick as its value 0, so a row may read "2 N 0 4".
        row += (x == 0 ? "" : " ") + (node->value ? std::to_string(*node->value) : std::string("N"));
    }
    return row;
}

int GameSceneTest::TileCount() {
    int count = 0;
    for (const Ref<NodeObject>& tile : board().realNodeList)
        count += tile ? 1 : 0;
    return count;
}

// Checks cell to tile first, then compares the totals to catch the reverse: three tiles over two
// valued cells means one tile lost its cell, which the loop alone would miss. Bricks count as
// valued cells.
void GameSceneTest::ExpectTilesShowTheirCells() {
    int withCell = 0;
    for (const auto& node : board().nodeData) {
        EXPECT_FALSE(node->combined) << PointText(node->point);
        if (!node->value) {
            EXPECT_FALSE(node->realNodeObj) << PointText(node->point);
            continue;
        }
        ASSERT_TRUE(node->realNodeObj) << PointText(node->point);
        EXPECT_EQ(node->realNodeObj->value(), *node->value) << PointText(node->point);
        EXPECT_TRUE(node->realNodeObj->object().activeSelf()) << PointText(node->point);
        ++withCell;
    }
    EXPECT_EQ(TileCount(), withCell);
}

Vec2 GameSceneTest::ScreenOfCell(int x, int y) {
    return ScreenPointOf(*board().NodeAt({x, y})->nodeRectObj);
}

// The goal is a single 8, and spawns are 4096, so they can neither meet it nor merge with the 4s
// that MeetTheGoal places.
LevelSetup GameSceneTest::WinnableLevel(int level, std::vector<std::pair<int, int>> bricks) {
    return {.level = level,
            .initialMonsters = {4096},
            .monsterTypes = {8, 0, 0, 0, 0},
            .monsterCount = {1, 0, 0, 0, 0},
            .timeCap = 600,
            .bricks = std::move(bricks)};
}

// Empties (0, 3) and (1, 3) first, because a taken cell refuses a new tile, then puts a 4 in each.
// After settling, Left merges them into the 8 the goal asks for. The rest of the board is left as
// it was.
void GameSceneTest::MeetTheGoal() {
    for (const GridPoint point : {GridPoint{0, 3}, GridPoint{1, 3}})
        board().removeSpecificNode(board().NodeAt(point));
    ASSERT_EQ(PlaceTile(board(), 0, 3, 4), "");
    ASSERT_EQ(PlaceTile(board(), 1, 3, 4), "");
    Settle();
    Keys({Key::Left});
    ASSERT_TRUE(
        world.StepUntil([this] { return board().levelOutcome() == Board::LevelOutcome::Completed; }, 300));
}

void GameSceneTest::WaitForLevelPanel() {
    ASSERT_TRUE(world.StepUntil([this] { return Showing("levelPanel"); }, 600));
}

bool GameSceneTest::Showing(std::string_view name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    // An object under an inactive parent does not count as showing, and a missing one gives false
    // instead of failing the test.
    return object != nullptr && object->activeInHierarchy();
}

int GameSceneTest::Coins() {
    return CoinManager::instance()->Coins();
}

int GameSceneTest::StarTotal() {
    return StarCountManager::instance()->StarCount();
}

int GameSceneTest::StoredStars(int level) {
    // Reads through the engine's data directory, so it sees what was saved and not what the board
    // remembers.
    const LevelResultRead read = ReadLevelResult(world.engine(), level);
    return read.found ? read.save.levelStars : -1;
}

std::vector<std::string> GameSceneTest::EventsStartingWith(std::string_view prefix) {
    std::vector<std::string> matching;
    // Takes all new events, so lines that do not match are gone as well and a second call sees
    // only later ones.
    for (const std::string& line : Events()) {
        if (line.starts_with("event " + std::string(prefix)))
            matching.push_back(line);
    }
    return matching;
}

}  // namespace qb::test
