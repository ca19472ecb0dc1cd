/*
 * Implements the low-pass and state-variable filters; Set and SetCutoff change coefficients only,
 * so a sweep carries on from the stored signal.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "samples.h"

namespace qb::sound {

// The tangent in Set runs off to infinity at half the sample rate; the 0.45 limit keeps it near
// 6.3.
static double ClampCutoff(double cutoffHz) {
    return std::clamp(cutoffHz, 1.0, 0.45 * kSampleRate);
}

void OnePoleLowpass::SetCutoff(double cutoffHz) {
    const double x = std::exp(-2.0 * std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate);
    coefficient_ = static_cast<float>(1.0 - x);
}

float OnePoleLowpass::Process(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

void StateVariableFilter::Set(double cutoffHz, double q) {
    g_ = std::tan(std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate);
    k_ = 1.0 / std::max(q, 0.1);
}

StateVariableFilter::Output StateVariableFilter::Process(float input) {
    // Solves for the high output first, as band and low are built from it.
    const double high = (input - (g_ + k_) * s1_ - s2_) / (1.0 + g_ * (g_ + k_));
    const double band = g_ * high + s1_;
    s1_ = g_ * high + band;
    const double low = g_ * band + s2_;
    s2_ = g_ * band + low;
    return {static_cast<float>(low), static_cast<float>(band), static_cast<float>(high)};
}

}  // namespace qb::sound
