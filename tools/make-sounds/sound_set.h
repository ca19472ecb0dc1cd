// sound_set.h - the list of files the game ships, and how each one is finished.
//
// Each entry names its file (without ".wav"), its generator (an effect or a music loop)
// and its mastering: the peak it is normalised to, in dBFS, and the fades on its edges, in
// seconds. Effects fade in and out over a few milliseconds
// so no file starts or ends on a jump. Music loops get no fades: the sequencer already made
// their end continue into their start, and a fade there would put a dip in every loop.
//
// BuildSound runs the generator and finishes the buffer; it returns false with a message
// when the generator fails (only the pattern-driven music loops can).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "samples.h"

namespace qb::sound {

struct SoundRecipe {
    std::string_view name;
    Samples (*effect)() = nullptr;                             // an effect, which cannot fail ...
    bool (*loop)(Samples& out, std::string& error) = nullptr;  // ... or a music loop, which can
    double peakDb = -6.0;
    double fadeIn = 0.0;   // seconds
    double fadeOut = 0.0;  // seconds
};

std::span<const SoundRecipe> AllSounds();
bool BuildSound(const SoundRecipe& recipe, Samples& out, std::string& error);

}  // namespace qb::sound
