// The music is really mixed: the home screen through SDL's disk audio driver, which writes the
// mixed output to a file, is loud with the music on and silent with it off.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_audio_device.h"
#include "platform/services/services.h"
#include "progress/constants.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using MusicOutputTest = ShellTest;

// The loudest sample (0 to 1) of what the home screen mixed in about `seconds` of real time.
float LoudestSample(HeadlessWorld& world, TextResources& resources, const std::string& file, float seconds) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Uint16 format = 0;
    {
        SdlAudioDevice audio(
            {.resolver = [&resources](const std::string& path) -> std::optional<std::string> {
                PathResult found = resources.Find(path);
                return found.Ok() ? std::optional<std::string>(found.path.string()) : std::nullopt;
            }});
        EXPECT_TRUE(audio.IsOpen());
        // The driver writes the mixer's own format: 16-bit integers or 32-bit floats.
        Mix_QuerySpec(nullptr, &format, nullptr);
        const ScopedService<AudioDevice> useAudio(world.engine(), &audio);
        EXPECT_TRUE(world.LoadScene("HomeScreen"));
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            world.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        world.LoadScene("Plain");  // the music's source goes before the device
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 44100u) << "the driver wrote less than a quarter second";
    float loudest = 0;
    if (format == AUDIO_F32SYS) {
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            float sample = 0;
            std::memcpy(&sample, &bytes[i], 4);
            loudest = std::max(loudest, std::fabs(sample));
        }
    } else {
        EXPECT_EQ(format, AUDIO_S16SYS);
        for (size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            int16_t sample = 0;
            std::memcpy(&sample, &bytes[i], 2);
            loudest = std::max(loudest, std::fabs(static_cast<float>(sample) / 32768.0f));
        }
    }
    return loudest;
}

TEST_F(MusicOutputTest, TheMixedOutputCarriesTheMusicOnlyWhileItIsOn) {
    world.engine().RegisterScene("Plain", [](Engine&) {});
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qb_music_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    world.prefs().SetInt(Constants::PREFS_SOUND_ON, 0);  // no click or other effect in the mix
    world.prefs().SetInt(Constants::PREFS_MUSIC_ON, 1);
    const float on = LoudestSample(world, resources, (folder / "on.raw").string(), 1.0f);
    world.prefs().SetInt(Constants::PREFS_MUSIC_ON, 0);
    const float off = LoudestSample(world, resources, (folder / "off.raw").string(), 1.0f);
    std::filesystem::remove_all(folder);

    // The home loop peaks at -9 dBFS (0.35), played at 0.8.
    EXPECT_GT(on, 0.05f) << "the mix was nearly silent";
    EXPECT_LT(on, 0.5f) << "louder than the loop itself";
    EXPECT_EQ(off, 0.0f);
}

}  // namespace
}  // namespace qb::test
