#pragma once
// The greedy bot that plays levels for the checker: it looks one move ahead, never at spawns.
//
//   std::optional<Direction> dir = ChooseGreedyMove(cells, goals);
//
// For each direction that changes the board it plays the move on a copy (goal merges counted
// and their monsters taken off, as the board does) and scores the result:
//   - every goal merge of the move is worth far more than anything else;
//   - each empty cell is room to breathe;
//   - each pair of equal neighbours is a merge waiting to happen;
//   - big steps between neighbours (a 2 beside a 64) are penalised, so values stay sorted;
//   - monsters that are worth more than every goal still open are clutter and cost a little;
//   - a slight fixed preference (down, left, right, up) breaks ties and keeps the biggest
//     monsters drifting to one corner, as a casual player does.
// None when no move changes the board. Pure and allocation-free: thousands of games a second.
//
// It is deliberately simple: a human with power-ups should do better, so a level the bot wins
// most of the time is fair.

#include <optional>

#include "board/rules/goal_rules.h"
#include "board/rules/move_rules.h"

namespace qb {

std::optional<Direction> ChooseGreedyMove(const Cells& cells, const LevelGoals& goals);

// The score of a board after a move (higher is better), given the goals still open and the
// number of goal merges the move made. Exposed for tests and tuning.
double ScoreBoardForBot(const Cells& cells, const LevelGoals& goals, int32_t goalMerges);

}  // namespace qb
