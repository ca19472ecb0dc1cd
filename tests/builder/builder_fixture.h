#pragma once
// The fixture of the builder tests: the real "LevelBuilder" scene on a headless world whose
// data directory is a fresh temporary folder. Each Start() is a new run of the app on the same
// folder (a new world: new preferences, new long-lived holders), so a test can quit and start
// again the way a player does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "builder/builder_files.h"
#include "builder/level_builder_board.h"
#include "platform/headless/headless_world.h"
#include "platform/storage/data_directory.h"

namespace qb::test {

class BuilderTest : public ::testing::Test {
protected:
    BuilderTest();
    ~BuilderTest() override;

    // A new run with `level` chosen on the level map, straight into the builder.
    LevelBuilderBoard& Start(int level = 1);
    LevelBuilderBoard& board();
    // Taps the cell background of (x, y) through the event system, `times` times.
    void Press(int x, int y, int times = 1);
    // Row y from the left, "N" for a cell without a value: "2 N N 8".
    std::string Row(int y);
    int LiveTiles();
    bool Logged(const std::string& line) { return world->log().Contains(line); }
    int LoggedCount(const std::string& text);

    void WriteDataFile(const std::string& name, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> ReadDataFile(const std::string& name);
    bool DataFileExists(const std::string& name) { return std::filesystem::exists(dataDir.path / name); }

    DataDirectory dataDir;
    std::unique_ptr<HeadlessWorld> world;
};

}  // namespace qb::test
