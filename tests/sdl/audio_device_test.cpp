// The mixer-backed audio device on SDL's dummy audio driver: voices play, loop, stop and are
// asked about; broken clips are silence and one line; without a sound card it stays silent.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/sdl_audio_device.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

// A mono 16-bit WAV of `seconds` of a quiet tone.
std::string Wav(float seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds);
    std::string data;
    auto u32 = [&data](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&data](uint16_t v) {
        data += static_cast<char>(v & 0xff);
        data += static_cast<char>(v >> 8);
    };
    data += "RIFF";
    u32(36 + samples * 2);
    data += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    data += "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>((i % 50) * 40 - 1000)));
    return data;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        resources_.Write("sounds/tone.wav", Wav(2));
        resources_.Write("sounds/broken.wav", "RIFF not really");
    }
    void TearDown() override { Log::SetEcho(true); }
    SdlAudioDevice::Options Options() const {
        return {.resolver = DirectoryResolver({resources_.path().string()}), .driverIfUnset = "dummy"};
    }
    TempDir resources_;
};

TEST_F(AudioTest, VoicesPlayLoopAndStop) {
    SdlAudioDevice audio(Options());
    ASSERT_TRUE(audio.IsOpen());
    const int music = audio.Play("sounds/tone", 0.5f, true);
    const int effect = audio.Play("sounds/tone", 1, false);
    EXPECT_GT(music, 0);
    EXPECT_GT(effect, 0);
    EXPECT_NE(music, effect);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect));
    audio.SetVolume(music, 0.1f);
    audio.PlayOneShot("sounds/tone", 0.3f);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect)) << "stopping one voice leaves the others";
    audio.Stop(music);  // twice is harmless
    EXPECT_FALSE(audio.IsPlaying(0));
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(effect));
}

TEST_F(AudioTest, BrokenClipsAreSilenceAndOneLineEach) {
    SdlAudioDevice audio(Options());
    ASSERT_TRUE(audio.IsOpen());
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.Play("sounds/missing", 1, false), 0);
        audio.PlayOneShot("sounds/broken", 1);
        audio.PlayOneShot("../sounds/tone", 1);
    }
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("sounds/missing"));
    EXPECT_TRUE(log.Contains("sounds/broken"));
    EXPECT_TRUE(log.Contains("../sounds/tone"));
}

TEST_F(AudioTest, WithoutASoundCardItStaysSilent) {
    const char* userDriver = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = userDriver != nullptr ? userDriver : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        LogCapture log;
        SdlAudioDevice audio(Options());
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(audio.Play("sounds/tone", 1, true), 0);
        audio.PlayOneShot("sounds/tone", 1);
        audio.Stop(1);
        audio.SetVolume(1, 0.5f);
        EXPECT_FALSE(audio.IsPlaying(1));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    if (userDriver != nullptr)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// A sound card that failed to open is not asked again: not by the device on every play, and
// not by a device made later in the run (a scene that makes its own), which stays silent
// without a second line.
TEST_F(AudioTest, AFailedDeviceIsNotAskedAgain) {
    setenv("SDL_AUDIODRIVER", "no_such_driver_either", 1);
    LogCapture log;
    {
        SdlAudioDevice first(Options());
        EXPECT_FALSE(first.IsOpen());
        for (int i = 0; i < 100; ++i)
            first.PlayOneShot("sounds/tone", 1);
    }
    SdlAudioDevice second(Options());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(second.Play("sounds/tone", 1, false), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the second device did not start the audio system";
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace qb::test
