/*
 * Runs audio sources in a stepped engine and checks the calls that reach the recording audio
 * device, as text lines or as clip names. Some source changes go out at once and others wait for a
 * frame, so the tests place their steps with care. Clip lengths are tested on the device itself,
 * whose time the test advances by hand.
 */
#include "platform/ui/audio_source.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

using AudioTest = UiTest;

TEST_F(AudioTest, SourceCallsReachTheDeviceInOrder) {
    Object& board = engine.CreateObject("NodeBoard");
    AudioSource& source = board.AddComponent<AudioSource>();
    source.volume = 0.5f;
    source.PlayOneShot("sounds/merge");
    // The one-shot's own volume multiplies the source's: 0.5 x 0.5 is recorded as 0.25.
    source.PlayOneShot("sounds/coin", 0.5f);
    EXPECT_FALSE(source.IsPlaying());  // one-shots are not the source's voice

    source.clip = "sounds/tick";
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Play();  // again: the old voice makes way
    source.volume = 0.25f;
    Step();  // the new volume reaches the voice in the source's frame step
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // The second Play stops voice 1 before voice 2 starts, and the volume change names voice 2,
    // the one then playing.
    EXPECT_EQ(audio.TakeLines(), (std::vector<std::string>{
                                     "oneshot sounds/merge 0.5",
                                     "oneshot sounds/coin 0.25",
                                     "play sounds/tick 0.5 loop voice 1",
                                     "stop 1",
                                     "play sounds/tick 0.5 loop voice 2",
                                     "volume 2 0.25",
                                     "stop 2",
                                 }));
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenStartedAndEnabledAndDisablingStops) {
    Object& music = engine.CreateObject("Music");
    AudioSource& source = music.AddComponent<AudioSource>();
    source.clip = "sounds/music_home";  // set after adding, as scene builders do
    source.loop = true;
    source.playOnAwake = true;
    // Adding the component must not start it, since the clip and flags are set afterwards; the
    // first step does.
    EXPECT_TRUE(audio.Records().empty());
    Step();
    EXPECT_TRUE(source.IsPlaying());
    music.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    music.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    engine.Destroy(music);
    // Two plays: one from the first step and one from enabling it again. The second got voice 2,
    // which destroying the object must stop.
    EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"sounds/music_home", "sounds/music_home"}));
    EXPECT_FALSE(audio.IsPlaying(2));
}

TEST_F(AudioTest, VoicesEndAfterTheirClipsLengthUnlessTheyLoop) {
    audio.SetClipLength("sounds/level_up", 0.5f);
    const int once = audio.Play("sounds/level_up", 1, false);
    const int looped = audio.Play("sounds/level_up", 1, true);
    const int unknown = audio.Play("sounds/other", 1, false);
    audio.Advance(0.4f);
    EXPECT_TRUE(audio.IsPlaying(once));
    // Now 0.6 s in all, past the 0.5 s clip. The looping voice goes on, and so does the one whose
    // clip was given no length.
    audio.Advance(0.2f);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_TRUE(audio.IsPlaying(unknown));
}

// A bare engine without the fixture, so the source has no device to call and must never report
// that it plays.
TEST(AudioWithoutDevice, EverythingIsSilentlyNothing) {
    Engine engine;
    AudioSource& source = engine.CreateObject("Board").AddComponent<AudioSource>();
    source.clip = "sounds/merge";
    source.Play();
    source.PlayOneShot("sounds/merge");
    source.Stop();
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace qb::test
