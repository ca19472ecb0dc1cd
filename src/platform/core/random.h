#pragma once
// The one seedable random source of the game. The same seed and the same input give the same game.

#include <cstdint>
#include <random>

namespace qb {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(uint32_t seed) { engine_.seed(seed); }
    // An integer in [a, b). Returns a when the range is empty (b <= a).
    int Range(int a, int b);
    // A float in [a, b].
    float Range(float a, float b);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

}  // namespace qb
