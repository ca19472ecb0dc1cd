#include "platform/sdl/output_limiter.h"

#include <algorithm>
#include <cmath>

namespace qb {

OutputLimiter::OutputLimiter(int sampleRate)
    : release_(1 - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void OutputLimiter::Process(float* samples, int frames, int channels) {
    for (int frame = 0; frame < frames; ++frame) {
        float* at = samples + static_cast<long>(frame) * channels;
        float peak = 0;
        for (int c = 0; c < channels; ++c) {
            at[c] *= kHeadroom;
            peak = std::max(peak, std::fabs(at[c]));
        }
        // Channels share one gain, so the stereo picture does not move.
        // A hair under the ceiling, so rounding in the product cannot carry a sample past it.
        const float allowed = peak > kCeiling ? kCeiling * 0.99999f / peak : 1.0f;
        gain_ = std::min(allowed, gain_ + (1 - gain_) * release_);
        for (int c = 0; c < channels; ++c)
            at[c] *= gain_;
    }
}

}  // namespace qb
