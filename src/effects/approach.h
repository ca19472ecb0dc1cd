#pragma once
// Moves a value towards a target by at most `maxStep`, landing on the target exactly.

#include <cmath>

namespace qb {

inline float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep)
        return target;
    return current + (target > current ? maxStep : -maxStep);
}

}  // namespace qb
