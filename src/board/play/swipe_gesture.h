#pragma once
// SwipeGesture: the one tracking record a swipe recogniser keeps for every finger, and how a
// lift-off is judged against it.
//
// Begin() records the touch-down (any finger restarts the record) and sets isSwipe; a
// cancelled touch clears isSwipe. Judge() gives the direction of a lift-off: none unless
// isSwipe is set, the lift comes less than maxSwipeTime seconds after the touch-down and lies
// farther than minSwipeDist pixels from it; then the longer axis decides and a tie counts as
// vertical. Screen y grows upward, so a swipe toward the top is UP.

#include <optional>

#include "board/rules/grid.h"
#include "platform/core/math.h"

namespace qb {

struct SwipeGesture {
    float fingerStartTime = 0;
    Vec2 fingerStartPos;
    bool isSwipe = false;
    float minSwipeDist = 50;
    float maxSwipeTime = 1.5f;

    void Begin(Vec2 position, float now);
    std::optional<Direction> Judge(Vec2 position, float now) const;
};

}  // namespace qb
