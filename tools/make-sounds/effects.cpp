/*
 * Synthesises the effects from oscillators and noise. A generator allocates a silent buffer of
 * fixed length, then fills it sample by sample under envelopes, or mixes in bubbles, bells, wood
 * hits or instrument notes rendered into buffers of their own. Oscillators and filters live for
 * one call and carry phase or state between samples, so each must be stepped once per sample, in
 * order. Noise seeds are constants or derive from a note's index, which makes the output
 * repeatable.
 */
#include "effects.h"

#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace qb::sound {

namespace {

Samples Silence(double seconds) {
    return Samples(SecondsToSamples(seconds), 0.0f);
}

// Interpolates by equal ratios, which the ear hears as an even glide: halfway from 450 to 2800 Hz
// gives about 1122 Hz, not 1625. Clamping x holds the end pitch once a sweep is over. Keep both
// ends above zero, since `from` is a divisor.
double Exponential(double from, double to, double x) {
    const double clamped = std::fmin(std::fmax(x, 0.0), 1.0);
    return from * std::pow(to / from, clamped);
}

// A bubble: a sine whose pitch rises quickly while it fades, the sound of a small air pocket
// breaking the surface. Mixed into `out` at `start` seconds.
void AddBubble(Samples& out, double start, double fromHz, double toHz, double seconds, float level) {
    // The pitch arrives at `toHz` after `seconds` and stays there while the tail fades. At 2.5
    // times `seconds` the decay has run 6.25 time constants, down to about 0.002, so the buffer
    // can stop without a click.
    Samples bubble = Silence(seconds * 2.5);
    SineOsc sine;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
        const double t = SampleToSeconds(i);
        const double f = Exponential(fromHz, toHz, t / seconds);
        bubble[i] = sine.Next(f) * Rise(t, 0.004) * Decay(t, seconds * 0.4) * level;
    }
    AddAt(out, bubble, SecondsToSamples(start));
}

// A struck bell of inharmonic partials, used by the coin.
void AddBell(Samples& out, double start, double hz, float level) {
    // Higher partials start quieter and die sooner, so the strike is bright and the ring settles
    // to the fundamental.
    static constexpr double kRatio[4] = {1.0, 2.0, 3.01, 4.16};
    static constexpr float kLevel[4] = {1.0f, 0.32f, 0.16f, 0.06f};
    static constexpr double kTau[4] = {0.16, 0.08, 0.045, 0.025};
    Samples bell = Silence(0.5);
    SineOsc partial[4];
    for (std::size_t i = 0; i < bell.size(); ++i) {
        const double t = SampleToSeconds(i);
        float s = 0.0f;
        for (int p = 0; p < 4; ++p) {
            s += kLevel[p] * partial[p].Next(hz * kRatio[p]) * Decay(t, kTau[p]);
        }
        bell[i] = s * Rise(t, 0.0015) * level;
    }
    AddAt(out, bell, SecondsToSamples(start));
}

// A woodblock: a short high ring with a quicker overtone and a tiny noise knock.
Samples WoodBlock(double hz, std::uint32_t seed) {
    Samples out = Silence(0.09);
    SineOsc tone;
    SineOsc overtone;
    Noise noise(seed);
    StateVariableFilter knock(hz * 1.5, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        float s = tone.Next(hz) * Decay(t, 0.014);
        s += 0.35f * overtone.Next(hz * 2.31) * Decay(t, 0.006);
        s += 0.4f * knock.Process(noise.Next()).band * Decay(t, 0.003);
        out[i] = s * Rise(t, 0.0008);
    }
    FadeEdges(out, 0.0, 0.02);
    return out;
}

// `start` and `gate` are in seconds; `midi` is a note number, where 69 is 440 Hz and a step of 1
// is a semitone.
struct TimedNote {
    double start;
    double midi;
    double gate;
    float velocity;
};

void AddNotes(Samples& out, Instrument instrument, const TimedNote* notes, int count) {
    for (int i = 0; i < count; ++i) {
        Note note;
        note.frequency = MidiToHz(notes[i].midi);
        note.gate = notes[i].gate;
        note.velocity = notes[i].velocity;
        // Gives each note of a table its own noise seed; the numbering restarts at 1234 with each
        // call.
        note.seed = 1234u + static_cast<std::uint32_t>(i);
        AddAt(out, instrument(note), SecondsToSamples(notes[i].start));
    }
}

}  // namespace

// Scales every sine by one ratio (12 semitones give 2, 7 about 1.498) while the times stay fixed,
// so higher variants last as long. The second bubble ends at 0.045 + 2.5 * 0.060 = 0.195 s, inside
// the 0.26 s buffer.
Samples Merge(double semitones) {
    const double pitch = std::pow(2.0, semitones / 12.0);
    Samples out = Silence(0.26);
    AddBubble(out, 0.000, 240.0 * pitch, 560.0 * pitch, 0.075, 1.0f);
    AddBubble(out, 0.045, 380.0 * pitch, 820.0 * pitch, 0.060, 0.55f);
    // A little low body under the bubbles so the pop has weight without any edge.
    SineOsc body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        out[i] += 0.25f * body.Next(150.0 * pitch) * Rise(t, 0.003) * Decay(t, 0.03);
    }
    OnePoleLowpass soften(5000.0);
    for (float& s : out) {
        s = soften.Process(s);
    }
    return out;
}

