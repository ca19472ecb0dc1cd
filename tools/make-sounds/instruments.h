// instruments.h - the voices of the music and the fanfares: one function per instrument.
//
// An instrument turns one note into a buffer that starts at the note's onset and runs until
// its sound has died away (release and ring included), so the caller only mixes it in at
// the right offset. Levels are nominal (peak about `velocity`); the mix sets the balance.
//
//   frequency  Hz; drums ignore it.
//   gate       seconds the note is held (the sequencer's note length).
//   velocity   0..1 loudness.
//   seed       seeds the noise of voices that have any, so each hit is its own yet the
//              whole render is repeatable.
#pragma once

#include <cstdint>

#include "samples.h"

namespace qb::sound {

struct Note {
    double frequency = 440.0;
    double gate = 0.25;
    float velocity = 1.0f;
    std::uint32_t seed = 1;
};

using Instrument = Samples (*)(const Note& note);

Samples Marimba(const Note& note);       // wooden bar: warm fundamental, quick bright overtone
Samples Glockenspiel(const Note& note);  // small bell for sparkles
Samples ChipLead(const Note& note);      // soft 25% pulse with late vibrato
Samples ChipPluck(const Note& note);     // short 12.5% pulse blip for arpeggios
Samples Brass(const Note& note);         // bright saw/pulse with an opening filter (fanfare)
Samples Flute(const Note& note);         // mellow sine/triangle with breath and vibrato
Samples SoftBass(const Note& note);      // triangle over a sine sub
Samples Kick(const Note& note);          // soft low thump
Samples Snare(const Note& note);         // light brushed snap
Samples Hat(const Note& note);           // closed hat tick
Samples Shaker(const Note& note);        // soft shaker swish

}  // namespace qb::sound
