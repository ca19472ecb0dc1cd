/*
 * Measures a finger's lift-off against its recorded touch-down and turns the travel into one of
 * four directions.
 */
#include "board/play/swipe_gesture.h"

#include <cmath>

namespace qb {

void SwipeGesture::Begin(Vec2 position, float now) {
    isSwipe = true;
    fingerStartTime = now;
    fingerStartPos = position;
}

std::optional<Direction> SwipeGesture::Judge(Vec2 position, float now) const {
    const Vec2 travel = position - fingerStartPos;
    if (!isSwipe || now - fingerStartTime >= maxSwipeTime || travel.Length() <= minSwipeDist)
        return std::nullopt;
    // A travel of (-60, 55) gives LEFT; (60, 60) fails this strict comparison and gives UP.
    if (std::fabs(travel.x) > std::fabs(travel.y))
        return travel.x > 0 ? Direction::RIGHT : Direction::LEFT;
    return travel.y > 0 ? Direction::UP : Direction::DOWN;
}

}  // namespace qb
