#pragma once
// How a merge counts toward a level's goals.
//
// A level has five goal slots; slot k asks for monsterCount[k] more monsters of the value
// monsterTypes[k] (type 0 for a slot with no goal). A merge that made a monster of value v
// counts for the first slot, in the order 0 to 4, whose type is v, and only if that slot's
// count is at least 1: its count drops by one at once, and the board sends the merged monster
// flying to that slot's indicator. If the first slot of that type is already at 0 the merge
// counts for nothing, even when a later slot names the same type; the monster stays.
//
// Call CountGoalMerge once per merge step of a move, in step order (move_rules.h): the order
// matters when two merges of one move make the same goal value.
//
// Pure, allocation-free.

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

inline constexpr int32_t kGoalSlotCount = 5;

struct LevelGoals {
    std::array<int32_t, kGoalSlotCount> monsterTypes = {};
    std::array<int32_t, kGoalSlotCount> monsterCount = {};

    // Every count is at or below 0: the level is complete.
    bool AllMet() const;
};

// Counts one merge that made mergedValue. Returns the slot it counted for, with that slot's
// count already lowered, or none when it counts for no goal (goals unchanged).
std::optional<int32_t> CountGoalMerge(LevelGoals& goals, int32_t mergedValue);

}  // namespace qb
