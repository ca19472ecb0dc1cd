/*
 * Generates waveforms one sample at a time from a phase kept in cycles, and corrects the jumps of
 * the pulse and saw with PolyBlep to reduce aliasing.
 */
#include "oscillators.h"

#include <cmath>
#include <numbers>

#include "samples.h"

namespace qb::sound {

namespace {

// Returns the phase before stepping, then wraps it to [0, 1). Accumulating lets the frequency
// change on any sample without a jump in the wave.
double Advance(double& phase, double frequency) {
    const double current = phase;
    phase += frequency / kSampleRate;
    phase -= std::floor(phase);
    return current;
}

// PolyBLEP residual for a unit step at phase 0, spread over one sample on each side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

}  // namespace

float SineOsc::Next(double frequency) {
    const double p = Advance(phase_, frequency);
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
}

float TriangleOsc::Next(double frequency) {
    const double p = Advance(phase_, frequency);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float PulseOsc::Next(double frequency) {
    const double dt = frequency / kSampleRate;
    const double p = Advance(phase_, frequency);
    double value = p < duty_ ? 1.0 : -1.0;
    value += PolyBlep(p, dt);
    // Shifts the phase so the falling edge lies at 0: with duty 0.25, p = 0.1 becomes 0.85.
    double fall = p - duty_;
    fall -= std::floor(fall);
    value -= PolyBlep(fall, dt);
    // A 25 percent pulse averages -0.5; removing that offset keeps it from thumping as notes start
    // and stop.
    const double dc = 2.0 * duty_ - 1.0;
    return static_cast<float>(value - dc);
}

float SawOsc::Next(double frequency) {
    const double dt = frequency / kSampleRate;
    const double p = Advance(phase_, frequency);
    return static_cast<float>(2.0 * p - 1.0 - PolyBlep(p, dt));
}

float Noise::Next() {
    // Xorshift: a zero state would stay zero for good. The divisor below is half of 2^32 - 1,
    // mapping the state to -1..1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
}

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace qb::sound
