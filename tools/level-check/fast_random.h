#pragma once
// A small, fast random source for the level simulations (xoshiro128** seeded by splitmix64).
//
// The checker plays thousands of games per level, so the generator must be cheap; it need
// not match the game's own generator, only draw uniformly. Same seed, same sequence.
//
//   FastRandom random(seed);
//   int32_t cell = random.Below(emptyCount);   // uniform in [0, emptyCount)

#include <array>
#include <cstdint>

namespace qb {

class FastRandom {
public:
    explicit FastRandom(uint64_t seed) {
        for (uint32_t& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
        }
        if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
            state_[0] = 1;  // the all-zero state would repeat forever
        }
    }

    uint32_t Next() {
        const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
        const uint32_t t = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 11);
        return result;
    }

    // Uniform in [0, bound); bound must be at least 1. Multiply-shift: the bias is below
    // 2^-27 for the bounds used here (at most 16 cells or a few spawn entries).
    int32_t Below(int32_t bound) {
        return static_cast<int32_t>((static_cast<uint64_t>(Next()) * static_cast<uint32_t>(bound)) >> 32);
    }

private:
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::array<uint32_t, 4> state_ = {};
};

}  // namespace qb
