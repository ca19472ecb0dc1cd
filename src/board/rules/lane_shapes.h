#pragma once
// Internal to qb_board_rules: every way one lane can move, worked out once at compile time.
//
// On a board without merge marks, what a move does to a lane depends only on its shape:
// - the kind of each of its cells: empty, brick, a monster too large (or negative) to merge,
//   or a monster that may merge;
// - for each monster that can move (every depth but the edge), whether it equals the nearest
//   occupied cell ahead of it. That cell, or the place it slid to, is the only one the monster
//   can ever meet: the cells between stay empty, and if that cell merged on ahead, its target
//   is marked and stops the monster anyway. The bit is worked out for every cell, whatever its
//   kind, so that it is a plain comparison; only a mergeable monster's bit changes the outcome.
// That is 2 bits per cell and 1 bit per movable cell: 2^11 shapes. For each shape,
// MakeLaneShapes builds a lane that has it, runs the step-by-step rules on it and records the
// outcome, so the table is the rules, cached.
//
// A lane's outcome is its steps in visiting order (the lane's visits go from the edge inward),
// one 4-bit step per visited depth: the k-th nibble (k = 0..2) is the step of the monster at
// depth kLaneEdge - 1 - k: bit 0 it moves, bit 1 it merges, bits 2-3 the depth it moves to.
// The steps say everything: applied in order to the lane before the move, they give the lane
// after it.
//
// StepPlanOf then spreads the outcomes of all lanes into one nibble per visit of the whole
// board, in the board's visiting order, and kStepPlaces turns a visit and a target depth into
// the cells and grid points of the step.

#include <array>
#include <cstdint>

#include "board/rules/move_walk.h"

namespace qb::detail {

static_assert(kRow == 4 && kCol == 4, "lane shapes store depths in 2 bits; other sizes need the walk alone");

inline constexpr int32_t kLaneLength = 4;
inline constexpr int32_t kLaneCount = 4;
inline constexpr int32_t kLaneEdge = kLaneLength - 1;
inline constexpr int32_t kLaneShapeCount = 1 << 11;

enum LaneCellKind : int32_t { kEmptyCell = 0, kBrickCell = 1, kStuckMonster = 2, kMergeableMonster = 3 };

inline constexpr int32_t kStepBits = 4;
inline constexpr uint32_t kStepMoves = 1;
inline constexpr uint32_t kStepMerges = 2;
inline constexpr int32_t kStepToDepthShift = 2;

// The depth of the k-th monster a lane visits.
constexpr int32_t DepthOfLaneVisit(int32_t k) {
    return kLaneEdge - 1 - k;
}

struct LaneOutcome {
    uint32_t steps = 0;  // kLaneEdge nibbles, in visiting order

    constexpr uint32_t Step(int32_t k) const { return (steps >> (kStepBits * k)) & 0xF; }
};

// The shapes of all lanes at once, given their values by depth and lane, one lane after the
// other. Portable; LaneShapesOf below does the same with the four lanes side by side.
constexpr void LaneShapesOneByOne(const int32_t (&value)[kLaneLength][kLaneCount],
                                  int32_t (&shape)[kLaneCount]) {
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        int32_t bits = 0;
        for (int32_t depth = 0; depth < kLaneLength; ++depth) {
            const int32_t v = value[depth][lane];
            // Bitwise operators, not && and ||: on random boards branches would be mispredicted.
            const int32_t occupied = static_cast<int32_t>(v != kEmpty);
            const int32_t monster = occupied & static_cast<int32_t>(v != kBrick);
            const int32_t mergeable =
                static_cast<int32_t>(v > 0) & static_cast<int32_t>(v <= kLargestMergeableValue);
            bits |= (occupied + monster + mergeable) << (2 * depth);  // a LaneCellKind
        }
        int32_t ahead = value[kLaneEdge][lane];  // the nearest occupied cell ahead, or kEmpty
        for (int32_t depth = kLaneEdge - 1; depth >= 0; --depth) {
            const int32_t v = value[depth][lane];
            bits |= static_cast<int32_t>(v == ahead) << (8 + depth);
            ahead = v != kEmpty ? v : ahead;
        }
        shape[lane] = bits;
    }
}

#if defined(__GNUC__)  // GCC and Clang: vector extensions (SSE2 on x86-64, NEON on ARM)

// One cell of each lane. Comparisons give -1 where they hold and 0 elsewhere.
using LaneVector = int32_t __attribute__((vector_size(kLaneCount * sizeof(int32_t))));

