// envelopes.h - amplitude shapes as plain functions of time (seconds since the note began).
//
//   Decay(t, tau)          exp(-t / tau): a struck or plucked sound dying away.
//   Rise(t, seconds)       0 -> 1 over `seconds` on a raised-cosine curve, then 1.
//   Adsr{...}.At(t, gate)  attack, decay to sustain, hold while t < gate, then release.
//                          After gate + release it is exactly 0.
#pragma once

namespace qb::sound {

float Decay(double t, double tau);
float Rise(double t, double seconds);

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.1;

    float At(double t, double gate) const;
    double Length(double gate) const { return gate + release; }
};

}  // namespace qb::sound
