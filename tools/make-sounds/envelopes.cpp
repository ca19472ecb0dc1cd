/*
 * Computes amplitude envelopes as stateless functions of time, so moments can be asked for in any
 * order; Adsr::At combines Rise with a linear decay.
 */
#include "envelopes.h"

#include <cmath>
#include <numbers>

namespace qb::sound {

float Decay(double t, double tau) {
    if (t < 0.0) {
        return 0.0f;
    }
    return static_cast<float>(std::exp(-t / tau));
}

// Times at or before zero give 0, so callers delay a rise by passing `t - delay`.
float Rise(double t, double seconds) {
    if (t <= 0.0) {
        return 0.0f;
    }
    if (t >= seconds) {
        return 1.0f;
    }
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds));
}

static float HeldLevel(const Adsr& env, double t) {
    if (t < env.attack) {
        return Rise(t, env.attack);
    }
    const double intoDecay = t - env.attack;
    if (intoDecay < env.decay) {
        const float x = static_cast<float>(intoDecay / env.decay);
        return 1.0f + (env.sustain - 1.0f) * x;
    }
    return env.sustain;
}

float Adsr::At(double t, double gate) const {
    if (t < 0.0) {
        return 0.0f;
    }
    if (t < gate) {
        return HeldLevel(*this, t);
    }
    // With attack 0.01 and gate 0.005 the release starts from 0.5, not from the sustain level, so
    // a short note does not jump.
    const double intoRelease = t - gate;
    if (intoRelease >= release) {
        return 0.0f;
    }
    // Release from wherever the note was when the gate closed, on the same smooth curve.
    return HeldLevel(*this, gate) * (1.0f - Rise(intoRelease, release));
}

}  // namespace qb::sound
