#pragma once
// Monster values, their array positions and their picture style indices.
//
// Monsters are worth 2, 4, 8 ... 65536. Each of these sixteen values has an array position
// 0 ... 15 bound by value = 2^(position + 1); the trash panel, the picture sets and the colour
// table are indexed by it. The picture sets have one more entry, style index 16, for the brick
// (cell value 0) on a tile and for the value 1 on a goal indicator.
//
// Values with no position (0, 1, 3, negative numbers, 131072 and up, which two 65536 monsters
// do make) give none rather than position 0: a monster of 131072 must not be counted, drawn or
// trashed as a 2. Callers decide what none means for them (a tile keeps its old picture, the
// trash panel skips the monster).
//
// All functions are constexpr, pure and defined for every int32_t.

#include <cstdint>
#include <optional>

namespace qb {

inline constexpr int32_t kMonsterPositionCount = 16;  // 2 ... 65536
inline constexpr int32_t kSmallestMonsterValue = 2;
inline constexpr int32_t kLargestMonsterValue = 65536;
inline constexpr int32_t kBrickStyleIndex = 16;  // the extra picture after the sixteen monsters

// 2 -> 0, 4 -> 1, ... 65536 -> 15; none for any other value.
constexpr std::optional<int32_t> ArrayPositionOfMonsterValue(int32_t value) {
    if (value < kSmallestMonsterValue || value > kLargestMonsterValue) {
        return std::nullopt;
    }
    if ((value & (value - 1)) != 0) {  // not a power of two
        return std::nullopt;
    }
    int32_t position = 0;
    while ((kSmallestMonsterValue << position) != value) {
        ++position;
    }
    return position;
}

// 0 -> 2, 1 -> 4, ... 15 -> 65536; none for any other position.
constexpr std::optional<int32_t> MonsterValueOfArrayPosition(int32_t position) {
    if (position < 0 || position >= kMonsterPositionCount) {
        return std::nullopt;
    }
    return kSmallestMonsterValue << position;
}

// Picture of a tile's value: the monster's array position, kBrickStyleIndex for a brick (0),
// none for a value that has no picture.
constexpr std::optional<int32_t> TileStyleIndex(int32_t value) {
    if (value == 0) {
        return kBrickStyleIndex;
    }
    return ArrayPositionOfMonsterValue(value);
}

// Picture of a goal indicator's value: as for a tile, except that the special picture belongs
// to the value 1 and the value 0 has none.
constexpr std::optional<int32_t> GoalIndicatorStyleIndex(int32_t value) {
    if (value == 1) {
        return kBrickStyleIndex;
    }
    return ArrayPositionOfMonsterValue(value);
}

}  // namespace qb