inline void LaneShapesOf(const int32_t (&value)[kLaneLength][kLaneCount], int32_t (&shape)[kLaneCount]) {
    LaneVector cells[kLaneLength];
    for (int32_t depth = 0; depth < kLaneLength; ++depth) {
        cells[depth] = LaneVector{value[depth][0], value[depth][1], value[depth][2], value[depth][3]};
    }
    LaneVector bits = {};
    for (int32_t depth = 0; depth < kLaneLength; ++depth) {
        const LaneVector v = cells[depth];
        const LaneVector occupied = v != kEmpty;
        const LaneVector monster = occupied & (v != kBrick);
        const LaneVector mergeable = (v > 0) & (v <= kLargestMergeableValue);
        bits |= -(occupied + monster + mergeable) << (2 * depth);  // a LaneCellKind
    }
    LaneVector ahead = cells[kLaneEdge];
    for (int32_t depth = kLaneEdge - 1; depth >= 0; --depth) {
        const LaneVector v = cells[depth];
        bits |= -(v == ahead) << (8 + depth);
        const LaneVector occupied = v != kEmpty;
        ahead = (v & occupied) | (ahead & ~occupied);
    }
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        shape[lane] = bits[lane];
    }
}

#else

inline void LaneShapesOf(const int32_t (&value)[kLaneLength][kLaneCount], int32_t (&shape)[kLaneCount]) {
    LaneShapesOneByOne(value, shape);
}

#endif

// A lane of the given shape: bricks, and monsters with values that are equal exactly where the
// shape says so. Placed in row 0 of a board, so that moving RIGHT moves it toward depth 3.
// Shapes that no lane has (an equal bit that contradicts the kinds) still get a lane, whose
// outcome is never looked up.
constexpr Cells BoardWithLaneShape(int32_t shape) {
    Cells board;
    int32_t ahead = kEmpty;
    int32_t unused = 2;       // a mergeable value no other cell of the lane holds yet
    int32_t stuck = 1 << 30;  // a value too large to merge, likewise
    for (int32_t depth = kLaneEdge; depth >= 0; --depth) {
        const int32_t kind = (shape >> (2 * depth)) & 3;
        const bool equal = depth < kLaneEdge && ((shape >> (8 + depth)) & 1) != 0;
        int32_t value = kEmpty;
        if (kind == kBrickCell) {
            value = kBrick;
        } else if (kind == kMergeableMonster && equal && IsMergeable(ahead)) {
            value = ahead;
        } else if (kind == kMergeableMonster) {
            value = unused;
            unused *= 2;
        } else if (kind == kStuckMonster) {
            value = stuck;
            stuck += 1;  // equal or not, two of them never merge
        }
        board.value[depth] = value;
        ahead = value != kEmpty ? value : ahead;
    }
    return board;
}

constexpr LaneOutcome OutcomeOfLaneShape(int32_t shape) {
    const Cells board = BoardWithLaneShape(shape);
    MoveResult move;
    PlanMoveByWalking(board, Direction::RIGHT, move);

    LaneOutcome outcome;
    for (int32_t i = 0; i < move.stepCount; ++i) {
        const MoveStep& step = move.steps[i];
        const int32_t k = DepthOfLaneVisit(step.from.x);  // row 0 moved RIGHT: x is the depth
        const uint32_t bits = kStepMoves | (step.combine ? kStepMerges : 0) |
                              static_cast<uint32_t>(step.to.x) << kStepToDepthShift;
        outcome.steps |= bits << (kStepBits * k);
    }
    return outcome;
}

struct LaneShapeTable {
    std::array<LaneOutcome, kLaneShapeCount> outcome = {};
};

constexpr LaneShapeTable MakeLaneShapes() {
    LaneShapeTable table;
    for (int32_t shape = 0; shape < kLaneShapeCount; ++shape) {
        table.outcome[shape] = OutcomeOfLaneShape(shape);
    }
    return table;
}

inline constexpr LaneShapeTable kLaneShapes = MakeLaneShapes();

// How the lane outcomes of a direction are laid out in visiting order: the k-th visit of a lane
// is visit number lane * laneStride + k * rankStride of the board (rows are visited one after the
// other for RIGHT and LEFT, columns side by side for UP and DOWN). Checked below against the
// visiting order itself.
struct StepPlanLayout {
    int32_t laneStride = 0;
    int32_t rankStride = 0;
};

constexpr StepPlanLayout StepPlanLayoutOf(Direction dir) {
    const DirectionTable& order = TableOf(dir);
    return {order.visitIndex[1][DepthOfLaneVisit(0)], order.visitIndex[0][DepthOfLaneVisit(1)]};
}

