#include "platform/core/random.h"

namespace qb {

int Random::Range(int a, int b) {
    if (b <= a)
        return a;
    // Draw the offset in 64 bits so the widest ranges cannot overflow.
    std::uniform_int_distribution<int64_t> dist(0, static_cast<int64_t>(b) - a - 1);
    return static_cast<int>(a + dist(engine_));
}

float Random::Range(float a, float b) {
    if (b <= a)
        return a;
    // uniform_real_distribution is half-open; include the top by drawing on a 2^24 grid.
    std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
    const float t = static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
    return a + (b - a) * t;
}

}  // namespace qb
