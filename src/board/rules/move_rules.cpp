#include "board/rules/move_rules.h"

#include <bit>
#include <cstring>

#include "board/rules/lane_shapes.h"
#include "board/rules/move_walk.h"

namespace qb {
namespace {

using detail::kLaneCount;
using detail::kLaneLength;

bool HasMarks(const Cells& cells) {
    // The sixteen marks read as two 8-byte words: one test instead of sixteen.
    static_assert(sizeof(cells.combined) == 2 * sizeof(uint64_t));
    uint64_t words[2];
    std::memcpy(words, cells.combined.data(), sizeof(words));
    return (words[0] | words[1]) != 0;
}

// PlanMove for a board without merge marks, which is every move but the one after a panel
// interrupted a move. Each lane's steps are looked up by its shape (lane_shapes.h), so there is
// no walk and one branch per step; the steps are written in visiting order and applied to a copy
// of the cells.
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
    const uint64_t plan = detail::StepPlanOf(outcome, dir);

    // The cells after the move are the cells before it with the steps applied in order. Read
    // from a copy: `out` may be the same object as `before`.
    const std::array<int32_t, kCellCount> values = before.value;
    out.after.value = values;
    out.after.combined = {};

    const auto& places = detail::kStepPlaces.place[static_cast<int32_t>(dir)];
    // Counted in locals: out may alias anything, so its fields would be reloaded on every step.
    int32_t stepCount = 0;
    int32_t mergeCount = 0;
    for (uint64_t moves = plan & detail::kStepPlanMoves; moves != 0; moves &= moves - 1) {
        const int32_t at = std::countr_zero(moves);
        const uint32_t bits = static_cast<uint32_t>(plan >> at);
        const int32_t combine = (bits & detail::kStepMerges) != 0 ? 1 : 0;
        const detail::StepPlace& place =
            places[at / detail::kStepBits][(bits >> detail::kStepToDepthShift) & 3];
        // A merge doubles the value: a shift rather than a branch, which random boards would
        // mispredict.
        const int32_t arrived = values[place.fromCell] << combine;
        out.steps[stepCount] = {place.from, place.to, combine != 0, arrived};
        out.after.value[place.fromCell] = kEmpty;
        out.after.value[place.toCell] = arrived;
        // Marked cells stop every later walk, so a slide never lands on one and clears its mark.
        out.after.combined[place.toCell] = combine != 0;
        ++stepCount;
        mergeCount += combine;
    }
    out.stepCount = stepCount;
    out.mergeCount = mergeCount;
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
    return detail::kRuleTables.pointOfCell[target];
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
