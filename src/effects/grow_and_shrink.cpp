#include "effects/grow_and_shrink.h"

#include <algorithm>
#include "effects/approach.h"

#include "platform/core/object.h"

namespace qb {

void GrowAndShrink::OnCreate() {
    routine = StartRoutine(Pulse());
}

Routine GrowAndShrink::Pulse() {
    while (keepGoing) {
        int frames = 0;
        // The bounds are read at every step, so a scene may set them after the pulse began.
        for (float GrowAndShrink::*bound : {&GrowAndShrink::growthBound, &GrowAndShrink::shrinkBound}) {
            while (currentRatio != this->*bound) {
                const float before = currentRatio;
                currentRatio = MoveTowards(currentRatio, this->*bound, std::max(approachSpeed, 0.0f));
                if (Object* target = pulseTarget.get())
                    target->localScale = Vec3{currentRatio, currentRatio, currentRatio};
                ++frames;
                co_await EndOfFrame();
                // With no speed the ratio would never arrive: the phase ends where it stands.
                if (currentRatio == before)
                    break;
            }
        }
        if (frames == 0)
            co_await EndOfFrame();
    }
}

}  // namespace qb
