// How merges count toward the level's goals.

#include <gtest/gtest.h>

#include "board/rules/goal_rules.h"
#include "board/rules/move_rules.h"
#include "cells_text.h"

namespace qb {
namespace {

TEST(CountGoalMerge, FirstSlotOfTheTypeDecides) {
    LevelGoals goals;
    goals.monsterTypes = {8, 16, 8, 0, 0};
    goals.monsterCount = {1, 2, 5, 0, 0};

    EXPECT_EQ(CountGoalMerge(goals, 16), 1);
    EXPECT_EQ(goals.monsterCount, (std::array<int32_t, 5>{1, 1, 5, 0, 0}));

    EXPECT_EQ(CountGoalMerge(goals, 8), 0);
    // Slot 0 is met now; slot 2 names 8 as well but is never reached.
    EXPECT_EQ(CountGoalMerge(goals, 8), std::nullopt);
    EXPECT_EQ(goals.monsterCount, (std::array<int32_t, 5>{0, 1, 5, 0, 0}));

    EXPECT_EQ(CountGoalMerge(goals, 32), std::nullopt);  // no such goal
    EXPECT_EQ(goals.monsterCount, (std::array<int32_t, 5>{0, 1, 5, 0, 0}));
}

TEST(CountGoalMerge, TwoMergesOfOneMoveCountInStepOrder) {
    // 2 2 2 2 moved RIGHT makes a 4 at x = 3 first, then one at x = 2; a goal of one 4 takes the first.
    LevelGoals goals;
    goals.monsterTypes = {4, 0, 0, 0, 0};
    goals.monsterCount = {1, 0, 0, 0, 0};
    const MoveResult move = PlanMove(CellsFromText(". . . .  . . . .  . . . .  2 2 2 2"), Direction::RIGHT);

    std::vector<GridPoint> counted;
    for (const MoveStep& step : move.Steps()) {
        if (step.combine && CountGoalMerge(goals, step.value)) {
            counted.push_back(step.to);
        }
    }
    EXPECT_EQ(counted, (std::vector<GridPoint>{{3, 0}}));
    EXPECT_TRUE(goals.AllMet());
}

TEST(LevelGoals, MetWhenNoCountIsAboveZero) {
    LevelGoals goals;
    EXPECT_TRUE(goals.AllMet());  // a level with no goals
    goals.monsterCount = {0, -1, 0, 0, 0};
    EXPECT_TRUE(goals.AllMet());
    goals.monsterCount = {0, 0, 0, 0, 1};
    EXPECT_FALSE(goals.AllMet());
}

}  // namespace
}  // namespace qb
