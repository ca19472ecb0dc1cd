#include "game_scene_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "board/board_probe.h"
#include "board/node_object.h"
#include "platform/ui/canvas.h"
#include "progress/constants.h"
#include "scenes/scenes.h"

namespace qb::test {

namespace {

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
        out << (first ? "" : ", ") << v;
        first = false;
    }
    out << "]";
    return out.str();
}

}  // namespace

std::string LevelJson(const LevelSpec& spec) {
    std::array<std::array<int, 4>, 4> columns = {};
    for (const auto& [x, y] : spec.bricks)
        columns[static_cast<size_t>(x)][static_cast<size_t>(y)] = 1;
    std::ostringstream out;
    out << "{\"level\": " << spec.level << ", \"initialMonsters\": " << JsonArray(spec.initialMonsters)
        << ", \"monsterCount\": " << JsonArray(spec.monsterCount)
        << ", \"monsterTypes\": " << JsonArray(spec.monsterTypes) << ", \"timeCap\": " << spec.timeCap
        << ", \"rowOne\": " << JsonArray(columns[0]) << ", \"rowTwo\": " << JsonArray(columns[1])
        << ", \"rowThree\": " << JsonArray(columns[2]) << ", \"rowFour\": " << JsonArray(columns[3])
        << ", \"bossLevel\": false}";
    return out.str();
}

GameSceneTest::GameSceneTest() : overlay(FreshOverlay()), resources({overlay}, QB_SOURCE_DATA_DIR) {
    world.engine().Provide<TextResources>(&resources);
    world.engine().random().Seed(20240611u);
    RegisterScenes(world.engine());
}

GameSceneTest::~GameSceneTest() {
    std::error_code ignored;
    std::filesystem::remove_all(overlay, ignored);
}

void GameSceneTest::WriteLevel(const LevelSpec& spec) {
    std::ofstream(overlay / "levels" / ("level" + std::to_string(spec.level) + ".json")) << LevelJson(spec);
}

Board& GameSceneTest::StartLevel(const LevelSpec& spec) {
    WriteLevel(spec);
    world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, spec.level);
    world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, spec.level);
    EXPECT_TRUE(world.LoadScene("Game"));
    Settle();
    return board();
}

Board& GameSceneTest::board() {
    Board* found = FindBoard(world.engine());
    if (found == nullptr)
        throw std::runtime_error("no board in the scene");
    return *found;
}

void GameSceneTest::Settle() {
    ASSERT_TRUE(world.StepUntil([this] { return IsSettled(board()); }, 600))
        << "state " << StateName(board());
}

void GameSceneTest::SetCells(const std::vector<std::array<int, 3>>& tiles) {
    ClearBoard(board());
    for (const auto& [x, y, value] : tiles)
        ASSERT_EQ(PlaceTile(board(), x, y, value), "");
    Settle();
}

std::string GameSceneTest::Row(int y) {
    std::string row;
    for (int x = 0; x < 4; ++x) {
        const Node* node = board().NodeAt({x, y});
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

}  // namespace qb::test
