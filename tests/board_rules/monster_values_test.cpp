// Monster values, array positions and picture style indices, with the values that have none.

#include <gtest/gtest.h>

#include <climits>

#include "board/rules/monster_values.h"

namespace qb {
namespace {

// Position p stands for 2 << p, so position 0 is 2 and the last one, 15, is 65536. Tile and goal
// styles use the same numbering.
TEST(MonsterValues, EveryPositionRoundTrips) {
    int32_t value = 2;
    for (int32_t position = 0; position < kMonsterPositionCount; ++position, value *= 2) {
        EXPECT_EQ(MonsterValueOfArrayPosition(position), value);
        EXPECT_EQ(ArrayPositionOfMonsterValue(value), position);
        EXPECT_EQ(TileStyleIndex(value), position);
        EXPECT_EQ(GoalIndicatorStyleIndex(value), position);
    }
    EXPECT_EQ(MonsterValueOfArrayPosition(15), 65536);
}

TEST(MonsterValues, ValuesWithoutAPositionGiveNone) {
    // Takes in both neighbours of the top value 65536, the next power of two, 131072, and
    // negatives of values that do have a position.
    for (const int32_t value : {0, 1, 3, 6, 65535, 65537, 131072, 1 << 30, INT_MAX, -2, -65536, INT_MIN}) {
        EXPECT_EQ(ArrayPositionOfMonsterValue(value), std::nullopt) << value;
    }
    // Just outside both ends, then so far out that 2 << position would not fit in 32 bits.
    for (const int32_t position : {-1, 16, 17, 31, INT_MAX, INT_MIN}) {
        EXPECT_EQ(MonsterValueOfArrayPosition(position), std::nullopt) << position;
    }
}

// The brick style belongs to 0 on a tile and to 1 on a goal, and each lookup gives none for the
// other's number.
TEST(MonsterValues, SpecialStyleIsTheBrickOnATileAndOneOnAGoal) {
    EXPECT_EQ(TileStyleIndex(0), kBrickStyleIndex);
    EXPECT_EQ(TileStyleIndex(1), std::nullopt);
    EXPECT_EQ(GoalIndicatorStyleIndex(1), kBrickStyleIndex);
    EXPECT_EQ(GoalIndicatorStyleIndex(0), std::nullopt);
    for (const int32_t value : {3, 131072, -1}) {
        EXPECT_EQ(TileStyleIndex(value), std::nullopt) << value;
        EXPECT_EQ(GoalIndicatorStyleIndex(value), std::nullopt) << value;
    }
}

}  // namespace
}  // namespace qb
