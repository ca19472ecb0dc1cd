#pragma once
// How dark mode dims the pictures behind a screen (the home background, the board's
// background): multiplied by a dusky blue, so the art reads as evening and the panels in the
// dark palette sit on it without glare. Light mode draws them as they are.

#include "platform/core/math.h"

namespace qb {

inline constexpr Color kNightSceneryTint = Color::Hex(0x7C78A6);

constexpr Color SceneryTint(bool dark) {
    return dark ? kNightSceneryTint : Color::White();
}

}  // namespace qb
