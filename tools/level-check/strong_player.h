#pragma once
// The strong player that measures levels: an expectimax search on the pure move rules.
//
//   StrongPlayer player(definition.initialMonsters);
//   std::optional<Direction> dir = player.Choose(cells, goals);
//
// It looks two of its own moves ahead (three when the board is nearly full) and weighs every
// spawn that can follow a move: each empty cell equally likely, each spawn value by its share
// of the spawn list, as the board draws them. A move that meets the last goal wins at once and
// is always taken; a line that ends with a board that cannot change is a loss. Goal merges
// take their monsters off the board, as the board flies them to the goal indicators.
//
// The boards at the end of a line are scored by what a practised player watches for:
//   - every goal merge on the way, the sooner the better, and the goals still open;
//   - empty cells, counted more the fewer there are (a nearly full board is the danger);
//   - equal monsters that can meet in one move (neighbours along a line, across empty cells);
//   - values that rise steadily along each row and column toward one edge, so big monsters
//     gather and small ones do not get trapped between them;
//   - monsters bigger than every open goal, and monsters of a met goal's value that nothing
//     still needs, cost room and are counted against the board.
// None when no move changes the board. Allocation-free; one player per thread.
//
// Against the greedy bot (one move ahead, no spawns) it wins far more of the hard levels; the
// measured figures are in docs/levels.md.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "board/rules/goal_rules.h"
#include "board/rules/move_rules.h"

namespace qb {

class StrongPlayer {
public:
    explicit StrongPlayer(std::span<const int32_t> spawnValues);

    std::optional<Direction> Choose(const Cells& cells, const LevelGoals& goals);

    // The score of a board at the end of a line (higher is better). Exposed for tests.
    double ScoreBoard(const Cells& cells, const LevelGoals& goals) const;

private:
    struct SpawnOdds {
        int32_t value = 0;
        double share = 0;
    };

    double BestMove(const Cells& cells, const LevelGoals& goals, int32_t depth,
                    std::optional<Direction>* choice);
    double AfterMove(const Cells& cells, const LevelGoals& goals, Direction dir, int32_t depth, bool* moved);
    double Spawns(const Cells& cells, const LevelGoals& goals, int32_t depth);

    std::array<SpawnOdds, 8> spawns_ = {};
    int32_t spawnKinds_ = 0;
};

}  // namespace qb
