#pragma once
// GrowAndShrink: makes an element breathe. From its creation it moves `currentRatio` towards
// `growthBound`, then towards `shrinkBound`, by at most `approachSpeed` a frame (landing on
// each bound exactly), sets that factor as the target's scale on all three axes, and repeats
// while `keepGoing` holds (tested before each grow phase). With the defaults the element
// shrinks to 0.7 over about 60 frames and grows back over about 60.
//
// Every cycle yields at least one frame, even when both bounds are equal (or the speed is
// 0), so a pulse with nothing to do waits a frame instead of holding the game in one.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class GrowAndShrink : public Component {
public:
    explicit GrowAndShrink(Ref<Object> target = {}) : pulseTarget(target) {}

    float approachSpeed = 0.005f;
    float growthBound = 1;
    float shrinkBound = 0.7f;
    float currentRatio = 1;
    Ref<Object> pulseTarget;
    RoutineHandle routine;
    bool keepGoing = true;

protected:
    void OnCreate() override;

private:
    Routine Pulse();
};

}  // namespace qb
