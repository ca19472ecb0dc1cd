/*
 * Finds a move's landing cell by running the pure rule on a fresh snapshot of the grid, then
 * turning the resulting point back into a cell.
 */
#include "board/play/node.h"

#include "board/play/play_grid.h"
#include "board/rules/move_rules.h"

namespace qb {

Node* Node::FindTarget(Node* origin, Direction dir, Node* far) const {
    if (grid == nullptr || origin == nullptr)
        return far;
    const std::optional<GridPoint> target = qb::FindTarget(grid->CellsSnapshot(), origin->point, dir);
    if (!target)
        return far;
    return grid->NodeAt(*target);
}

std::string PointText(GridPoint point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

}  // namespace qb
