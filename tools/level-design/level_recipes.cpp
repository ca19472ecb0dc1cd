/*
 * Holds the fixed data of the level generator and turns a level number into its map recipe, its
 * role and the win rate to aim at. The recipes are built once, on the first call to MapRecipes, by
 * copying the brick patterns into pools that grow from map to map. RecipeOfLevel searches that
 * table, RoleOfLevel needs it to spot a map's last level, and TargetWinRate combines both with the
 * role's offset. Nothing changes after the table is built, so the result for a level depends on
 * its number alone.
 */
#include "level_recipes.h"

#include <algorithm>

namespace qb {

namespace {

// Cells use x and y from 0 to 3, with y = 0 at the bottom, as the vent's two bottom-middle bricks
// show. The names are views of string literals, so copies of a pattern can hold them for the whole
// run.
const BrickPattern kOpen{"open board", {}};
const BrickPattern kTopCorners{"two corners", {{0, 3}, {3, 3}}};
const BrickPattern kOppositeCorners{"opposite corners", {{0, 3}, {3, 0}}};
const BrickPattern kEdgeTrio{"three edge bricks", {{0, 3}, {1, 0}, {3, 3}}};
const BrickPattern kCentre{"centre brick", {{1, 1}}};
const BrickPattern kDiagonalPair{"central diagonal", {{1, 2}, {2, 1}}};
const BrickPattern kPinwheel{"pinwheel", {{0, 1}, {1, 3}, {3, 2}, {2, 0}}};
const BrickPattern kShelf{"shelf", {{0, 2}, {1, 2}, {3, 1}}};
const BrickPattern kVent{"vent", {{1, 0}, {2, 0}}};
const BrickPattern kDune{"dune", {{0, 0}, {1, 1}, {2, 2}}};
const BrickPattern kGateWall{"wall with a gate", {{0, 2}, {1, 2}, {3, 2}}};
const BrickPattern kBattlements{"battlements", {{0, 3}, {2, 3}, {1, 0}, {3, 0}}};
const BrickPattern kPillar{"pillar", {{1, 1}, {1, 2}}};
const BrickPattern kFourCorners{"four corners", {{0, 0}, {3, 0}, {0, 3}, {3, 3}}};
const BrickPattern kSplit{"split walls", {{1, 0}, {1, 1}, {2, 2}, {2, 3}}};
const BrickPattern kFortress{"fortress", {{0, 0}, {3, 0}, {0, 3}, {3, 3}, {1, 1}}};

// Recipes are appended in level order with ranges that meet without gaps, 1 to 520. A new map must
// start one past the previous lastLevel, or some levels get no recipe or the earlier of two.
std::vector<MapRecipe> BuildRecipes() {
    const std::vector<BrickPattern> beach = {kOpen,   kTopCorners,   kOppositeCorners, kEdgeTrio,
                                             kCentre, kDiagonalPair, kPinwheel,        kShelf};
    // Takes the older pool by value, so the earlier map's list stays as it was, and puts the new
    // pattern at index 0, where the generator expects it. The pool grows by one per map: 8
    // patterns for beach, 9 for volcano, 16 for map 520.
    auto with = [](const BrickPattern& added, std::vector<BrickPattern> older) {
        older.insert(older.begin(), added);
        return older;
    };
    std::vector<MapRecipe> recipes;
    recipes.push_back({"beach",
                       1,
                       60,
                       "bricks, two to five goals, the spawn mixes up to [4, 8, 16]",
                       {{2, 4, 8}, {2, 4}, {2, 2, 4}, {4, 8, 16}},
                       beach,
                       5,
                       512,
                       70,
                       0.975});
    const std::vector<BrickPattern> volcano = with(kVent, beach);
    recipes.push_back({"volcano",
                       61,
                       120,
                       "the vent (two bricks in the bottom middle), spawns up to 16",
                       {{2, 4, 8, 16}, {2, 4, 8}, {4, 8, 16}},
                       volcano,
                       5,
                       1024,
                       75,
                       0.96});
    // Only patterns are inherited this way. Spawn mixes are written out per map, so older ones can
    // drop out: [2, 4] is in the beach list alone.
    const std::vector<BrickPattern> desert = with(kDune, volcano);
    recipes.push_back({"desert",
                       121,
                       180,
                       "the dune (a diagonal of three bricks), spawns of 8 to 32, goals to 2048",
                       {{8, 16, 32}, {4, 8, 16}, {2, 4, 8, 16}},
                       desert,
                       4,
                       2048,
                       80,
                       0.945});
    const std::vector<BrickPattern> china = with(kGateWall, desert);
    recipes.push_back({"china",
                       181,
                       240,
                       "the wall with one gate, the gap mix [2, 8]",
                       {{2, 8}, {2, 4, 8}, {4, 8, 16}, {8, 16, 32}},
                       china,
                       5,
                       1024,
                       85,
                       0.93});
    const std::vector<BrickPattern> castle = with(kBattlements, china);
    recipes.push_back({"dark castle",
                       241,
                       300,
                       "battlements (four bricks), the rare big spawn [2, 2, 16]",
                       {{2, 2, 16}, {2, 8}, {4, 8, 16}, {2, 4, 8, 16}},
                       castle,
                       5,
                       2048,
                       90,
                       0.915});
    const std::vector<BrickPattern> map360 = with(kPillar, castle);
    recipes.push_back({"map 360",
                       301,
                       360,
                       "the pillar, spawns of 16 to 64 and goals to 4096",
                       {{16, 32, 64}, {8, 16, 32}, {4, 8, 16}},
                       map360,
                       4,
                       4096,
                       95,
                       0.90});
    const std::vector<BrickPattern> map420 = with(kFourCorners, map360);
    recipes.push_back({"map 420",
                       361,
                       420,
                       "all four corners bricked, the gap mix [4, 16]",
                       {{4, 16}, {2, 8}, {16, 32, 64}, {2, 4, 8, 16}},
                       map420,
                       5,
                       2048,
                       100,
                       0.885});
    const std::vector<BrickPattern> map480 = with(kSplit, map420);
    // This recipe and the next end with a botCeiling. The others leave it at 1.0, which a win rate
    // cannot exceed, so the ceiling has no effect there.
    recipes.push_back({"map 480",
                       421,
                       480,
                       "split walls (two offset pairs), four spawn values 8 to 64",
                       {{8, 16, 32, 64}, {4, 16}, {8, 16, 32}, {2, 2, 16}},
                       map480,
                       5,
                       4096,
                       105,
                       0.85,
                       0.5});
    const std::vector<BrickPattern> map520 = with(kFortress, map480);
    recipes.push_back({"map 520",
                       481,
                       520,
                       "the fortress (five bricks), five spawn values 2 to 32, goals to 8192",
                       {{2, 4, 8, 16, 32}, {8, 16, 32, 64}, {16, 32, 64}, {2, 8}, {4, 16}},
                       map520,
                       5,
                       8192,
                       110,
                       0.835,
                       0.45});
    return recipes;
}

}  // namespace

// The local static is filled on the first call, and the language makes that safe when several
// threads arrive together. The first call copies the pattern constants above, so it must come
// after they are constructed, as any call made from main does.
const std::vector<MapRecipe>& MapRecipes() {
    static const std::vector<MapRecipe> recipes = BuildRecipes();
    return recipes;
}

// Both ends of a range count. The pointer refers into the static table, which is never altered, so
// it stays valid and the caller must not free it.
const MapRecipe* RecipeOfLevel(int32_t level) {
    for (const MapRecipe& recipe : MapRecipes()) {
        if (level >= recipe.firstLevel && level <= recipe.lastLevel) {
            return &recipe;
        }
    }
    // Also reached for level 0 and below, since the first range starts at 1.
    return nullptr;
}

// The map's last level has to be tested before the last digit: 60 and 520 end in 0 and would
// otherwise be plain bosses. A level outside every map still gets a role from its digit.
LevelRole RoleOfLevel(int32_t level) {
    const MapRecipe* recipe = RecipeOfLevel(level);
    if (recipe != nullptr && level == recipe->lastLevel) {
        return LevelRole::MapBoss;
    }
    switch (level % 10) {
        case 0:
            return LevelRole::Boss;
        case 1:
        case 5:
        case 8:
            return LevelRole::Breather;
        case 9:
            return LevelRole::HardStep;
        default:
            return LevelRole::Ordinary;
    }
}

const RoleTraits& TraitsOf(LevelRole role) {
    // Order: value factor, longest win, three-star share, lowest and highest hardness. Even at its
    // top hardness of 2 a breather asks for 0.65 x 1.44 = 0.94 of an ordinary level's value, so it
    // stays the shorter one. Bosses start at 1, because the search clamps its starting hardness of
    // 0 into these bounds.
    static constexpr RoleTraits kBreather{0.65, 0.9, 0.75, -8, 2};
    static constexpr RoleTraits kOrdinary{1.0, 1.6, 0.6, -3, 14};
    static constexpr RoleTraits kHardStep{1.1, 1.8, 0.55, 0, 14};
    static constexpr RoleTraits kBoss{1.2, 2.0, 0.5, 1, 14};
    static constexpr RoleTraits kMapBoss{1.35, 2.2, 0.45, 1, 14};
    switch (role) {
        case LevelRole::Breather:
            return kBreather;
        case LevelRole::HardStep:
            return kHardStep;
        case LevelRole::Boss:
            return kBoss;
        case LevelRole::MapBoss:
            return kMapBoss;
        case LevelRole::Ordinary:
            break;
    }
    // Ordinary and any value outside the enum end here. The statics outlive the call, so returning
    // a reference is sound.
    return kOrdinary;
}

std::string_view RoleName(LevelRole role) {
    switch (role) {
        case LevelRole::Breather:
            return "breather";
        case LevelRole::Ordinary:
            return "ordinary";
        case LevelRole::HardStep:
            return "hard step";
        case LevelRole::Boss:
            return "boss";
        case LevelRole::MapBoss:
            return "map boss";
    }
    return "";
}

// Starts from the map's base rate, lowers it by up to 0.025 across the map, then applies either a
// small step or the role's offset.
double TargetWinRate(int32_t level) {
    const MapRecipe* recipe = RecipeOfLevel(level);
    if (recipe == nullptr) {
        return 1.0;
    }
    // The cast keeps the division from truncating to 0, and the max avoids dividing by zero on a
    // one-level map. It runs from 0 at the first level to 1 at the last, so the 40 levels of map
    // 520 fall as far as the 60 of other maps.
    const double across =
        static_cast<double>(level - recipe->firstLevel) / std::max(1, recipe->lastLevel - recipe->firstLevel);
    const double ordinary = recipe->baseWinRate - 0.025 * across;
    // Small steps inside a block of ten, so no two neighbours feel the same.
    constexpr std::array<double, 10> kStep = {0.0, 0.0, 0.0, -0.01, -0.02, 0.0, -0.025, -0.035, 0.0, 0.0};
    // Only ordinary levels keep this value; the other roles overwrite it from `ordinary`. Level
    // 73: 0.96 - 0.025 x 12/59 = 0.955, less 0.01 gives 0.945. The index cannot be negative, as a
    // level with a recipe is at least 1.
    double target = ordinary + kStep[static_cast<size_t>(level % 10)];
    switch (RoleOfLevel(level)) {
        case LevelRole::Breather:
            // Easier than its neighbours, but not a level nobody loses.
            target = std::min(0.975, ordinary + 0.025);
            break;
        case LevelRole::HardStep:
            target = ordinary - 0.05;
            break;
        case LevelRole::Boss:
            target = ordinary - 0.08;
            break;
        case LevelRole::MapBoss:
            target = ordinary - 0.16;
            break;
        case LevelRole::Ordinary:
            break;
    }
    // With the present recipes the lowest target is level 520's, 0.835 - 0.025 - 0.16 = 0.65, so
    // the floor matters only if a base rate or offset is lowered further.
    return std::clamp(target, 0.6, 1.0);
}

}  // namespace qb
