/*
 * Tells when a level's goals are met and books each merge against them.
 */
#include "board/rules/goal_rules.h"

namespace qb {

bool LevelGoals::AllMet() const {
    for (const int32_t count : monsterCount) {
        if (count > 0) {
            return false;
        }
    }
    return true;
}

std::optional<int32_t> CountGoalMerge(LevelGoals& goals, int32_t mergedValue) {
    for (int32_t slot = 0; slot < kGoalSlotCount; ++slot) {
        if (goals.monsterTypes[slot] != mergedValue) {
            continue;
        }
        // Only the first slot of this type is looked at.
        if (goals.monsterCount[slot] < 1) {
            // Stops instead of trying later slots: types 8, 8 with counts 0, 2 stay unchanged by a
            // merged 8.
            return std::nullopt;
        }
        --goals.monsterCount[slot];
        return slot;
    }
    return std::nullopt;
}

}  // namespace qb
