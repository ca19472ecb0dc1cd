#pragma once
// The three output switches (music, sound, vibration) and the two menus that flip them: the
// home screen's settings menu (MenuHome) and the game's pause menu (PauseMenu). Both behave
// alike; only their start differs.
//
//   key          1                0                                  absent
//   "music_on"   the music plays  the scene's music stops            the music plays
//   "sound_on"   effects play     effects are silent                 silent until MenuHome writes 1
//   "vibrate_on" pulses fire      no pulses                          none until MenuHome writes 1
//
// Toggle...() turns a switch on when its key exists and holds anything but 1, else off, so
// the first press on an absent key turns it off and a stray value (2) is turned on. Enable /
// Disable write 1 / 0, and for the music start / stop `musicObject`'s BGMusic. UpdateSprites()
// shows, for each switch whose key exists, the enabled sprite on its image when it holds 1
// and the disabled one otherwise; an absent key leaves the image as it is. The store is the
// only record: nothing is cached.
//
// MenuHome, when it starts, writes 1 under each absent key and then refreshes the sprites;
// PauseMenu only refreshes them. PauseMenu::HideMenuPanel() hides `menuPanel`.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class BGMusic;
class Image;

class SettingsMenu : public Component {
public:
    // The images that show each switch's state (the switch buttons' icons).
    Ref<Image> musicButton;
    Ref<Image> soundButton;
    Ref<Image> vibrateButton;
    Ref<Object> musicObject;
    std::string musicEnabled, musicDisabled;
    std::string soundEnabled, soundDisabled;
    std::string vibrateEnabled, vibrateDisabled;

    void ToggleMusic();
    void EnableMusic();
    void DisableMusic();
    void ToggleSound();
    void EnableSound();
    void DisableSound();
    void ToggleVibrate();
    void EnableVibration();
    void DisableVibration();
    void UpdateSprites();

private:
    // Present and not 1: the press turns the switch on.
    static bool TurnsOn(std::string_view key);
    void Write(std::string_view key, int value);
    BGMusic* MusicPlayer() const;
};

class MenuHome : public SettingsMenu {
protected:
    void Start() override;
};

class PauseMenu : public SettingsMenu {
public:
    Ref<Object> menuPanel;
    void HideMenuPanel();

protected:
    void Start() override;
};

}  // namespace qb
