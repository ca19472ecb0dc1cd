#pragma once
// What each map's levels are made of, and the difficulty curve the generator aims at.
//
// A recipe lists the spawn mixes and brick patterns its levels draw from, the most goal slots
// and the biggest goal value a level may ask for, and how long an ordinary level should take.
// Each map brings one new spawn mix and one new brick pattern (listed first; the generator
// draws them more often than the older ones) and keeps those of earlier maps in its pools.
//
// The curve is the strong player's win rate (level_simulation.h), level by level:
//   - each map starts a little harder than the one before and hardens slowly across its 60;
//   - in every block of ten: a breather after the boss (x1), a breather in the middle (x5)
//     and one before the hardest step (x8), the hardest step at x9 and a boss at x0;
//   - the map's last level is its big boss, the hardest level of the map.
// Breathers are also shorter: their goals hold less value. The recipe's `hardness` bounds keep
// a boss long (it may not be made short to be hard) and a breather short.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qb {

struct BrickPattern {
    std::string_view name;
    std::vector<std::array<int32_t, 2>> cells;  // (x, y) before the pattern is turned
};

struct MapRecipe {
    std::string_view map;
    int32_t firstLevel;
    int32_t lastLevel;
    std::string_view introduces;                   // for the docs
    std::vector<std::vector<int32_t>> spawnMixes;  // the new one first
    std::vector<BrickPattern> patterns;            // the new one first
    int32_t maxGoalSlots;
    int32_t biggestGoal;
    int32_t ordinaryMoves;  // the moves an ordinary level's goals are sized for
    double baseWinRate;     // the strong player's win rate at the map's first ordinary level
    // The most the greedy bot may win of a level that is not a breather, so that its mean falls
    // from map to map even where a map's spawn mixes happen to suit it.
    double botCeiling = 1.0;
};

enum class LevelRole { Breather, Ordinary, HardStep, Boss, MapBoss };

// How a role sizes its levels.
struct RoleTraits {
    double valueFactor;       // the goals' value against an ordinary level's
    double mostMovesFactor;   // the longest median win allowed, in ordinary moves
    double threeStarShare;    // the share of wins a good pace finishes with three stars
    int32_t lowestHardness;   // bosses and hard steps may only be made harder by asking for more,
    int32_t highestHardness;  // and breathers stay short
};

const RoleTraits& TraitsOf(LevelRole role);

const std::vector<MapRecipe>& MapRecipes();
// The recipe of the map that holds `level`; nullptr above the last map.
const MapRecipe* RecipeOfLevel(int32_t level);

LevelRole RoleOfLevel(int32_t level);
std::string_view RoleName(LevelRole role);
// The strong player's win rate the generator aims at for `level`.
double TargetWinRate(int32_t level);

}  // namespace qb
