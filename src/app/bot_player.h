#pragma once
// The simple bot of the demo and the soak bench: a greedy choice of the next move on a live
// classic board.
//
//   if (std::optional<Direction> move = ChooseBotMove(*board)) press KeyOf(*move);

#include <optional>

#include "board/rules/move_rules.h"
#include "platform/core/input.h"

namespace qb {

class Board;

// The move that merges most, preferring down and left to keep big monsters in a corner; none
// when nothing moves.
std::optional<Direction> ChooseBotMove(const Board& board);
// The arrow key that makes the move.
Key KeyOf(Direction dir);

}  // namespace qb
