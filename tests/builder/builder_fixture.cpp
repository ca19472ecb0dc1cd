/*
 * Gives a test its own temporary folder and plays the builder scene on it. Start replaces the
 * world but keeps the folder, so files pass from one run to the next while preferences and log
 * begin anew. Taps go in through the world, and results are read from the board, the log or the
 * files. Files can be written before Start; the board and the log need it first.
 */
#include "builder_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "board/play/node.h"
#include "progress/constants.h"
#include "scenes/scenes.h"

namespace qb::test {

namespace fs = std::filesystem;

BuilderTest::BuilderTest() {
    static int serial = 0;
    // The process id separates test processes running side by side, the serial the fixtures within
    // one.
    dataDir.path = fs::temp_directory_path() /
                   ("qb_builder_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(dataDir.path);
    fs::create_directories(dataDir.path);
}

BuilderTest::~BuilderTest() {
    // Members are destroyed after this body, so the world must go here, before its folder does.
    world.reset();
    std::error_code ignored;
    fs::remove_all(dataDir.path, ignored);
}

LevelBuilderBoard& BuilderTest::Start(int level) {
    // Without this, make_unique would build the new world while the old one still lived.
    world.reset();
    world = std::make_unique<HeadlessWorld>();
    world->engine().Provide<DataDirectory>(&dataDir);
    world->prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, level);
    world->prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, level);
    world->engine().RegisterScene("LevelBuilder", BuildLevelBuilderScene);
    EXPECT_TRUE(world->LoadScene("LevelBuilder"));
    return board();
}

LevelBuilderBoard& BuilderTest::board() {
    LevelBuilderBoard* found = LevelBuilderBoard::Instance();
    EXPECT_NE(found, nullptr);
    return *found;
}

void BuilderTest::Press(int x, int y, int times) {
    for (int i = 0; i < times; ++i)
        ASSERT_TRUE(world->Tap(PointText({x, y}))) << PointText({x, y});
}

std::string BuilderTest::Row(int y) {
    std::string row;
    for (int x = 0; x < 4; ++x) {
        const LevelBuilderNode* node = board().NodeAt({x, y});
        row += (x == 0 ? "" : " ") + (node->value ? std::to_string(*node->value) : std::string("N"));
    }
    return row;
}

int BuilderTest::LiveTiles() {
    int live = 0;
    // The list can hold empty entries, so its size is not the number of tiles.
    for (const auto& tile : board().realNodeList)
        live += tile ? 1 : 0;
    return live;
}

int BuilderTest::LoggedCount(const std::string& text) {
    int found = 0;
    for (const LogLine& line : world->log().Lines())
        found += line.text == text ? 1 : 0;
    return found;
}

void BuilderTest::WriteDataFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dataDir.path / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> BuilderTest::ReadDataFile(const std::string& name) {
    std::ifstream in(dataDir.path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qb::test
