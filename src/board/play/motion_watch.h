#pragma once
// MotionWatch: the tweens and routines a board has set going (slides, punches, flights, coin
// counts), so the board can tell when everything has come to rest.
//
// Handles are weak, so a finished or stopped one simply stops counting. The board's grid owns
// its watch; tiles and the flying coins hold it weakly (a tile can outlive its board by a
// frame while a scene unloads).

#include <vector>

#include "platform/core/routine.h"
#include "platform/core/tween.h"

namespace qb {

class MotionWatch {
public:
    void Track(const Tween& tween);
    void Track(const RoutineHandle& routine);
    // Nothing tracked is still running.
    bool Idle() const;

private:
    void Prune() const;

    mutable std::vector<Tween> tweens_;
    mutable std::vector<RoutineHandle> routines_;
};

}  // namespace qb
