/*
 * Converts between time and sample positions, and mixes, fades and rescales float buffers in
 * place. Nothing is kept between calls; the buffer passed in is the only state. FadeEdges gets its
 * lengths from SecondsToSamples and NormalizePeak gets its gain from PeakOf, so the level is
 * measured on whatever earlier edits left behind.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb::sound {

std::size_t SecondsToSamples(double seconds) {
    if (seconds <= 0.0) {
        return 0;
    }
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double SampleToSeconds(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

void AddAt(Samples& target, const Samples& source, std::size_t offset, bool wrap) {
    const std::size_t size = target.size();
    if (size == 0) {
        return;
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        // With a target of 10, an offset of 8 and four source samples, wrapping writes to 8, 9, 0
        // and 1. A source longer than the target goes round again and adds onto itself.
        std::size_t at = offset + i;
        if (at >= size) {
            if (!wrap) {
                return;
            }
            at %= size;
        }
        target[at] += source[i];
    }
}

static float RaisedCosine(double x) {
    // 0 at x = 0, 1 at x = 1, with zero slope at both ends so the fade itself makes no click.
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}

void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t size = samples.size();
    // Capping at the buffer size keeps both loops in range; in a short sound the fades may
    // overlap, and their factors then multiply. A zero length skips its loop, and so the division
    // by it.
    const std::size_t fadeIn = std::min(SecondsToSamples(fadeInSeconds), size);
    const std::size_t fadeOut = std::min(SecondsToSamples(fadeOutSeconds), size);
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The very last sample lands on exactly zero.
        samples[size - 1 - i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(fadeOut));
    }
}

float PeakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void NormalizePeak(Samples& samples, double peakDb) {
    const float peak = PeakOf(samples);
    if (peak <= 0.0f) {
        return;
    }
    // A peakDb of -20 is an amplitude of 0.1, so a peak of 0.5 gives a gain of 0.2.
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& s : samples) {
        s *= gain;
    }
}

}  // namespace qb::sound
