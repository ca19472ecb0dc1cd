// music.h - the two background loops, written as patterns for the step sequencer.
//
//   MenuLoop  98 bpm, 8 bars (19.6 s), C major: marimba melody and arpeggios over a soft
//             bass with a shaker; calm, for the home screen.
//   GameLoop  108 bpm, 8 bars (17.8 s), F major: a chiptune pulse lead, plucked 16th-note
//             arpeggios, bouncy bass and light drums; busier, for playing.
//
// Both tempos make a sixteenth note a whole number of samples, so every note starts on an
// exact sample and the loop length is exact. Returns false with a message if a pattern is
// malformed (a composing mistake, caught by the tool's test).
#pragma once

#include <string>

#include "samples.h"

namespace qb::sound {

bool MenuLoop(Samples& out, std::string& error);
bool GameLoop(Samples& out, std::string& error);

}  // namespace qb::sound
