#include "board/rules/move_rules.h"

namespace qb {
namespace {

constexpr int8_t kNoCell = -1;

// Cells visited by a move in one direction; the cells on the edge it moves toward are left out.
struct VisitOrder {
    std::array<int8_t, kMaxMoveSteps> cells = {};
    int32_t count = 0;
};

// Everything a move looks up per direction, computed once at compile time so that the walk
// is plain index arithmetic.
struct DirectionTables {
    std::array<std::array<int8_t, kCellCount>, kDirectionCount> neighbour = {};
    std::array<VisitOrder, kDirectionCount> visitOrder = {};
    std::array<GridPoint, kCellCount> pointOfCell = {};
};

constexpr void Visit(VisitOrder& order, int32_t x, int32_t y) {
    order.cells[order.count++] = static_cast<int8_t>(CellIndex({x, y}));
}

constexpr DirectionTables MakeDirectionTables() {
    DirectionTables tables;
    for (int32_t index = 0; index < kCellCount; ++index) {
        tables.pointOfCell[index] = PointOfCell(index);
        for (int32_t dir = 0; dir < kDirectionCount; ++dir) {
            const std::optional<GridPoint> next = Neighbour(PointOfCell(index), static_cast<Direction>(dir));
            tables.neighbour[dir][index] = next ? static_cast<int8_t>(CellIndex(*next)) : kNoCell;
        }
    }

    VisitOrder& right = tables.visitOrder[static_cast<int32_t>(Direction::RIGHT)];
    for (int32_t y = 0; y < kCol; ++y) {
        for (int32_t x = kRow - 2; x >= 0; --x) {
            Visit(right, x, y);
        }
    }
    VisitOrder& left = tables.visitOrder[static_cast<int32_t>(Direction::LEFT)];
    for (int32_t y = 0; y < kCol; ++y) {
        for (int32_t x = 1; x < kRow; ++x) {
            Visit(left, x, y);
        }
    }
    VisitOrder& up = tables.visitOrder[static_cast<int32_t>(Direction::UP)];
    for (int32_t y = kCol - 2; y >= 0; --y) {
        for (int32_t x = 0; x < kRow; ++x) {
            Visit(up, x, y);
        }
    }
    VisitOrder& down = tables.visitOrder[static_cast<int32_t>(Direction::DOWN)];
    for (int32_t y = 1; y < kCol; ++y) {
        for (int32_t x = 0; x < kRow; ++x) {
            Visit(down, x, y);
        }
    }
    return tables;
}

constexpr DirectionTables kTables = MakeDirectionTables();

constexpr bool IsMonster(int32_t value) {
    return value != kEmpty && value != kBrick;
}

// Two equal monsters of this value may merge: the merged value must still fit in 32 bits.
constexpr bool IsMergeable(int32_t value) {
    return value > 0 && value <= kLargestMergeableValue;
}

// The walk on cell indices. origin must hold a monster. Returns the target cell or kNoCell.
int32_t FindTargetCell(const Cells& cells, int32_t origin, Direction dir) {
    const std::array<int8_t, kCellCount>& neighbour = kTables.neighbour[static_cast<int32_t>(dir)];
    const int32_t originValue = cells.value[origin];
    int32_t far = kNoCell;  // the farthest empty cell walked so far
    int32_t current = origin;
    for (;;) {
        const int32_t next = neighbour[current];
        if (next == kNoCell) {
            return far;  // edge of the grid
        }
        if (cells.combined[next]) {
            return far;  // that cell already received a merge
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

}  // namespace

MoveResult PlanMove(const Cells& before, Direction dir) {
    MoveResult result;
    result.after = before;
    Cells& cells = result.after;

    const VisitOrder& order = kTables.visitOrder[static_cast<int32_t>(dir)];
    for (int32_t i = 0; i < order.count; ++i) {
        const int32_t from = order.cells[i];
        const int32_t value = cells.value[from];
        if (!IsMonster(value)) {
            continue;
        }
        const int32_t to = FindTargetCell(cells, from, dir);
        if (to == kNoCell) {
            continue;
        }

        MoveStep& step = result.steps[result.stepCount++];
        step.from = kTables.pointOfCell[from];
        step.to = kTables.pointOfCell[to];
        cells.value[from] = kEmpty;
        if (cells.value[to] == kEmpty) {
            cells.value[to] = value;
            step.combine = false;
            step.value = value;
        } else {
            cells.value[to] = value * 2;
            cells.combined[to] = true;
            step.combine = true;
            step.value = value * 2;
            ++result.mergeCount;
        }
    }
    return result;
}

std::optional<GridPoint> FindTarget(const Cells& cells, GridPoint origin, Direction dir) {
    if (!IsOnGrid(origin) || !IsMonster(cells.ValueAt(origin))) {
        return std::nullopt;
    }
    const int32_t target = FindTargetCell(cells, CellIndex(origin), dir);
    if (target == kNoCell) {
        return std::nullopt;
    }
    return kTables.pointOfCell[target];
}

bool IsGameOver(const Cells& cells) {
    for (int32_t index = 0; index < kCellCount; ++index) {
        const int32_t value = cells.value[index];
        if (value == kEmpty) {
            return false;
        }
        if (!IsMergeable(value)) {
            continue;  // a brick, or a monster too large to merge
        }
        // Pairs are symmetric, so looking right and up finds each one once.
        const int32_t right = kTables.neighbour[static_cast<int32_t>(Direction::RIGHT)][index];
        const int32_t up = kTables.neighbour[static_cast<int32_t>(Direction::UP)][index];
        if (right != kNoCell && cells.value[right] == value) {
            return false;
        }
        if (up != kNoCell && cells.value[up] == value) {
            return false;
        }
    }
    return true;
}

}  // namespace qb
