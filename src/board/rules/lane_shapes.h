#pragma once
// Internal to qb_board_rules: every way one lane can move, worked out once at compile time.
//
// On a board without merge marks, what a move does to a lane depends only on its shape:
// - the kind of each of its cells: empty, brick or monster;
// - for each monster that can move (every depth but the edge), whether it equals the nearest
//   occupied cell ahead of it and may merge. That cell, or the place it slid to, is the only
//   one the monster can ever meet: the cells between stay empty, and if that cell merged on
//   ahead, its target is marked and stops the monster anyway.
// That is 2 bits per cell and 1 bit per movable monster: 2^11 shapes. For each shape,
// MakeLaneShapes builds a lane that has it, runs the step-by-step rules on it and records the
// outcome, so the table is the rules, cached.
//
// Outcome bits:
//   bits 4k .. 4k+3 (k = depth 0..3): the cell's value after the move: bits 0-1 the depth whose
//     value it holds, bits 2-3 kEmptied, kKept or kDoubled (a merge; the cell is then marked).
//   bits 16+4d .. 19+4d (d = depth 0..2): the step of the monster at depth d: bit 0 it moves,
//     bit 1 it merges, bits 2-3 the depth it moves to.
//   bits 28 .. 30: bit d is set when the monster at depth d moves (the same bits gathered).

#include <array>
#include <cstdint>

#include "board/rules/move_walk.h"

namespace qb::detail {

static_assert(kRow == 4 && kCol == 4, "lane shapes store depths in 2 bits; other sizes need the walk alone");

inline constexpr int32_t kLaneLength = 4;
inline constexpr int32_t kLaneCount = 4;
inline constexpr int32_t kLaneEdge = kLaneLength - 1;
inline constexpr int32_t kLaneShapeCount = 1 << 11;

enum LaneCellKind : uint32_t { kEmptied = 0, kKept = 1, kDoubled = 2 };

struct LaneOutcome {
    uint32_t bits = 0;

    constexpr int32_t SourceDepth(int32_t depth) const {
        return static_cast<int32_t>((bits >> (4 * depth)) & 3);
    }
    constexpr uint32_t Kind(int32_t depth) const { return (bits >> (4 * depth + 2)) & 3; }
    constexpr bool Moves(int32_t depth) const { return ((bits >> (16 + 4 * depth)) & 1) != 0; }
    constexpr bool Merges(int32_t depth) const { return ((bits >> (17 + 4 * depth)) & 1) != 0; }
    constexpr int32_t ToDepth(int32_t depth) const {
        return static_cast<int32_t>((bits >> (18 + 4 * depth)) & 3);
    }
    constexpr uint32_t MovingDepths() const { return (bits >> 28) & 7; }
};

// The shapes of all lanes at once, given their values by depth and lane. The loops run across
// the lanes innermost so that the compiler can handle the four lanes together.
constexpr void LaneShapesOf(const int32_t (&value)[kLaneLength][kLaneCount], int32_t (&shape)[kLaneCount]) {
    int32_t ahead[kLaneCount];  // per lane, the nearest occupied cell ahead, or kEmpty
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        shape[lane] = 0;
        ahead[lane] = value[kLaneEdge][lane];
    }
    for (int32_t depth = 0; depth < kLaneLength; ++depth) {
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            const int32_t v = value[depth][lane];
            // Bitwise operators, not && and ||: on random boards branches would be mispredicted.
            const int32_t kind =
                static_cast<int32_t>(v != kEmpty) + static_cast<int32_t>((v != kEmpty) & (v != kBrick));
            shape[lane] |= kind << (2 * depth);
        }
    }
    for (int32_t depth = kLaneEdge - 1; depth >= 0; --depth) {
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            const int32_t v = value[depth][lane];
            const bool meets = (v == ahead[lane]) & (v > 0) & (v <= kLargestMergeableValue);
            shape[lane] |= static_cast<int32_t>(meets) << (8 + depth);
            ahead[lane] = v != kEmpty ? v : ahead[lane];
        }
    }
}

// A lane of the given shape: bricks, and monsters with values that are equal exactly where the
// shape says so. Placed in row 0 of a board, so that moving RIGHT moves it toward depth 3.
constexpr Cells BoardWithLaneShape(int32_t shape) {
    Cells board;
    int32_t ahead = kEmpty;
    int32_t unused = 2;  // a value no other cell of the lane holds yet
    for (int32_t depth = kLaneEdge; depth >= 0; --depth) {
        const int32_t kind = (shape >> (2 * depth)) & 3;
        const bool meets = depth < kLaneEdge && ((shape >> (8 + depth)) & 1) != 0;
        int32_t value = kEmpty;
        if (kind == 1) {
            value = kBrick;
        } else if (kind >= 2 && meets && IsMonster(ahead)) {
            value = ahead;
        } else if (kind >= 2) {
            value = unused;
            unused *= 2;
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

    int32_t source[kLaneLength] = {0, 1, 2, 3};
    uint32_t kind[kLaneLength] = {};
    for (int32_t depth = 0; depth < kLaneLength; ++depth) {
        kind[depth] = board.value[depth] == kEmpty ? kEmptied : kKept;
    }
    LaneOutcome outcome;
    for (int32_t i = 0; i < move.stepCount; ++i) {
        const MoveStep& step = move.steps[i];
        const int32_t from = step.from.x;
        const int32_t to = step.to.x;
        if (step.combine) {
            kind[to] = kDoubled;  // the two values are equal: either source will do
        } else {
            source[to] = source[from];
            kind[to] = kKept;
        }
        kind[from] = kEmptied;
        const uint32_t stepBits = 1u | (step.combine ? 2u : 0u) | static_cast<uint32_t>(to) << 2;
        outcome.bits |= stepBits << (16 + 4 * from);
        outcome.bits |= 1u << (28 + from);
    }
    for (int32_t depth = 0; depth < kLaneLength; ++depth) {
        outcome.bits |= (static_cast<uint32_t>(source[depth]) | kind[depth] << 2) << (4 * depth);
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

// For each direction and lane, the set of moving depths (MovingDepths) as bits in visiting
// order, so that the steps of all lanes can be written in that order with one pass.
struct MovingVisitTable {
    std::array<std::array<std::array<uint32_t, 1 << kLaneEdge>, kLaneCount>, kDirectionCount> visits = {};
};

constexpr MovingVisitTable MakeMovingVisits() {
    MovingVisitTable table;
    for (int32_t dir = 0; dir < kDirectionCount; ++dir) {
        const DirectionTable& order = TableOf(static_cast<Direction>(dir));
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            for (uint32_t depths = 0; depths < (1u << kLaneEdge); ++depths) {
                uint32_t visits = 0;
                for (int32_t depth = 0; depth < kLaneEdge; ++depth) {
                    if ((depths >> depth) & 1) {
                        visits |= 1u << order.visitIndex[lane][depth];
                    }
                }
                table.visits[dir][lane][depths] = visits;
            }
        }
    }
    return table;
}

inline constexpr MovingVisitTable kMovingVisits = MakeMovingVisits();

}  // namespace qb::detail
