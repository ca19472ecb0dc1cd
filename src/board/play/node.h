#pragma once
// Node: one cell of the classic board.
//
// A cell knows its point, its neighbours (`linkedNode`, indexed by Direction; none at the
// edge), the background object that marks it on screen and the local `position` the tiles
// are placed and moved to (read once, after the board laid the backgrounds out). Its
// `value` is none for an empty cell, 0 for a brick and 2 ... 65536 (and beyond) for a
// monster; `realNodeObj` is the tile that stands in it. `combined` is set while a move is
// under way on a cell that received a merge; such a cell stops other monsters.
//
// The grid (PlayGrid) owns its cells; everything else refers to them by pointer for as long
// as the grid lives.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/rules/grid.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Object;
class NodeObject;
class PlayGrid;

class Node {
public:
    using Direction = qb::Direction;

    explicit Node(const std::array<std::optional<GridPoint>, kDirectionCount>& foundedLinkedNode)
        : linkedNode(foundedLinkedNode) {}

    Ref<Object> nodeRectObj;
    Ref<NodeObject> realNodeObj;
    std::optional<int32_t> value;
    GridPoint point;
    Vec2 position;
    bool combined = false;
    std::array<std::optional<GridPoint>, kDirectionCount> linkedNode;
    const PlayGrid* grid = nullptr;  // the grid the cell belongs to

    // Where the monster of `origin` ends up when it moves in `dir`: the empty cell it slides
    // to, the cell of an equal monster it merges into, or null. The board calls it on the
    // moving cell with that cell as origin and no farthest cell yet; the walk itself is the
    // pure rule of move_rules.h, run on the cells of the cell's grid.
    Node* FindTarget(Node* origin, Direction dir, Node* far = nullptr) const;
};

// "(x, y)"
std::string PointText(GridPoint point);

}  // namespace qb