constexpr bool StepPlanLayoutsMatchTheVisits() {
    for (int32_t dir = 0; dir < kDirectionCount; ++dir) {
        const DirectionTable& order = TableOf(static_cast<Direction>(dir));
        const StepPlanLayout layout = StepPlanLayoutOf(static_cast<Direction>(dir));
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            for (int32_t k = 0; k < kLaneEdge; ++k) {
                if (order.visitIndex[lane][DepthOfLaneVisit(k)] !=
                    lane * layout.laneStride + k * layout.rankStride) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(StepPlanLayoutsMatchTheVisits());

inline constexpr std::array<StepPlanLayout, kDirectionCount> kStepPlanLayouts = {
    StepPlanLayoutOf(Direction::RIGHT), StepPlanLayoutOf(Direction::DOWN), StepPlanLayoutOf(Direction::LEFT),
    StepPlanLayoutOf(Direction::UP)};

static_assert(kMaxMoveSteps * kStepBits <= 64, "a step plan holds one nibble per visit in 64 bits");

// A lane's steps placed in the plan of the board: nibble k at visit lane * laneStride + k * rankStride.
constexpr uint64_t LaneStepsInPlan(uint32_t steps, Direction dir, int32_t lane) {
    const StepPlanLayout layout = kStepPlanLayouts[static_cast<int32_t>(dir)];
    uint64_t placed = 0;
    for (int32_t k = 0; k < kLaneEdge; ++k) {
        const int32_t visit = lane * layout.laneStride + k * layout.rankStride;
        placed |= static_cast<uint64_t>((steps >> (kStepBits * k)) & 0xF) << (kStepBits * visit);
    }
    return placed;
}

// LaneStepsInPlan with three shifts: copy k of the steps is shifted so that its nibble k lands
// on its visit, and the mask keeps those nibbles. For rows the copies coincide; for columns they
// fall on distinct nibbles. Checked below against LaneStepsInPlan.
struct LaneSpread {
    int32_t copyShift = 0;  // copy k goes k * copyShift bits further
    int32_t laneShift = 0;
    uint64_t mask = 0;
};

struct LaneSpreadTable {
    std::array<std::array<LaneSpread, kLaneCount>, kDirectionCount> spread = {};
};

constexpr LaneSpreadTable MakeLaneSpreads() {
    LaneSpreadTable table;
    for (int32_t dir = 0; dir < kDirectionCount; ++dir) {
        const StepPlanLayout layout = kStepPlanLayouts[dir];
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            LaneSpread& spread = table.spread[dir][lane];
            spread.copyShift = kStepBits * (layout.rankStride - 1);
            spread.laneShift = kStepBits * lane * layout.laneStride;
            for (int32_t k = 0; k < kLaneEdge; ++k) {
                spread.mask |= uint64_t{0xF}
                               << (kStepBits * (lane * layout.laneStride + k * layout.rankStride));
            }
        }
    }
    return table;
}

inline constexpr LaneSpreadTable kLaneSpreads = MakeLaneSpreads();

constexpr uint64_t SpreadLaneSteps(uint32_t steps, const LaneSpread& spread) {
    const uint64_t copy = steps;
    const uint64_t copies = copy | copy << spread.copyShift | copy << (2 * spread.copyShift);
    return (copies << spread.laneShift) & spread.mask;
}

// Both placements only shift, mask and combine bits with |, so each bit of the result comes from
// one bit of the steps: checking every single bit checks every steps.
constexpr bool LaneSpreadsMatchThePlan() {
    for (int32_t dir = 0; dir < kDirectionCount; ++dir) {
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            for (int32_t bit = 0; bit < kStepBits * kLaneEdge; ++bit) {
                const uint32_t steps = 1u << bit;
                if (SpreadLaneSteps(steps, kLaneSpreads.spread[dir][lane]) !=
                    LaneStepsInPlan(steps, static_cast<Direction>(dir), lane)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(LaneSpreadsMatchThePlan());

// Every lane's steps as one nibble per visit of the board, visit v at bits 4v .. 4v+3.
constexpr uint64_t StepPlanOf(const LaneOutcome (&outcome)[kLaneCount], Direction dir) {
    const auto& spreads = kLaneSpreads.spread[static_cast<int32_t>(dir)];
    uint64_t plan = 0;
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        plan |= SpreadLaneSteps(outcome[lane].steps, spreads[lane]);
    }
    return plan;
}

// The bits of a step plan that say a visit moves.
constexpr uint64_t StepPlanMovesMask() {
    uint64_t mask = 0;
    for (int32_t visit = 0; visit < kMaxMoveSteps; ++visit) {
        mask |= static_cast<uint64_t>(kStepMoves) << (kStepBits * visit);
    }
    return mask;
}
inline constexpr uint64_t kStepPlanMoves = StepPlanMovesMask();

// Where a step goes, by direction, visit and the depth it moves to.
struct StepPlace {
    GridPoint from;
    GridPoint to;
    int8_t fromCell = 0;
    int8_t toCell = 0;
};

struct StepPlaceTable {
    std::array<std::array<std::array<StepPlace, kLaneLength>, kMaxMoveSteps>, kDirectionCount> place = {};
};

constexpr StepPlaceTable MakeStepPlaces() {
    StepPlaceTable table;
    for (int32_t dir = 0; dir < kDirectionCount; ++dir) {
        const DirectionTable& order = TableOf(static_cast<Direction>(dir));
        for (int32_t v = 0; v < order.visitCount; ++v) {
            const Visit visit = order.visits[v];
            for (int32_t toDepth = 0; toDepth < kLaneLength; ++toDepth) {
                const int8_t to = order.laneCells[visit.lane][toDepth];
                table.place[dir][v][toDepth] = {PointOfCell(visit.cell), PointOfCell(to), visit.cell, to};
            }
        }
    }
    return table;
}

inline constexpr StepPlaceTable kStepPlaces = MakeStepPlaces();

}  // namespace qb::detail
