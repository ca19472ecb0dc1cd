#pragma once
// Internal to qb_board_rules: the rules of a move written out step by step, the way the board
// describes them, and the per-direction tables they walk on.
//
// PlanMoveByWalking is the reference form of PlanMove: it visits the cells in the board's order
// and walks each monster cell by cell (FindTargetCell). PlanMove uses it directly when the board
// carries merge marks, and lane_shapes.h runs it at compile time to build the table PlanMove
// uses otherwise. Everything here is constexpr for that reason.

#include <array>
#include <cstdint>

#include "board/rules/grid.h"
#include "board/rules/move_rules.h"

namespace qb::detail {

inline constexpr int8_t kNoCell = -1;

// A move treats the grid as lanes: the rows for RIGHT and LEFT, the columns for UP and DOWN.
// Within a lane, depth 0 is the cell farthest from the edge the monsters move toward and the
// largest depth the cell on that edge. Monsters never leave their lane.
inline constexpr int32_t kMaxLaneCount = kRow > kCol ? kRow : kCol;
inline constexpr int32_t kMaxLaneLength = kMaxLaneCount;

struct Visit {
    int8_t cell = 0;
    int8_t lane = 0;
    int8_t depth = 0;
};

struct DirectionTable {
    int32_t laneCount = 0;
    int32_t laneLength = 0;
    std::array<std::array<int8_t, kMaxLaneLength>, kMaxLaneCount> laneCells = {};  // [lane][depth]
    std::array<int8_t, kCellCount> neighbour = {};                                 // kNoCell at the edge
    std::array<Visit, kMaxMoveSteps> visits = {};                                  // in visiting order
    int32_t visitCount = 0;
    std::array<std::array<int8_t, kMaxLaneLength>, kMaxLaneCount> visitIndex = {};  // [lane][depth]
};

struct RuleTables {
    std::array<DirectionTable, kDirectionCount> direction = {};
    std::array<GridPoint, kCellCount> pointOfCell = {};
};

constexpr void LaneAndDepth(GridPoint p, Direction dir, int32_t& lane, int32_t& depth) {
    switch (dir) {
        case Direction::RIGHT:
            lane = p.y;
            depth = p.x;
            return;
        case Direction::LEFT:
            lane = p.y;
            depth = kRow - 1 - p.x;
            return;
        case Direction::UP:
            lane = p.x;
            depth = p.y;
            return;
        case Direction::DOWN:
            lane = p.x;
            depth = kCol - 1 - p.y;
            return;
    }
}

constexpr void AddVisit(DirectionTable& table, Direction dir, int32_t x, int32_t y) {
    int32_t lane = 0;
    int32_t depth = 0;
    LaneAndDepth({x, y}, dir, lane, depth);
    table.visitIndex[lane][depth] = static_cast<int8_t>(table.visitCount);
    table.visits[table.visitCount++] = {static_cast<int8_t>(CellIndex({x, y})), static_cast<int8_t>(lane),
                                        static_cast<int8_t>(depth)};
}

constexpr RuleTables MakeRuleTables() {
    RuleTables tables;
    for (int32_t index = 0; index < kCellCount; ++index) {
        tables.pointOfCell[index] = PointOfCell(index);
    }
    for (int32_t d = 0; d < kDirectionCount; ++d) {
        const Direction dir = static_cast<Direction>(d);
        DirectionTable& table = tables.direction[d];
        const bool alongRows = dir == Direction::RIGHT || dir == Direction::LEFT;
        table.laneCount = alongRows ? kCol : kRow;
        table.laneLength = alongRows ? kRow : kCol;
        for (int32_t index = 0; index < kCellCount; ++index) {
            int32_t lane = 0;
            int32_t depth = 0;
            LaneAndDepth(PointOfCell(index), dir, lane, depth);
            table.laneCells[lane][depth] = static_cast<int8_t>(index);
            const std::optional<GridPoint> next = Neighbour(PointOfCell(index), dir);
            table.neighbour[index] = next ? static_cast<int8_t>(CellIndex(*next)) : kNoCell;
        }
    }

    // The visiting order: cells nearest the edge the monsters move toward come first, so every
    // monster slides in behind the ones already placed. It decides which pair of three equal
    // monsters merges, and the order of the steps.
    DirectionTable& right = tables.direction[static_cast<int32_t>(Direction::RIGHT)];
    for (int32_t y = 0; y < kCol; ++y) {
        for (int32_t x = kRow - 2; x >= 0; --x) {
            AddVisit(right, Direction::RIGHT, x, y);
        }
    }
    DirectionTable& left = tables.direction[static_cast<int32_t>(Direction::LEFT)];
    for (int32_t y = 0; y < kCol; ++y) {
        for (int32_t x = 1; x < kRow; ++x) {
            AddVisit(left, Direction::LEFT, x, y);
        }
    }
    DirectionTable& up = tables.direction[static_cast<int32_t>(Direction::UP)];
    for (int32_t y = kCol - 2; y >= 0; --y) {
        for (int32_t x = 0; x < kRow; ++x) {
            AddVisit(up, Direction::UP, x, y);
        }
    }
    DirectionTable& down = tables.direction[static_cast<int32_t>(Direction::DOWN)];
    for (int32_t y = 1; y < kCol; ++y) {
        for (int32_t x = 0; x < kRow; ++x) {
            AddVisit(down, Direction::DOWN, x, y);
        }
    }
    return tables;
}

inline constexpr RuleTables kRuleTables = MakeRuleTables();

constexpr const DirectionTable& TableOf(Direction dir) {
    return kRuleTables.direction[static_cast<int32_t>(dir)];
}

constexpr bool IsMonster(int32_t value) {
    return value != kEmpty && value != kBrick;
}

// Two equal monsters of this value may merge: the merged value must still fit in 32 bits.
constexpr bool IsMergeable(int32_t value) {
    return value > 0 && value <= kLargestMergeableValue;
}

// The walk of the monster in origin, one cell at a time. Returns the cell it slides to or
// merges into, or kNoCell when it cannot move. origin must hold a monster.
constexpr int32_t FindTargetCell(const Cells& cells, int32_t origin, Direction dir) {
    const std::array<int8_t, kCellCount>& neighbour = TableOf(dir).neighbour;
    const int32_t originValue = cells.value[origin];
    int32_t far = kNoCell;  // the farthest empty cell walked so far
    int32_t current = origin;
    for (;;) {
        const int32_t next = neighbour[current];
        if (next == kNoCell) {
            return far;  // edge of the grid
        }
        if (cells.combined[next]) {
            return far;  // that cell already received a merge (it may be empty by now)
        }
        const int32_t nextValue = cells.value[next];
        if (nextValue == kEmpty) {
            far = next;
            current = next;
            continue;
        }
        if (nextValue == originValue && IsMergeable(originValue)) {
            return next;
        }
        return far;  // a brick or a different monster
    }
}

constexpr void PlanMoveByWalking(const Cells& before, Direction dir, MoveResult& out) {
    const DirectionTable& table = TableOf(dir);
    out.after = before;
    out.stepCount = 0;
    out.mergeCount = 0;
    Cells& cells = out.after;
    for (int32_t i = 0; i < table.visitCount; ++i) {
        const int32_t from = table.visits[i].cell;
        const int32_t value = cells.value[from];
        if (!IsMonster(value)) {
            continue;
        }
        const int32_t to = FindTargetCell(cells, from, dir);
        if (to == kNoCell) {
            continue;
        }
        MoveStep& step = out.steps[out.stepCount++];
        step.from = kRuleTables.pointOfCell[from];
        step.to = kRuleTables.pointOfCell[to];
        step.combine = cells.value[to] != kEmpty;  // the walk only ends on an empty or an equal cell
        step.value = step.combine ? value * 2 : value;
        cells.value[from] = kEmpty;
        cells.value[to] = step.value;
        if (step.combine) {
            cells.combined[to] = true;
            ++out.mergeCount;
        }
    }
}

}  // namespace qb::detail
