#pragma once
// The fixture of the board tests: a real "Game" scene on the headless world (memory store,
// recorded services and audio, 1/60 s frames), playing level definitions that each test
// writes into a resource overlay, with the random source seeded and a fresh data directory
// for the level results.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/headless/headless_world.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/text_resources.h"

namespace qb::test {

struct LevelSetup {
    int level = 1;
    std::vector<int> initialMonsters = {2};
    std::array<int, 5> monsterTypes = {8192, 0, 0, 0, 0};  // a goal no test reaches by accident
    std::array<int, 5> monsterCount = {1, 0, 0, 0, 0};
    float timeCap = 600;
    std::vector<std::pair<int, int>> bricks;  // (x, y)
};

std::string LevelJson(const LevelSetup& setup);

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest();
    ~GameSceneTest() override;

    void WriteLevel(const LevelSetup& setup);
    // Writes the level, makes it the current one (stored, and in the live LevelsManager of a
    // later start), loads "Game" and lets it settle.
    Board& StartLevel(const LevelSetup& setup = {});
    Board& board();

    void Settle();
    void Keys(const std::vector<Key>& keys) { world.ReleaseKeys(keys); }
    // Removes every tile (the two opening spawns too) and places the given ones.
    void SetCells(const std::vector<std::array<int, 3>>& tiles);  // {x, y, value}
    // "2 N 4 N": row y from the left.
    std::string Row(int y);
    int TileCount();
    // Every cell with a value has a tile showing it, and no tile is left without a cell.
    void ExpectTilesShowTheirCells();
    // Where the board's cell (x, y) is on the screen.
    Vec2 ScreenOfCell(int x, int y);

    // On a level whose first goal asks for one 8 (`WinnableLevel`): merges two 4s for it and
    // runs until the level counts as completed (the clear and the panel follow).
    void MeetTheGoal();
    // Runs until the level-complete panel shows.
    void WaitForLevelPanel();
    static LevelSetup WinnableLevel(int level, std::vector<std::pair<int, int>> bricks = {});
    bool Showing(std::string_view name);
    int Coins();
    int StarTotal();
    // The stored result of a level: its stars, or -1 when it has none.
    int StoredStars(int level);
    std::vector<std::string> Events() { return world.services().analytics.TakeNewEventLines(); }
    // Events whose name starts with `prefix`, in order.
    std::vector<std::string> EventsStartingWith(std::string_view prefix);

    std::filesystem::path overlay;
    HeadlessWorld world;
    TextResources resources;
    DataDirectory dataDirectory;
};

}  // namespace qb::test
