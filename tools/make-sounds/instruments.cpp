/*
 * Renders single notes into their own buffers, one function per voice. Voices that sustain size
 * the buffer with Adsr's Length(gate), so it ends when the release does. Struck voices do not read
 * the gate: they fade by Decay within a length that is fixed or, for the marimba, set by pitch,
 * and close with FadeEdges because an exponential never reaches zero. Oscillators, filters and
 * noise sources are local, so notes do not affect one another.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelopes.h"
#include "filters.h"
#include "oscillators.h"

namespace qb::sound {

namespace {

Samples Silence(double seconds) {
    return Samples(SecondsToSamples(seconds), 0.0f);
}

// Slow vibrato that fades in after `delay`, as a player would add it to a held note.
double Vibrato(double t, double delay, double depthSemitones) {
    // The result is a factor for the frequency, not a pitch in Hz. Before `delay` Rise is 0 and
    // the factor is exactly 1; at a depth of 0.18 semitones it later swings by about 1 percent
    // either way.
    const double amount = Rise(t - delay, 0.25) * depthSemitones;
    return std::pow(2.0, amount * std::sin(2.0 * std::numbers::pi * 5.2 * t) / 12.0);
}

}  // namespace

Samples Marimba(const Note& note) {
    // Low bars ring longer than high ones.
    const double tau = std::clamp(0.42 * std::pow(262.0 / note.frequency, 0.35), 0.12, 0.8);
    // Six time constants bring the fundamental to about 0.0025. At 262 Hz tau is 0.42 and the 2.52
    // s is cut to 2.0; at 1046 Hz tau is about 0.26 and the buffer about 1.55 s.
    Samples out = Silence(std::min(6.0 * tau, 2.0));
    SineOsc fundamental;
    SineOsc overtone;  // a tuned marimba bar's second mode sits near four times the pitch
    SineOsc body;
    Noise mallet(note.seed);
    OnePoleLowpass malletTone(2500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        const float attack = Rise(t, 0.002);
        float s = fundamental.Next(note.frequency) * Decay(t, tau);
        s += 0.22f * overtone.Next(note.frequency * 3.93) * Decay(t, tau * 0.12);
        s += 0.10f * body.Next(note.frequency * 2.0) * Decay(t, tau * 0.3);
        s += 0.10f * malletTone.Process(mallet.Next()) * Decay(t, 0.004);
        out[i] = s * attack * note.velocity;
    }
    FadeEdges(out, 0.0, 0.05);
    return out;
}

Samples Glockenspiel(const Note& note) {
    Samples out = Silence(1.2);
    SineOsc partial1;
    SineOsc partial2;
    SineOsc partial3;
    // Partials that would land near or above Nyquist are left out: they would alias into
    // unrelated, piercing tones.
    const float level2 = note.frequency * 2.76 < 16000.0 ? 0.30f : 0.0f;
    // At G7, about 3136 Hz, this partial would be at 16934 Hz and is dropped, while the 2.76 one
    // at 8655 Hz stays.
    const float level3 = note.frequency * 5.40 < 16000.0 ? 0.10f : 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        float s = partial1.Next(note.frequency) * Decay(t, 0.35);
        s += level2 * partial2.Next(note.frequency * 2.76) * Decay(t, 0.10);
        s += level3 * partial3.Next(note.frequency * 5.40) * Decay(t, 0.04);
        out[i] = s * Rise(t, 0.0015) * note.velocity;
    }
    FadeEdges(out, 0.0, 0.1);
    return out;
}

// Pulse and sine share one frequency, so vibrato bends them together and the sine strengthens the
// fundamental. The two low-passes in series double the slope to about 12 dB per octave, taking the
// edge off the pulse.
Samples ChipLead(const Note& note) {
    const Adsr env{.attack = 0.006, .decay = 0.12, .sustain = 0.55f, .release = 0.07};
    Samples out = Silence(env.Length(note.gate));
    PulseOsc pulse(0.25);
    SineOsc sine;
    OnePoleLowpass tone1(3200.0);
    OnePoleLowpass tone2(4200.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        const double f = note.frequency * Vibrato(t, 0.18, 0.18);
        float s = 0.75f * pulse.Next(f) + 0.35f * sine.Next(f);
        s = tone2.Process(tone1.Process(s));
        out[i] = s * env.At(t, note.gate) * note.velocity;
    }
    return out;
}

Samples ChipPluck(const Note& note) {
    Samples out = Silence(0.25);
    PulseOsc pulse(0.125);
    OnePoleLowpass tone1(2600.0);
    OnePoleLowpass tone2(3600.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        const float s = tone2.Process(tone1.Process(pulse.Next(note.frequency)));
        out[i] = s * Rise(t, 0.003) * Decay(t, 0.055) * note.velocity;
    }
    // By 0.25 s the 55 ms decay has run about 4.5 time constants, leaving roughly 1 percent for
    // this fade to remove.
    FadeEdges(out, 0.0, 0.03);
    return out;
}

Samples Brass(const Note& note) {
    const Adsr env{.attack = 0.012, .decay = 0.15, .sustain = 0.7f, .release = 0.18};
    Samples out = Silence(env.Length(note.gate));
    SawOsc saw;
    PulseOsc pulse(0.4);
    StateVariableFilter filter(800.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        const double f = note.frequency * Vibrato(t, 0.25, 0.12);
        // The filter opens with the attack and settles back a little: a soft brassy "bwah".
        const double cutoff = 700.0 + 2600.0 * Rise(t, 0.03) * (0.6 + 0.4 * Decay(t, 0.2));
        // Caps the cutoff by pitch so low notes stay dark: C3 at 131 Hz stops at about 1185 Hz,
        // whereas G5 at 784 Hz has a cap of 5104, above the sweep's peak, and is not limited.
        filter.Set(std::min(cutoff, note.frequency * 6.0 + 400.0), 0.7);
        // The pulse runs 0.3 percent sharp, so it drifts slowly against the saw and thickens the
        // tone.
        const float raw = 0.5f * saw.Next(f) + 0.4f * pulse.Next(f * 1.003);
        out[i] = filter.Process(raw).low * env.At(t, note.gate) * note.velocity;
    }
    return out;
}

Samples Flute(const Note& note) {
    const Adsr env{.attack = 0.04, .decay = 0.2, .sustain = 0.8f, .release = 0.25};
    Samples out = Silence(env.Length(note.gate));
    SineOsc sine;
    TriangleOsc triangle;
    Noise breath(note.seed);
    // Breath noise is centred an octave above the note, which ties it to the pitch; it is set once
    // and does not follow the vibrato.
    StateVariableFilter breathTone(note.frequency * 2.0, 2.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        const double f = note.frequency * Vibrato(t, 0.2, 0.22);
        float s = 0.8f * sine.Next(f) + 0.25f * triangle.Next(f);
        s += 0.05f * breathTone.Process(breath.Next()).band;
        out[i] = s * env.At(t, note.gate) * note.velocity;
    }
    return out;
}

Samples SoftBass(const Note& note) {
    const Adsr env{.attack = 0.008, .decay = 0.2, .sustain = 0.7f, .release = 0.08};
    Samples out = Silence(env.Length(note.gate));
    TriangleOsc triangle;
    SineOsc sub;
    OnePoleLowpass tone(1200.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        // Only the triangle is filtered, since a sine has no harmonics to remove.
        const float s = 0.6f * tone.Process(triangle.Next(note.frequency)) + 0.5f * sub.Next(note.frequency);
        out[i] = s * env.At(t, note.gate) * note.velocity;
    }
    return out;
}

Samples Kick(const Note& note) {
    Samples out = Silence(0.3);
    SineOsc body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        // Falls from 128 Hz towards 48, at about 77 after 25 ms; the drop supplies the thump.
        const double f = 48.0 + 80.0 * Decay(t, 0.025);
        out[i] = body.Next(f) * Rise(t, 0.002) * Decay(t, 0.09) * note.velocity;
    }
    FadeEdges(out, 0.0, 0.05);
    return out;
}

Samples Snare(const Note& note) {
    Samples out = Silence(0.22);
    Noise noise(note.seed);
    StateVariableFilter tone(2200.0, 0.8);
    SineOsc body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        // The noise outlasts the 185 Hz body, with time constants of 50 against 30 ms, so the tail
        // is mostly rustle.
        float s = 0.8f * tone.Process(noise.Next()).band * Decay(t, 0.05);
        s += 0.35f * body.Next(185.0) * Decay(t, 0.03);
        out[i] = s * Rise(t, 0.001) * note.velocity;
    }
    FadeEdges(out, 0.0, 0.04);
    return out;
}

Samples Hat(const Note& note) {
    Samples out = Silence(0.1);
    Noise noise(note.seed);
    StateVariableFilter tone(7500.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        out[i] = tone.Process(noise.Next()).high * Rise(t, 0.001) * Decay(t, 0.018) * note.velocity;
    }
    FadeEdges(out, 0.0, 0.03);
    return out;
}

Samples Shaker(const Note& note) {
    Samples out = Silence(0.14);
    Noise noise(note.seed);
    StateVariableFilter tone(5500.0, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        // A 12 ms rise, against 1 ms for the hat, turns a noise burst from a tick into a swish.
        out[i] = tone.Process(noise.Next()).band * Rise(t, 0.012) * Decay(t, 0.03) * note.velocity;
    }
    FadeEdges(out, 0.0, 0.04);
    return out;
}

}  // namespace qb::sound
