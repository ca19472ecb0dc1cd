#pragma once
// The builder's value cycle: each press moves a cell one step along 2, 4, 8, ... 65536, 0, and
// an empty cell (or one at 0) to 2. Pure.

#include <cstdint>
#include <optional>

#include "board/rules/monster_values.h"

namespace qb {

// The value after `current` (0 for an empty cell); none for a value off the cycle (3, 131072).
constexpr std::optional<int32_t> NextCycleValue(int32_t current) {
    if (current == 0)
        return kSmallestMonsterValue;
    if (current == kLargestMonsterValue)
        return 0;
    if (!ArrayPositionOfMonsterValue(current))
        return std::nullopt;
    return current * 2;
}

}  // namespace qb
