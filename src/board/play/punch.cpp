/*
 * Drives a scale from a 0 to 1 progress tween, linear because PunchCurve shapes the swing. At
 * strength 0.25 a curve value of 1 gives scale 1.25.
 */
#include "board/play/punch.h"

#include "platform/core/object.h"

namespace qb {

Tween PunchFromRest(Object& target, float strength, float duration, int vibrato, float elasticity) {
    Object* o = &target;
    return TweenFloat(
               target, [] { return 0.0f; },
               [o, strength, vibrato, elasticity](float t) {
                   const float s = 1 + strength * PunchCurve(t, vibrato, elasticity);
                   o->localScale = Vec3(s, s, s);
               },
               1.0f, duration)
        .SetEase(Ease::Linear);
}

}  // namespace qb
