#pragma once
// Small measures of a board and its goals that the players and the simulation share.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/rules/goal_rules.h"
#include "board/rules/move_rules.h"

namespace qb {

// The cell indices of the empty cells, in cell order.
struct EmptyCells {
    std::array<int32_t, kCellCount> index;
    int32_t count = 0;

    explicit EmptyCells(const Cells& cells) {
        for (int32_t i = 0; i < kCellCount; ++i) {
            if (cells.value[static_cast<size_t>(i)] == kEmpty) {
                index[static_cast<size_t>(count++)] = i;
            }
        }
    }
};

// log2 of a monster value (2 -> 1, 4 -> 2, ...).
inline int32_t Log2(int32_t value) {
    return std::bit_width(static_cast<uint32_t>(value)) - 1;
}

// The largest value among the goals still open, 0 when every goal is met.
inline int32_t LargestOpenGoal(const LevelGoals& goals) {
    int32_t largest = 0;
    for (int32_t slot = 0; slot < kGoalSlotCount; ++slot) {
        if (goals.monsterCount[static_cast<size_t>(slot)] > 0) {
            largest = std::max(largest, goals.monsterTypes[static_cast<size_t>(slot)]);
        }
    }
    return largest;
}

// Counts the goal merges of a planned move, in step order, and takes their monsters off
// `move.after` as the board flies them to the goal indicators. Returns how many counted.
inline int32_t TakeGoalMerges(MoveResult& move, LevelGoals& goals) {
    int32_t goalMerges = 0;
    for (const MoveStep& step : move.Steps()) {
        if (step.combine && CountGoalMerge(goals, step.value).has_value()) {
            move.after.SetValue(step.to, kEmpty);
            ++goalMerges;
        }
    }
    return goalMerges;
}

}  // namespace qb
