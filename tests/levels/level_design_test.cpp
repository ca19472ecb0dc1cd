// The level generator's recipes and proposals: the curve it aims at climbs map by map with rests,
// and every level it can propose is one the strict rules accept.
#include <gtest/gtest.h>

#include <string>

#include "board/level_format/level_rules.h"
#include "level_proposal.h"
#include "level_recipes.h"
#include "level_report.h"

namespace qb {
namespace {

// Sums count times type over the goal slots: two 64s and one 16 give 144. A slot with count 0 adds
// nothing. The count is widened before multiplying, because 32768 goals of 65536 already overflow
// 32 bits.
int64_t GoalValue(const LevelDefinition& definition) {
    int64_t value = 0;
    for (size_t slot = 0; slot < definition.monsterCount.size(); ++slot) {
        value += static_cast<int64_t>(definition.monsterCount[slot]) * definition.monsterTypes[slot];
    }
    return value;
}

// Each recipe must start one level after the last one ended, so a gap, an overlap or a recipe out
// of order fails at the first map it touches.
TEST(LevelRecipes, NineMapsCoverEveryLevelAndEachEndsInItsBoss) {
    int32_t expectedFirst = 1;
    for (const MapRecipe& recipe : MapRecipes()) {
        EXPECT_EQ(recipe.firstLevel, expectedFirst) << recipe.map;
        EXPECT_EQ(RoleOfLevel(recipe.lastLevel), LevelRole::MapBoss) << recipe.map;
        expectedFirst = recipe.lastLevel + 1;
    }
    // The loop leaves the number after the last level, so the maps end at 520 and a lookup at 521
    // gives null.
    EXPECT_EQ(expectedFirst, 521);
    EXPECT_EQ(RecipeOfLevel(521), nullptr);
    EXPECT_EQ(RecipeOfLevel(120)->map, "volcano");
    EXPECT_EQ(RecipeOfLevel(481)->map, "map 520");
}

TEST(LevelRecipes, TheCurveClimbsMapByMapAndRestsAfterEveryBoss) {
    // Win rates are shares, so 1.0 lets the first map pass with a mean below a certain win.
    double previousMean = 1.0;
    for (const MapRecipe& recipe : MapRecipes()) {
        double sum = 0;
        for (int32_t level = recipe.firstLevel; level <= recipe.lastLevel; ++level) {
            sum += TargetWinRate(level);
            // The last map ends in a boss at 520, so the role and target of level 521 are asked
            // for too, although no recipe holds it.
            if (RoleOfLevel(level) == LevelRole::Boss || RoleOfLevel(level) == LevelRole::MapBoss) {
                EXPECT_EQ(RoleOfLevel(level + 1), LevelRole::Breather) << "after level " << level;
                EXPECT_GT(TargetWinRate(level + 1), TargetWinRate(level) + 0.05) << "after level " << level;
            }
            // Level 1 is left out because it has no level before it to compare with.
            if (RoleOfLevel(level) == LevelRole::Breather && level > 1) {
                EXPECT_GT(TargetWinRate(level), TargetWinRate(level - 1)) << level;
                EXPECT_GT(TargetWinRate(level), TargetWinRate(level + 1)) << level;
            }
        }
        const double mean = sum / (recipe.lastLevel - recipe.firstLevel + 1);
        EXPECT_LT(mean, previousMean) << recipe.map;
        previousMean = mean;
        // The map's last level is its hardest.
        for (int32_t level = recipe.firstLevel; level < recipe.lastLevel; ++level) {
            // The comparison is strict, so the loop stops before the last level, which would
            // otherwise be compared with itself.
            EXPECT_LT(TargetWinRate(recipe.lastLevel), TargetWinRate(level)) << level;
        }
    }
}

TEST(LevelProposal, EveryLevelAProposalCanMakeFollowsTheStrictRules) {
    for (const MapRecipe& recipe : MapRecipes()) {
        for (int32_t level = std::max(21, recipe.firstLevel); level <= recipe.lastLevel; level += 7) {
            // Seeding with the level number makes a failing level draw the same shapes on the next
            // run, whichever other levels are tested.
            FastRandom random(static_cast<uint64_t>(level));
            for (int32_t draw = 0; draw < 4; ++draw) {
                const LevelShape shape = DrawShape(recipe, level, random, draw, 16);
                // Starts again for each shape: the goal value may only be compared between
                // hardness steps of one shape.
                int64_t lastValue = 0;
                for (int32_t hardness = -8; hardness <= 14; ++hardness) {
                    LevelDefinition definition = BuildLevel(shape, recipe, hardness);
                    definition.timeCap = 100;
                    // The strict rules compare the number in the file name with the definition's
                    // own, so the name is built from the same level.
                    const std::string file = "level" + std::to_string(level) + ".json";
                    EXPECT_EQ(FindStrictFaults(definition, file), std::vector<std::string>{})
                        << recipe.map << " hardness " << hardness;
                    EXPECT_LE(definition.monsterTypes[0], recipe.biggestGoal);
                    // A harder proposal never asks for less.
                    EXPECT_GE(GoalValue(definition), lastValue) << file << " hardness " << hardness;
                    lastValue = GoalValue(definition);
                }
            }
        }
    }
}

TEST(LevelProposal, TheTimeCapGivesThreeStarsToTheRolesShareOfWinsAtAGoodPace) {
    LevelDefinition definition;
    definition.level = 75;
    definition.initialMonsters = {2, 4};
    definition.monsterCount = {2, 0, 0, 0, 0};
    definition.monsterTypes = {64, 0, 0, 0, 0};
    LevelStats strong;
    for (int32_t moves = 41; moves <= 140; ++moves) {
        // One win at each length from 41 to 140 moves makes a hundred wins, so one win is one
        // percent. A share of 0.6 is the 60 wins of 41 to 100 moves.
        strong.movesToWin.push_back(moves);
    }
    strong.wins = strong.games = static_cast<int32_t>(strong.movesToWin.size());
    for (const LevelRole role : {LevelRole::Breather, LevelRole::Ordinary, LevelRole::MapBoss}) {
        definition.timeCap = TimeCapFor(definition, role, strong);
        EXPECT_EQ(static_cast<int32_t>(definition.timeCap) % 5, 0);
        const double share = ThreeStarShare(definition, strong);
        const double wanted = role == LevelRole::Breather ? 0.75 : role == LevelRole::Ordinary ? 0.6 : 0.45;
        // The tolerance is six wins of the hundred, which leaves room for caps that move in steps
        // of 5 seconds.
        EXPECT_NEAR(share, wanted, 0.06) << RoleName(role) << " cap " << definition.timeCap;
    }
}

}  // namespace
}  // namespace qb
