/*
 * Answers where a move from a node ends by running the move rules on a snapshot of the board's
 * cells and mapping the resulting point back to a node.
 */
#include "board/node.h"

#include "board/board.h"
#include "board/rules/move_rules.h"

namespace qb {

Node* Node::FindTarget(Node* origin, Direction dir, Node* far) const {
    Board* board = Board::Instance();
    if (board == nullptr || origin == nullptr)
        return far;
    // The qb:: is needed because this member hides the free function of the same name. With no
    // target, as with no board or origin, the caller's far is the answer.
    const std::optional<GridPoint> target = qb::FindTarget(board->CellsSnapshot(), origin->point, dir);
    if (!target)
        return far;
    return board->NodeAt(*target);
}

std::string PointText(GridPoint point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

}  // namespace qb
