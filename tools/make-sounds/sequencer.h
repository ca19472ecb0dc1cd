// sequencer.h - a tiny step sequencer that renders a seamless music loop.
//
// A track is a line of text, one token per step, tokens separated by spaces; `|` marks bar
// lines for the reader and separates tokens like a space:
//   C5, F#4, Bb3   a note (name, optional # or b, octave; C4 is middle C)
//   C4+E4+G4       several notes struck together
//   x              a hit for a drum voice (its pitch is ignored)
//   -              hold the previous note one step longer
//   .              rest
// Each step lasts `stepSixteenths` sixteenth notes. Notes that start on a beat are played a
// little louder than those between beats, which is most of what makes a pattern groove.
//
// RenderLoop mixes every track and folds everything that rings past the loop's end back
// onto its start, so the last sample flows straight into the first: the file loops without
// a seam. A pattern whose length does not fill the loop exactly, or a token that is not
// understood, fails the render with a message naming the track and token.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments.h"
#include "samples.h"

namespace qb::sound {

struct Track {
    std::string_view name;
    std::string_view pattern;
    int stepSixteenths = 2;
    Instrument instrument = nullptr;
    float gain = 1.0f;
};

struct Loop {
    double bpm = 100.0;
    int bars = 8;  // of four beats
    std::vector<Track> tracks;
};

// One parsed note of a track, in steps.
struct StepNote {
    int step = 0;
    int lengthSteps = 1;
    double midi = 60.0;  // drums: 0
};

bool ParsePattern(std::string_view pattern, std::vector<StepNote>& notes, int& stepCount, std::string& error);
bool RenderLoop(const Loop& loop, Samples& out, std::string& error);

}  // namespace qb::sound
