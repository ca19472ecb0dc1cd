#pragma once
// A proposed level: the shape drawn from its map's recipe, then sized by a hardness.
//
//   LevelShape shape = DrawShape(recipe, 75, random);        // spawns, bricks, goal ladder
//   LevelDefinition level = BuildLevel(shape, recipe, hardness);
//
// The shape fixes what the level is made of: a spawn mix and a brick pattern from the recipe
// (the map's new ones about half the time; the pattern turned or mirrored at random), how
// many goal slots and how far apart their values are. The hardness then sizes the goals: the
// total value the goals ask for is the map's ordinary moves times the mean spawn, scaled by
// the level's role (breathers ask for less) and by 1.2 to the power of the hardness. The
// biggest goal takes about half of that value (never above the recipe's biggest goal) and the
// smaller slots share the rest. The time cap is left at 0; it is set once the level is played
// (TimeCapFor).

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/level_format/level_definition.h"
#include "fast_random.h"
#include "level_recipes.h"
#include "level_simulation.h"

namespace qb {

struct LevelShape {
    int32_t level = 0;
    LevelRole role = LevelRole::Ordinary;
    std::vector<int32_t> spawns;
    std::string_view pattern;
    std::vector<std::array<int32_t, 2>> bricks;
    int32_t slots = 1;
    std::array<int32_t, 5> stepDown = {};  // how many doublings below the previous slot's value
    std::array<double, 5> shares = {};     // each smaller slot's share of the value left
};

// Only patterns of `fewestBricks` to `mostBricks` bricks are drawn (the nearest ones when the
// recipe has none in that range).
LevelShape DrawShape(const MapRecipe& recipe, int32_t level, FastRandom& random, int32_t fewestBricks = 0,
                     int32_t mostBricks = kLevelColumns * kLevelCellsPerColumn);

// The most moves the strong player's median win may take on a level of this role: a long
// level is not made hard by length alone.
int32_t MostMovesFor(const MapRecipe& recipe, LevelRole role);

LevelDefinition BuildLevel(const LevelShape& shape, const MapRecipe& recipe, int32_t hardness);

// The time cap (whole multiple of 5 s) whose three-star window a good player at the assumed
// pace (level_report.h) meets on the share of the strong player's wins that the level's role
// asks for: most on a breather, fewest on a boss.
float TimeCapFor(const LevelDefinition& definition, LevelRole role, const LevelStats& strong);

}  // namespace qb
