#pragma once
// The rules a level definition must follow beyond its JSON shape, in two sets.
//
//   std::vector<std::string> faults = FindStrictFaults(definition, "data/levels/level7.json");
//
// Each fault is one line "SOURCE: WHY", and one fault always reads the same in both sets.
//
// Play rules: what the game refuses as a level loads, because the board would crash or the level
// could never end (FindPlayFaults):
//   - initialMonsters is not empty and holds only monster values (2, 4, ... 65536);
//   - each goal slot is unused (count 0) or in use (count above 0 with a monster value as type);
//     counts are never negative; a slot in use never follows an unused one, because the goal
//     indicators are laid out for the slots in use, in slot order;
//   - timeCap is a finite number of seconds above 0 (the stars are fractions of it).
// Strict rules: the play rules and those of a level fit to ship (FindStrictFaults):
//   - the file is named levelN.json (the game loads the resource "levels/levelN") and `level`
//     is that N;
//   - at least one slot is in use (otherwise the level completes before the first move);
//   - a goal is something a merge can make: at least twice the smallest spawn value;
//   - no two slots in use share a type: a merge only ever counts for the first slot of its
//     value, so the later slot could never be met;
//   - cell codes are 0 (empty) or 1 (brick); enough cells stay free for the start (two spawns,
//     and two more monsters on level 4) and no free cell is walled in by bricks and edges (a
//     monster spawned there could never move, and while it is empty the board can lock up with
//     moves that change nothing).
//
// Pure.

#include <string>
#include <string_view>
#include <vector>

#include "board/level_format/level_definition.h"

namespace qb {

// The level whose start places two extra 64s (the trash tutorial's board).
inline constexpr int32_t kLevelWithStartingSixtyFours = 4;
inline constexpr int32_t kStartingSixtyFour = 64;

std::vector<std::string> FindPlayFaults(const LevelDefinition& definition, std::string_view source);

// `fileName` is the definition's file; its name must be levelN.json.
std::vector<std::string> FindStrictFaults(const LevelDefinition& definition, std::string_view fileName);

}  // namespace qb
