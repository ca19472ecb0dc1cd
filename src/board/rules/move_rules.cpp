#include "board/rules/move_rules.h"

#include <bit>

#include "board/rules/lane_shapes.h"
#include "board/rules/move_walk.h"

namespace qb {
namespace {

using detail::kLaneCount;
using detail::kLaneLength;
using detail::kRuleTables;

bool HasMarks(const Cells& cells) {
    bool any = false;
    for (const bool combined : cells.combined) {
        any |= combined;
    }
    return any;
}

// PlanMove for a board without merge marks, which is every move but the one after a panel
// interrupted a move. Each lane is looked up by its shape (lane_shapes.h), so there is no walk
// and almost no branching; the steps are then written in visiting order.
void PlanMoveByLaneShapes(const Cells& before, Direction dir, MoveResult& out) {
    const detail::DirectionTable& table = detail::TableOf(dir);

    int32_t value[kLaneLength][kLaneCount];  // [depth][lane]
    for (int32_t depth = 0; depth < kLaneLength; ++depth) {
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            value[depth][lane] = before.value[table.laneCells[lane][depth]];
        }
    }
    int32_t shape[kLaneCount];
    detail::LaneShapesOf(value, shape);
    detail::LaneOutcome outcome[kLaneCount];
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        outcome[lane] = detail::kLaneShapes.outcome[shape[lane]];
    }

    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        for (int32_t depth = 0; depth < kLaneLength; ++depth) {
            const uint32_t kind = outcome[lane].Kind(depth);
            const int32_t source = value[outcome[lane].SourceDepth(depth)][lane];
            const int32_t cell = table.laneCells[lane][depth];
            // kKept shifts by 0 and kDoubled by 1: doubling a merged value without a branch.
            out.after.value[cell] = kind == detail::kEmptied ? kEmpty : source << (kind >> 1);
            out.after.combined[cell] = kind == detail::kDoubled;
        }
    }

    // One bit per visit, in visiting order, for the monsters that move.
    const auto& movingVisits = detail::kMovingVisits.visits[static_cast<int32_t>(dir)];
    uint32_t moving = 0;
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        moving |= movingVisits[lane][outcome[lane].MovingDepths()];
    }
    out.stepCount = 0;
    out.mergeCount = 0;
    for (; moving != 0; moving &= moving - 1) {
        const detail::Visit visit = table.visits[std::countr_zero(moving)];
        const detail::LaneOutcome lane = outcome[visit.lane];
        const bool combine = lane.Merges(visit.depth);
        const int32_t moved = value[visit.depth][visit.lane];
        MoveStep& step = out.steps[out.stepCount++];
        step.from = kRuleTables.pointOfCell[visit.cell];
        step.to = kRuleTables.pointOfCell[table.laneCells[visit.lane][lane.ToDepth(visit.depth)]];
        step.combine = combine;
        step.value = combine ? moved * 2 : moved;
        out.mergeCount += combine ? 1 : 0;
    }
}

}  // namespace

void PlanMove(const Cells& before, Direction dir, MoveResult& out) {
    if (HasMarks(before)) {
        detail::PlanMoveByWalking(before, dir, out);
        return;
    }
    PlanMoveByLaneShapes(before, dir, out);
}

MoveResult PlanMove(const Cells& before, Direction dir) {
    MoveResult result;
    PlanMove(before, dir, result);
    return result;
}

std::optional<GridPoint> FindTarget(const Cells& cells, GridPoint origin, Direction dir) {
    if (!IsOnGrid(origin) || !detail::IsMonster(cells.ValueAt(origin))) {
        return std::nullopt;
    }
    const int32_t target = detail::FindTargetCell(cells, CellIndex(origin), dir);
    if (target == detail::kNoCell) {
        return std::nullopt;
    }
    return kRuleTables.pointOfCell[target];
}

bool IsGameOver(const Cells& cells) {
    const std::array<int8_t, kCellCount>& right = detail::TableOf(Direction::RIGHT).neighbour;
    const std::array<int8_t, kCellCount>& up = detail::TableOf(Direction::UP).neighbour;
    for (int32_t index = 0; index < kCellCount; ++index) {
        const int32_t value = cells.value[index];
        if (value == kEmpty) {
            return false;
        }
        if (!detail::IsMergeable(value)) {
            continue;  // a brick, or a monster too large to merge
        }
        // Pairs are symmetric, so looking right and up finds each one once.
        if (right[index] != detail::kNoCell && cells.value[right[index]] == value) {
            return false;
        }
        if (up[index] != detail::kNoCell && cells.value[up[index]] == value) {
            return false;
        }
    }
    return true;
}

}  // namespace qb
