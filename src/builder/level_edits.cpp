/*
 * Applies single-step edits to a level record and turns the record into a numbered level. Nothing
 * is kept between calls: the editing functions change the caller's record in place, and a goal
 * slot or cell out of range leaves it as it was. ExportedLevel works on a copy, so its cleanup
 * never reaches the record being edited.
 */
#include "builder/level_edits.h"

#include <algorithm>

#include "builder/value_cycle.h"

namespace qb {

namespace {

bool IsSlot(int32_t slot) {
    return slot >= 0 && slot < kLevelGoalSlots;
}

}  // namespace

void CycleGoalType(BuilderLevelRecord& record, int32_t slot) {
    if (!IsSlot(slot))
        return;
    int32_t& type = record.definition.monsterTypes[static_cast<size_t>(slot)];
    // A type off the cycle has no next value and falls back to 0: 4 becomes 8, 65536 becomes 0,
    // and so does 3.
    type = NextCycleValue(type).value_or(0);
}

void AddGoalCount(BuilderLevelRecord& record, int32_t slot) {
    if (!IsSlot(slot))
        return;
    int32_t& count = record.definition.monsterCount[static_cast<size_t>(slot)];
    // 19 becomes 20 and 20 becomes 0; a negative count also restarts at 0.
    count = count >= kMaxGoalCount || count < 0 ? 0 : count + 1;
}

void ToggleSpawnValue(BuilderLevelRecord& record, int32_t value) {
    std::vector<int32_t>& spawns = record.definition.initialMonsters;
    if (const auto found = std::find(spawns.begin(), spawns.end(), value); found != spawns.end()) {
        spawns.erase(found);
    } else {
        spawns.push_back(value);
        std::sort(spawns.begin(), spawns.end());
    }
    // Cleared on both branches, so a list toggled down to empty is still not marked null.
    record.initialMonstersNull = false;
}

void AddTimeCap(BuilderLevelRecord& record, float seconds) {
    record.definition.timeCap = std::max(0.0f, record.definition.timeCap + seconds);
}

void SetBrick(BuilderLevelRecord& record, int32_t x, int32_t y, bool brick) {
    if (x < 0 || x >= kLevelColumns || y < 0 || y >= kLevelCellsPerColumn)
        return;
    record.definition.columns[static_cast<size_t>(x)][static_cast<size_t>(y)] =
        brick ? LevelDefinition::kBrickCode : 0;
}

LevelDefinition ExportedLevel(const BuilderLevelRecord& record, int32_t level) {
    LevelDefinition definition = record.definition;
    definition.level = level;
    // A slot the editor shows without a type asks for nothing (the record the builder creates
    // has a count in its last slot and no type).
    for (size_t slot = 0; slot < kLevelGoalSlots; ++slot) {
        if (definition.monsterTypes[slot] == 0)
            definition.monsterCount[slot] = 0;
    }
    return definition;
}

}  // namespace qb
