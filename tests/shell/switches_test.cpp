// The music, sound and vibration switches in both menus, and the scene music that obeys them.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/audio_source.h"
#include "progress/constants.h"
#include "shell/bg_music.h"
#include "shell/settings_menu.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

class SwitchesTest : public ShellTest {
protected:
    std::optional<int> Stored(std::string_view key) {
        if (!world.prefs().HasKey(key))
            return std::nullopt;
        return world.prefs().GetInt(key);
    }
    void Store(std::string_view key, std::optional<int> value) {
        if (value) {
            world.prefs().SetInt(key, *value);
        } else {
            world.prefs().DeleteKey(key);
        }
    }
    void OpenHomeMenu() {
        Load("HomeScreen");
        ASSERT_TRUE(world.Tap("menuButton"));
    }
    void OpenPauseMenu() {
        Load("Game");
        ASSERT_TRUE(world.Tap("pauseButton"));
    }
    std::string Icon(const std::string& button) { return SpriteOf(button + "/icon"); }
    // The music voices started and stopped since the last call, as the recorder wrote them.
    Lines MusicLines() {
        Lines music;
        for (const std::string& line : world.audio().TakeLines()) {
            if (line.find("music") != std::string::npos || line.rfind("stop", 0) == 0)
                music.push_back(line);
        }
        return music;
    }
};

struct Switch {
    const char* button;
    std::string_view key;
    const char* enabled;
    const char* disabled;
};
const Switch kSwitches[] = {
    {"musicButton", Constants::PREFS_MUSIC_ON, "ui/icon_music_on", "ui/icon_music_off"},
    {"soundButton", Constants::PREFS_SOUND_ON, "ui/icon_sound_on", "ui/icon_sound_off"},
    {"vibrateButton", Constants::PREFS_VIBRATE_ON, "ui/icon_vibrate", "ui/icon_vibrate_off"},
};

TEST_F(SwitchesTest, AFreshHomeMenuWritesEveryDefaultAndShowsThemOn) {
    OpenHomeMenu();
    for (const Switch& s : kSwitches) {
        EXPECT_EQ(Stored(s.key), 1) << s.key;
        EXPECT_EQ(SpriteOf(std::string(s.button).append("/icon")), s.enabled) << s.button;
    }
}

TEST_F(SwitchesTest, ThePauseMenuWritesNoDefaults) {
    OpenPauseMenu();
    // The game scene turns sound and vibration on for a run that starts there; music it
    // leaves alone, and the pause menu writes nothing.
    EXPECT_EQ(Stored(Constants::PREFS_MUSIC_ON), std::nullopt);
}

// Each press, from each stored value, in both menus: a missing key acts like on, any value
// but 1 (2 here) shows disabled and the next press turns it on.
TEST_F(SwitchesTest, EachPressFlipsTheStoredValueAndTheSprite) {
    struct Case {
        std::optional<int> before;
        const char* shownBefore;  // "on", "off", or "" for the scene's own sprite
        int after;
    };
    const Case cases[] = {
        {std::nullopt, "", 0},
        {1, "on", 0},
        {0, "off", 1},
        {2, "off", 1},
    };
    for (bool home : {true, false}) {
        for (const Switch& s : kSwitches) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(home ? "home " : "pause ") + s.button + " from " +
                             (c.before ? std::to_string(*c.before) : "absent"));
                for (const Switch& other : kSwitches)
                    Store(other.key, 1);
                Store(s.key, c.before);
                if (home) {
                    // The home menu writes the absent default before anything is pressed.
                    Load("HomeScreen");
                    Store(s.key, c.before);
                    ASSERT_TRUE(world.Tap("menuButton"));
                } else {
                    OpenPauseMenu();
                }
                world.StepFrames(1);  // a menu shown this frame starts in the next
                const std::string icon = Icon(s.button);
                if (std::string(c.shownBefore) == "on") {
                    EXPECT_EQ(icon, s.enabled);
                } else if (std::string(c.shownBefore) == "off") {
                    EXPECT_EQ(icon, s.disabled);
                }
                ASSERT_TRUE(world.Tap(s.button));
                EXPECT_EQ(Stored(s.key), c.after);
                EXPECT_EQ(Icon(s.button), c.after == 1 ? s.enabled : s.disabled);
            }
        }
    }
}

TEST_F(SwitchesTest, TheMusicStopsWhenTurnedOffAndStartsAgainFromTheTop) {
    world.prefs().SetInt(Constants::PREFS_MUSIC_ON, 1);
    Load("HomeScreen");
    EXPECT_EQ(MusicLines(), (Lines{"play sounds/music_menu 0.8 loop voice 1"}));
    AudioSource& music = *world.engine().Find("BGMusic")->GetComponent<AudioSource>();
    EXPECT_TRUE(music.IsPlaying());

    ASSERT_TRUE(world.Tap("menuButton"));
    ASSERT_TRUE(world.Tap("musicButton"));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(MusicLines(), (Lines{"stop 1"}));
    ASSERT_TRUE(world.Tap("musicButton"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(MusicLines(), (Lines{"play sounds/music_menu 0.8 loop voice 2"}))
        << "a new voice: from the top";
    EXPECT_EQ(Stored(Constants::PREFS_MUSIC_ON), 1);
}

TEST_F(SwitchesTest, MusicOffSilencesEverySceneFromItsFirstFrame) {
    for (const char* scene : {"HomeScreen", "Game"}) {
        SCOPED_TRACE(scene);
        world.prefs().SetInt(Constants::PREFS_MUSIC_ON, 0);
        world.audio().TakeLines();
        Load(scene);
        world.StepFrames(30);
        for (const std::string& line : world.audio().TakeLines())
            EXPECT_EQ(line.find("music"), std::string::npos) << line;
    }
}

TEST_F(SwitchesTest, EachScenePlaysItsOwnLoopAndTheOldOneStopsWithItsScene) {
    Load("HomeScreen");
    EXPECT_EQ(MusicLines(), (Lines{"play sounds/music_menu 0.8 loop voice 1"}));
    Load("Game");
    EXPECT_EQ(MusicLines(), (Lines{"stop 1", "play sounds/music_game 0.8 loop voice 2"}));
}

}  // namespace
}  // namespace qb::test
