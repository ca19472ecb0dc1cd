#pragma once
// A board from its picture, top row first, as the board's text picture shows it.

#include <array>

#include "board/rules/move_rules.h"

namespace qb {

inline constexpr int32_t B = kBrick;
inline constexpr int32_t E = kEmpty;

inline Cells Board(const std::array<std::array<int32_t, kRow>, kCol>& rowsTopFirst) {
    Cells cells;
    for (int32_t y = 0; y < kCol; ++y) {
        for (int32_t x = 0; x < kRow; ++x) {
            cells.SetValue({x, y}, rowsTopFirst[static_cast<size_t>(kCol - 1 - y)][static_cast<size_t>(x)]);
        }
    }
    return cells;
}

}  // namespace qb
