// A level end through SDL's disk audio driver, which writes the mixed output to a file in
// real time: the merges, the goal flights, the fanfare and the coins of a cleared board,
// played on the schedule the board plays them (three coins landing every tenth of a second
// while the fanfare sounds). The output must have no sample at full scale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/log.h"
#include "platform/sdl/output_limiter.h"
#include "platform/sdl/sdl_audio_device.h"

namespace qb::test {
namespace {

TEST(LevelEndAudio, OverlappingEffectsNeverReachFullScale) {
    Log::SetEcho(false);
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("quibblox-level-end-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        SdlAudioDevice audio({.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR})});
        ASSERT_TRUE(audio.IsOpen());
        for (int i = 0; i < 3; ++i)
            audio.PlayOneShot("sounds/merge", 1);
        SDL_Delay(80);
        for (int i = 0; i < 3; ++i)
            audio.PlayOneShot("sounds/flight", 0.5f);
        audio.PlayOneShot("sounds/level_up", 1);
        for (int tick = 0; tick < 25; ++tick) {
            for (int coin = 0; coin < 3; ++coin)
                audio.PlayOneShot("sounds/coin", 1);
            if (tick % 4 == 0)
                audio.PlayOneShot("sounds/merge_3", 1);
            SDL_Delay(100);
        }
        SDL_Delay(500);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");

    std::ifstream file(out, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample))
        samples.push_back(sample);
    std::filesystem::remove(out);
    ASSERT_GT(samples.size(), 44100u * 2) << "at least a second of sound";
    float peak = 0;
    size_t atFullScale = 0;
    for (const float s : samples) {
        peak = std::max(peak, std::fabs(s));
        atFullScale += std::fabs(s) >= 1.0f ? 1 : 0;
    }
    std::printf("level end: %zu samples, peak %.4f (%.2f dBFS), %zu at full scale\n", samples.size(), peak,
                20 * std::log10(peak), atFullScale);
    EXPECT_EQ(atFullScale, 0u);
    EXPECT_LE(peak, OutputLimiter::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.5f) << "the level end is heard";
}

}  // namespace
}  // namespace qb::test
