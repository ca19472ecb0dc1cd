// samples.h - the sample buffer every generator works on, and the edits shared by all sounds.
//
// A sound is a mono buffer of floats at kSampleRate, nominally in [-1, 1]. Generators build
// one freely (any level), then the finishing steps here give it a clean start and end and a
// fixed peak level before it is written.
//
// Contract:
//   - SecondsToSamples rounds to the nearest sample.
//   - AddAt mixes `source` into `target` starting at `offset`; samples past the end of the
//     target are dropped, or, with `wrap`, folded back onto its start (loop rendering: a note
//     that rings over the loop's end keeps ringing at its start, so the seam is continuous).
//   - FadeEdges applies a raised-cosine fade-in and fade-out of the given lengths.
//   - NormalizePeak scales the buffer so its largest magnitude is `peakDb` dBFS (a silent
//     buffer is left alone).
#pragma once

#include <cstddef>
#include <vector>

namespace qb::sound {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

std::size_t SecondsToSamples(double seconds);
double SampleToSeconds(std::size_t index);

void AddAt(Samples& target, const Samples& source, std::size_t offset, bool wrap = false);
void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);
float PeakOf(const Samples& samples);
void NormalizePeak(Samples& samples, double peakDb);

}  // namespace qb::sound
