#pragma once
// The rules a well-formed level definition must follow beyond its JSON shape.
//
//   std::vector<std::string> faults = FindLevelFaults(definition, "data/levels/level7.json");
//
// Each fault is one line "FILE: WHY". The rules:
//   - the file is named levelN.json (the game loads the resource "levels/levelN") and `level`
//     is that N;
//   - initialMonsters is not empty and holds only monster values (2, 4, ... 65536);
//   - each goal slot is unused (count 0) or in use (count above 0 with a monster value as
//     type); counts are never negative; a slot in use never follows an unused one, because
//     the goal indicators are laid out for the slots in use, in slot order;
//   - at least one slot is in use (otherwise the level completes before the first move);
//   - a goal is something a merge can make: at least twice the smallest spawn value;
//   - no two slots in use share a type: a merge only ever counts for the first slot of its
//     value, so the later slot could never be met;
//   - timeCap is a finite number of seconds above 0;
//   - cell codes are 0 (empty) or 1 (brick); enough cells stay free for the start (two spawns,
//     and two more monsters on level 4) and no free cell is walled in by bricks and edges (a
//     monster spawned there could never move, and while it is empty the board can lock up
//     with moves that change nothing).
//
// Pure; the definition is one that ReadLevelFile accepted.

#include <string>
#include <string_view>
#include <vector>

#include "level_definition.h"

namespace qb {

// The level whose start places two extra 64s (the trash tutorial's board).
inline constexpr int32_t kLevelWithStartingSixtyFours = 4;

std::vector<std::string> FindLevelFaults(const LevelDefinition& definition, std::string_view fileName);

// N of a file named levelN.json (any folder), or -1 for any other name.
int32_t LevelNumberOfFileName(std::string_view path);

}  // namespace qb
