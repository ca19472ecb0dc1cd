/*
 * Draws a random level outline from a map's recipe, turns it into a level definition at a given
 * hardness, and derives a time cap from the wins of games played on it. All the randomness is in
 * DrawShape; BuildLevel draws nothing, so one shape can be built again at another hardness with
 * the same bricks and spawns. TimeCapFor comes last because it needs the finished definition and
 * its results.
 */
#include "level_proposal.h"

#include <algorithm>
#include <cmath>

#include "level_report.h"

namespace qb {

namespace {

// One of the eight ways to turn or mirror the board.
std::array<int32_t, 2> Turn(std::array<int32_t, 2> cell, int32_t symmetry) {
    auto [x, y] = cell;
    if ((symmetry & 1) != 0) {
        x = kLevelColumns - 1 - x;
    }
    if ((symmetry & 2) != 0) {
        y = kLevelCellsPerColumn - 1 - y;
    }
    if ((symmetry & 4) != 0) {
        std::swap(x, y);
    }
    return {x, y};
}

// Never below 2, even for smaller values, and never above 2^29, so the doubling cannot overflow;
// 100 gives 64.
int32_t PowerOfTwoAtMost(double value) {
    int32_t power = 2;
    while (power * 2.0 <= value && power < (1 << 29)) {
        power *= 2;
    }
    return power;
}

}  // namespace

int32_t MostMovesFor(const MapRecipe& recipe, LevelRole role) {
    return static_cast<int32_t>(recipe.ordinaryMoves * TraitsOf(role).mostMovesFactor);
}

LevelShape DrawShape(const MapRecipe& recipe, int32_t level, FastRandom& random, int32_t fewestBricks,
                     int32_t mostBricks) {
    LevelShape shape;
    shape.level = level;
    shape.role = RoleOfLevel(level);
    // With three entries the odds are 1/2, 1/4, 1/4. The list must not be empty.
    const auto pick = [&random](size_t count) -> size_t {
        // The first entry (the map's new one) half the time, else any of the others.
        if (count == 1 || random.Below(2) == 0) {
            return 0;
        }
        return 1 + static_cast<size_t>(random.Below(static_cast<int32_t>(count - 1)));
    };
    shape.spawns = recipe.spawnMixes[pick(recipe.spawnMixes.size())];
    // The patterns within the brick range, in the recipe's order (the new one first if it fits).
    std::vector<const BrickPattern*> fitting;
    // Distance is 0 inside the brick range. If no pattern fits, the nearest ones stay, ties
    // included: for a range of 3 to 5, patterns of 1, 7 and 8 bricks have distances 2, 2 and 3, so
    // the first two are kept.
    int32_t nearest = 1 << 20;
    for (const BrickPattern& candidate : recipe.patterns) {
        const int32_t bricks = static_cast<int32_t>(candidate.cells.size());
        const int32_t distance =
            bricks < fewestBricks ? fewestBricks - bricks : std::max(0, bricks - mostBricks);
        if (distance < nearest) {
            nearest = distance;
            fitting.clear();
        }
        if (distance == nearest) {
            fitting.push_back(&candidate);
        }
    }
    const BrickPattern& pattern = *fitting[pick(fitting.size())];
    shape.pattern = pattern.name;
    const int32_t symmetry = random.Below(8);
    for (const auto& cell : pattern.cells) {
        shape.bricks.push_back(Turn(cell, symmetry));
    }
    const int32_t mostSlots =
        shape.role == LevelRole::Breather ? std::min(3, recipe.maxGoalSlots) : recipe.maxGoalSlots;
    shape.slots = 1 + random.Below(mostSlots);
    for (size_t k = 0; k < shape.stepDown.size(); ++k) {
        // The next goal is half the previous one two times in three, otherwise a quarter.
        shape.stepDown[k] = 1 + (random.Below(3) == 0 ? 1 : 0);
        shape.shares[k] = 0.25 + 0.5 * random.Below(1000) / 1000.0;
    }
    return shape;
}

LevelDefinition BuildLevel(const LevelShape& shape, const MapRecipe& recipe, int32_t hardness) {
    LevelDefinition definition;
    definition.level = shape.level;
    definition.initialMonsters = shape.spawns;
    definition.bossLevel = shape.role == LevelRole::Boss || shape.role == LevelRole::MapBoss;
    for (const auto& [x, y] : shape.bricks) {
        definition.columns[static_cast<size_t>(x)][static_cast<size_t>(y)] = LevelDefinition::kBrickCode;
    }

    double meanSpawn = 0;
    for (const int32_t value : shape.spawns) {
        meanSpawn += value;
    }
    meanSpawn /= static_cast<double>(shape.spawns.size());
    const int32_t smallestGoal = 2 * *std::min_element(shape.spawns.begin(), shape.spawns.end());
    const int32_t largestSpawn = *std::max_element(shape.spawns.begin(), shape.spawns.end());

    // The total monster value the goals aim at; each hardness step adds 20%. A mean spawn of 3,
    // 100 moves, factor 1 and hardness 2 give 432, so the biggest goal starts from 216 and becomes
    // 128 if the bounds allow.
    const double value =
        meanSpawn * recipe.ordinaryMoves * TraitsOf(shape.role).valueFactor * std::pow(1.2, hardness);
    int32_t biggest = std::clamp(PowerOfTwoAtMost(value * 0.5), std::max(smallestGoal, 2 * largestSpawn),
                                 recipe.biggestGoal);
    biggest = std::max(biggest, smallestGoal);
    definition.monsterTypes[0] = biggest;
    definition.monsterCount[0] =
        shape.slots == 1 ? std::clamp(static_cast<int32_t>(std::lround(value / biggest)), 1, 4) : 1;
    double left = value - biggest * definition.monsterCount[0];
    int32_t previous = biggest;
    // Each further goal takes its share of what is left. With 432 - 128 = 304 left, type 64 and
    // share 0.5, 152 / 64 rounds to 2, leaving 176. A type below smallestGoal ends the list, so a
    // level can have fewer goals than shape.slots.
    for (int32_t slot = 1; slot < shape.slots; ++slot) {
        const int32_t type = previous >> shape.stepDown[static_cast<size_t>(slot)];
        if (type < smallestGoal) {
            break;
        }
        // The minimum count of 1 can push left below zero.
        const double wanted = std::max(0.0, left) * shape.shares[static_cast<size_t>(slot)];
        const int32_t count = std::clamp(static_cast<int32_t>(std::lround(wanted / type)), 1, 6);
        definition.monsterTypes[static_cast<size_t>(slot)] = type;
        definition.monsterCount[static_cast<size_t>(slot)] = count;
        left -= static_cast<double>(count) * type;
        previous = type;
    }
    return definition;
}

float TimeCapFor(const LevelDefinition& definition, LevelRole role, const LevelStats& strong) {
    if (strong.movesToWin.empty()) {
        return 300;
    }
    // movesToWin is sorted, so this picks a quantile: share 0.6 of 200 wins reads index 120. The
    // min keeps a share of 1 in range.
    const size_t index =
        std::min(strong.movesToWin.size() - 1,
                 static_cast<size_t>(TraitsOf(role).threeStarShare * strong.movesToWin.size()));
    const double window = EstimatedPlayerSeconds(definition, strong.movesToWin[index]);
    // Three times the window, rounded up to a multiple of 5: 41 seconds gives 123, then 125.
    return static_cast<float>(5.0 * std::ceil(3.0 * window / 5.0));
}

}  // namespace qb
