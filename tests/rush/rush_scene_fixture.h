#pragma once
// The fixture of the rush tests: a real "RushMode" scene on the headless world (memory store,
// recorded services and audio, 1/60 s frames), with the random source seeded.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_world.h"
#include "rush/rush_board.h"

namespace qb::test {

class RushSceneTest : public ::testing::Test {
protected:
    RushSceneTest();

    // Stores the balance and the best score (a negative best leaves the key absent), loads
    // "RushMode" (which runs its first frame) and forgets the events so far.
    RushBoard& Start(int coins = 1400, int best = 0);
    RushBoard& board();

    // Runs until the board waits and nothing of it moves.
    void Settle();
    void Keys(const std::vector<Key>& keys) { world.ReleaseKeys(keys); }
    // Removes every tile (the two opening spawns too) and places the given ones.
    void SetCells(const std::vector<std::array<int, 3>>& tiles);  // {x, y, value}
    // Sixteen monsters with no equal neighbours.
    void FillStuck();
    // "2 N 4 N": row y from the left.
    std::string Row(int y);
    int TileCount();
    int Coins();
    bool Showing(std::string_view name);
    std::string LabelText(std::string_view name);
    // The colour of a boost's price label.
    Color PriceColour(const Ref<Object>& button);
    std::vector<std::string> Events() { return world.services().analytics.TakeNewEventLines(); }

    HeadlessWorld world;
};

}  // namespace qb::test
