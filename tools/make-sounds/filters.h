// filters.h - small filters for shaping tones and noise, processed one sample at a time.
//
//   OnePoleLowpass / OnePoleHighpass: 6 dB per octave, for gentle darkening and DC removal.
//   StateVariableFilter: 12 dB per octave low-, band- and high-pass outputs from one state
//   (the trapezoidal "TPT" form), stable while its cutoff sweeps every sample, which the
//   whoosh needs. Resonance is set by q (0.5 = no peak, higher = a sharper peak).
//
// Cutoffs are in Hz and clamped below Nyquist.
#pragma once

namespace qb::sound {

class OnePoleLowpass {
public:
    explicit OnePoleLowpass(double cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(double cutoffHz);
    float Process(float input);

private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

class OnePoleHighpass {
public:
    explicit OnePoleHighpass(double cutoffHz) : lowpass_(cutoffHz) {}
    float Process(float input) { return input - lowpass_.Process(input); }

private:
    OnePoleLowpass lowpass_;
};

class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    StateVariableFilter(double cutoffHz, double q) { Set(cutoffHz, q); }
    void Set(double cutoffHz, double q);
    Output Process(float input);

private:
    double g_ = 0.0;
    double k_ = 2.0;
    double s1_ = 0.0;
    double s2_ = 0.0;
};

}  // namespace qb::sound
