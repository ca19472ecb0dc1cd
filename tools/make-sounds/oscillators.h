// oscillators.h - the tone and noise sources of the synthesiser.
//
// Every oscillator keeps its own phase in [0, 1) and is advanced one sample at a time with
// the frequency for that sample, so pitch sweeps and vibrato are just a changing argument.
// Pulse and saw are band-limited with PolyBLEP corrections: naive square edges alias into
// a hiss that turns harsh after hundreds of repeats.
//
// Noise is a 32-bit xorshift with a fixed seed: the same seed gives the same noise on every
// machine (std::random distributions are not portable, so none are used).
#pragma once

#include <cstdint>

namespace qb::sound {

class SineOsc {
public:
    explicit SineOsc(double startPhase = 0.0) : phase_(startPhase) {}
    float Next(double frequency);

private:
    double phase_;
};

class TriangleOsc {
public:
    float Next(double frequency);

private:
    double phase_ = 0.0;
};

// Pulse wave with the given duty cycle (0.5 = square), DC removed so it centres on zero.
class PulseOsc {
public:
    explicit PulseOsc(double duty) : duty_(duty) {}
    float Next(double frequency);

private:
    double duty_;
    double phase_ = 0.0;
};

class SawOsc {
public:
    float Next(double frequency);

private:
    double phase_ = 0.0;
};

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    float Next();  // uniform in [-1, 1]

private:
    std::uint32_t state_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz), equal temperament.
double MidiToHz(double note);

}  // namespace qb::sound
