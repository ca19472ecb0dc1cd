// The output limiter: whatever the voices add up to, no sample passes the ceiling; a single
// effect is only scaled by the headroom; the gain comes back after a peak.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/output_limiter.h"

namespace qb::test {
namespace {

constexpr int kRate = 44100;

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

// Stereo: a 440 Hz tone of `amplitude` for `seconds`, the same on both channels.
std::vector<float> Tone(float amplitude, float seconds) {
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const float s = amplitude * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
        samples.push_back(s);
        samples.push_back(s);
    }
    return samples;
}

TEST(OutputLimiter, NoSamplePassesTheCeilingHoweverLoudTheSum) {
    for (const float sum : {0.9f, 1.5f, 4.0f, 40.0f}) {
        std::vector<float> samples = Tone(sum, 0.5f);
        samples[1000] = -sum * 3;  // a single spike
        OutputLimiter limiter(kRate);
        limiter.Process(samples.data(), static_cast<int>(samples.size() / 2), 2);
        EXPECT_LE(PeakOf(samples), OutputLimiter::kCeiling) << "a sum of " << sum;
        EXPECT_GT(PeakOf(samples), 0.8f * OutputLimiter::kCeiling) << "a sum of " << sum << " is not lost";
    }
}

TEST(OutputLimiter, ASingleEffectIsOnlyScaledByTheHeadroom) {
    const std::vector<float> original = Tone(0.7f, 0.2f);  // the fanfare peaks at -3 dBFS
    std::vector<float> samples = original;
    OutputLimiter limiter(kRate);
    limiter.Process(samples.data(), static_cast<int>(samples.size() / 2), 2);
    for (size_t i = 0; i < samples.size(); ++i)
        ASSERT_FLOAT_EQ(samples[i], original[i] * OutputLimiter::kHeadroom) << i;
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(OutputLimiter, GainComesBackAfterAPeak) {
    std::vector<float> loud = Tone(3.0f, 0.1f);
    std::vector<float> quiet = Tone(0.2f, 1.0f);
    OutputLimiter limiter(kRate);
    limiter.Process(loud.data(), static_cast<int>(loud.size() / 2), 2);
    EXPECT_LT(limiter.Gain(), 0.5f);
    limiter.Process(quiet.data(), static_cast<int>(quiet.size() / 2), 2);
    EXPECT_GT(limiter.Gain(), 0.999f) << "one second after the peak the gain is back";
}

}  // namespace
}  // namespace qb::test
