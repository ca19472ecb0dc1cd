/*
 * Flips three stored switches and redraws their icons from the store. A toggle asks TurnsOn which
 * way to go, the enable or disable method writes 1 or 0, and UpdateSprites reads the store back,
 * so the write must come before the redraw. Music has its own path because a player must be
 * started or stopped as well; sound and vibration share Write.
 */
#include "shell/settings_menu.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "shell/bg_music.h"

namespace qb {

namespace {

// A menu may leave an image unset. The test for 1 matches TurnsOn: a stored 2 shows the disabled
// sprite, and the next press turns the switch on.
void ShowState(Image* image, std::string_view key, const std::string& enabled, const std::string& disabled) {
    if (image == nullptr || !Prefs().HasKey(key))
        return;
    image->sprite = Prefs().GetInt(key) == 1 ? enabled : disabled;
}

}  // namespace

bool SettingsMenu::TurnsOn(std::string_view key) {
    return Prefs().HasKey(key) && Prefs().GetInt(key) != 1;
}

void SettingsMenu::Write(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    UpdateSprites();
}

void SettingsMenu::ToggleMusic() {
    TurnsOn(Constants::PREFS_MUSIC_ON) ? EnableMusic() : DisableMusic();
}

// Null when the reference is empty and also when its object has no BGMusic; the callers then still
// store the switch and redraw the icons.
BGMusic* SettingsMenu::MusicPlayer() const {
    Object* music = musicObject.get();
    return music != nullptr ? music->GetComponent<BGMusic>() : nullptr;
}

void SettingsMenu::EnableMusic() {
    Prefs().SetInt(Constants::PREFS_MUSIC_ON, 1);
    if (BGMusic* player = MusicPlayer())
        player->TurnOnMusic();
    UpdateSprites();
}

void SettingsMenu::DisableMusic() {
    Prefs().SetInt(Constants::PREFS_MUSIC_ON, 0);
    if (BGMusic* player = MusicPlayer())
        player->TurnOffMusic();
    UpdateSprites();
}

void SettingsMenu::ToggleSound() {
    TurnsOn(Constants::PREFS_SOUND_ON) ? EnableSound() : DisableSound();
}

void SettingsMenu::EnableSound() {
    Write(Constants::PREFS_SOUND_ON, 1);
}

void SettingsMenu::DisableSound() {
    Write(Constants::PREFS_SOUND_ON, 0);
}

void SettingsMenu::ToggleVibrate() {
    TurnsOn(Constants::PREFS_VIBRATE_ON) ? EnableVibration() : DisableVibration();
}

void SettingsMenu::EnableVibration() {
    Write(Constants::PREFS_VIBRATE_ON, 1);
}

void SettingsMenu::DisableVibration() {
    Write(Constants::PREFS_VIBRATE_ON, 0);
}

void SettingsMenu::UpdateSprites() {
    ShowState(musicButton.get(), Constants::PREFS_MUSIC_ON, musicEnabled, musicDisabled);
    ShowState(soundButton.get(), Constants::PREFS_SOUND_ON, soundEnabled, soundDisabled);
    ShowState(vibrateButton.get(), Constants::PREFS_VIBRATE_ON, vibrateEnabled, vibrateDisabled);
}

void MenuHome::Start() {
    // The defaults must be written before the redraw, since ShowState skips an absent key and
    // would leave that icon as the scene set it.
    for (std::string_view key :
         {Constants::PREFS_MUSIC_ON, Constants::PREFS_SOUND_ON, Constants::PREFS_VIBRATE_ON}) {
        if (!Prefs().HasKey(key))
            Prefs().SetInt(key, 1);
    }
    UpdateSprites();
}

void PauseMenu::Start() {
    UpdateSprites();
}

void PauseMenu::HideMenuPanel() {
    if (Object* panel = menuPanel.get())
        panel->SetActive(false);
}

}  // namespace qb