Samples Coin() {
    Samples out = Silence(0.42);
    AddBell(out, 0.000, MidiToHz(91), 1.0f);   // G6
    AddBell(out, 0.030, MidiToHz(98), 0.55f);  // D7, a fifth above, a moment later
    return out;
}

Samples Flight() {
    const double length = 0.5;
    Samples out = Silence(length);
    Noise noise(77);
    StateVariableFilter air(500.0, 1.4);
    SineOsc whistle;
    OnePoleLowpass soften(7000.0);  // keeps the air from turning into hiss
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        const double x = t / length;
        // The band sweeps up as the monster leaves and settles as it arrives.
        const double centre =
            x < 0.55 ? Exponential(450.0, 2800.0, x / 0.55) : Exponential(2800.0, 1900.0, (x - 0.55) / 0.45);
        // Both sweeps meet at 2800 Hz when x is 0.55 (0.275 s), so the centre does not jump.
        air.Set(centre, 1.4);
        // Full at 0.16 s, held until 0.2, then falling to zero at 0.2 + 0.3 = 0.5 s, the buffer's
        // end. Changing `length` means changing these times too.
        const float swell = Rise(t, 0.16) * (1.0f - Rise(t - 0.2, 0.3));
        float s = air.Process(noise.Next()).band;
        s += 0.08f * whistle.Next(centre * 0.5);
        out[i] = soften.Process(s) * swell;
    }
    return out;
}

Samples LevelUp() {
    Samples out = Silence(1.5);
    static constexpr TimedNote kLead[] = {
        {0.00, 67, 0.08, 0.8f},   // G4
        {0.09, 72, 0.08, 0.85f},  // C5
        {0.18, 76, 0.08, 0.9f},   // E5
        {0.27, 79, 0.12, 0.95f},  // G5
        {0.42, 76, 0.07, 0.8f},   // E5
        {0.51, 84, 0.80, 1.0f},   // C6, held
    };
    static constexpr TimedNote kChord[] = {
        {0.51, 72, 0.78, 0.45f},  // C5
        {0.51, 76, 0.78, 0.40f},  // E5
        {0.51, 79, 0.78, 0.40f},  // G5
        {0.51, 48, 0.78, 0.50f},  // C3, a bass to stand on
    };
    static constexpr TimedNote kSparkle[] = {
        {0.51, 91, 0.1, 0.35f},   // G6
        {0.59, 96, 0.1, 0.30f},   // C7
        {0.67, 100, 0.1, 0.28f},  // E7
        {0.75, 103, 0.1, 0.25f},  // G7
    };
    AddNotes(out, Brass, kLead, 6);
    // The first three chord entries are brass and the fourth is the bass, so the order of `kChord`
    // matters. The held C6 ends at 0.51 + 0.80 + Brass's 0.18 s release = 1.49 s, just inside the
    // buffer.
    AddNotes(out, Brass, kChord, 3);
    AddNotes(out, SoftBass, kChord + 3, 1);
    AddNotes(out, Glockenspiel, kSparkle, 4);
    return out;
}

Samples GameOver() {
    Samples out = Silence(1.5);
    static constexpr TimedNote kPhrase[] = {
        {0.00, 79, 0.22, 0.9f},   // G5
        {0.28, 76, 0.22, 0.85f},  // E5
        {0.56, 74, 0.22, 0.8f},   // D5
        {0.84, 72, 0.40, 0.85f},  // C5, held and let go
    };
    static constexpr TimedNote kUnder[] = {
        {0.00, 60, 0.5, 0.45f},  // C4
        {0.56, 53, 0.5, 0.45f},  // F3
        {0.84, 48, 0.5, 0.5f},   // C3
    };
    // The flute's 0.25 s release outlasts the 0.06 s gap between notes, so the phrase sounds
    // joined.
    AddNotes(out, Flute, kPhrase, 4);
    AddNotes(out, Marimba, kUnder, 3);
    return out;
}

Samples Tick() {
    return WoodBlock(2100.0, 5);
}

// The hits start half a second apart in a one-second buffer, so the gap across the loop point
// equals the gap inside it.
Samples TickLoop() {
    Samples out = Silence(1.0);
    AddAt(out, WoodBlock(2100.0, 5), 0);
    Samples tock = WoodBlock(1600.0, 6);
    for (float& s : tock) {
        s *= 0.7f;
    }
    AddAt(out, tock, SecondsToSamples(0.5));
    return out;
}

Samples Button() {
    Samples out = Silence(0.06);
    SineOsc tone;
    Noise noise(11);
    StateVariableFilter snap(3500.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        // Starts at 1200 Hz and drops towards 700, passing about 884 after 6 ms.
        const double f = 700.0 + 500.0 * Decay(t, 0.006);
        float s = tone.Next(f) * Decay(t, 0.009);
        s += 0.35f * snap.Process(noise.Next()).band * Decay(t, 0.0015);
        out[i] = s * Rise(t, 0.0008);
    }
    return out;
}

Samples Spawn() {
    Samples out = Silence(0.13);
    SineOsc tone;
    OnePoleLowpass soften(2500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleToSeconds(i);
        // The glide ends at 60 ms; the pitch then holds at 300 Hz under the fading tail.
        const double f = Exponential(640.0, 300.0, t / 0.06);
        out[i] = soften.Process(tone.Next(f) * Rise(t, 0.004) * Decay(t, 0.025));
    }
    return out;
}

}  // namespace qb::sound
