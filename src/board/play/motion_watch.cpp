/*
 * Both lists are swept of ended handles on every add and every query, so they stay short and Idle
 * comes down to two emptiness tests.
 */
#include "board/play/motion_watch.h"

#include <algorithm>

namespace qb {

void MotionWatch::Prune() const {
    std::erase_if(tweens_, [](const Tween& t) { return !t.IsActive(); });
    std::erase_if(routines_, [](const RoutineHandle& r) { return !r.Running(); });
}

void MotionWatch::Track(const Tween& tween) {
    Prune();
    tweens_.push_back(tween);
}

void MotionWatch::Track(const RoutineHandle& routine) {
    Prune();
    routines_.push_back(routine);
}

bool MotionWatch::Idle() const {
    Prune();
    return tweens_.empty() && routines_.empty();
}

}  // namespace qb
