#pragma once
// The editor's changes to a level record, and the level a record makes. Pure.
//
// A record's goal slots, spawn values, time cap and bricks are what the editor's panels set;
// ExportedLevel turns the record into the definition of level N as the game reads it
// (levelN.json), which the shared rules then check before anything is written.

#include <cstdint>

#include "board/level_format/level_definition.h"
#include "builder/builder_files.h"

namespace qb {

// Goal slot `slot` (0 to 4): its type moves along the value cycle (none, 2, 4, ... 65536,
// none); its count goes up by one, wrapping from 20 back to 0.
void CycleGoalType(BuilderLevelRecord& record, int32_t slot);
void AddGoalCount(BuilderLevelRecord& record, int32_t slot);
// `value` joins the spawn values or leaves them; the list stays in increasing order.
void ToggleSpawnValue(BuilderLevelRecord& record, int32_t value);
// The time cap moves by `seconds`, never below 0.
void AddTimeCap(BuilderLevelRecord& record, float seconds);
void SetBrick(BuilderLevelRecord& record, int32_t x, int32_t y, bool brick);

inline constexpr int32_t kMaxGoalCount = 20;

// The record as level N: its number N, a slot without a type unused, everything else as the
// record has it.
LevelDefinition ExportedLevel(const BuilderLevelRecord& record, int32_t level);

}  // namespace qb
