// The music is really mixed: the home screen through SDL's disk audio driver, which writes the
// mixed output to a file, is loud with the music on and silent with it off.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

// The loudest sample of what the home screen mixed in about `seconds` of real time.
int LoudestSample(HeadlessWorld& world, TextResources& resources, const std::string& file, float seconds) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlAudioDevice audio(
            {.resolver = [&resources](const std::string& path) -> std::optional<std::string> {
                PathResult found = resources.Find(path);
                return found.Ok() ? std::optional<std::string>(found.path.string()) : std::nullopt;
            }});
        EXPECT_TRUE(audio.IsOpen());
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
    int loudest = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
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
    const int on = LoudestSample(world, resources, (folder / "on.raw").string(), 1.0f);
    world.prefs().SetInt(Constants::PREFS_MUSIC_ON, 0);
    const int off = LoudestSample(world, resources, (folder / "off.raw").string(), 1.0f);
    std::filesystem::remove_all(folder);

    EXPECT_GT(on, 1000) << "the home loop peaks near -9 dBFS; the mix was nearly silent";
    EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace qb::test
