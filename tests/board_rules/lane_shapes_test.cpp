// The lane shapes PlanMove looks up: the four-lanes-at-once form must agree with the plain one,
// which is what compilers without vector extensions build.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "board/rules/lane_shapes.h"

namespace qb::detail {
namespace {

TEST(LaneShapes, SideBySideMatchesOneByOne) {
    // Few values, so that equal neighbours are common, and every edge between the cell kinds.
    const int32_t pool[] = {kEmpty,
                            kBrick,
                            1,
                            2,
                            4,
                            kLargestMergeableValue,
                            kLargestMergeableValue + 1,
                            1 << 30,
                            std::numeric_limits<int32_t>::max(),
                            -2,
                            std::numeric_limits<int32_t>::min()};
    std::mt19937 random(5);
    std::uniform_int_distribution<size_t> pick(0, std::size(pool) - 1);
    for (int32_t round = 0; round < 20000; ++round) {
        int32_t value[kLaneLength][kLaneCount];
        for (auto& depth : value) {
            for (int32_t& cell : depth) {
                cell = pool[pick(random)];
            }
        }
        int32_t expected[kLaneCount];
        int32_t actual[kLaneCount];
        LaneShapesOneByOne(value, expected);
        LaneShapesOf(value, actual);
        for (int32_t lane = 0; lane < kLaneCount; ++lane) {
            ASSERT_EQ(actual[lane], expected[lane]) << "round " << round << " lane " << lane;
        }
    }
}

}  // namespace
}  // namespace qb::detail
