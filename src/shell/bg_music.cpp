/*
 * Starts and stops a scene's music through the AudioSource on the same object, looked up anew on
 * each call; without one, nothing happens. The switch is read twice: in OnCreate to prevent the
 * automatic start, and in Start to stop a player already running.
 */
#include "shell/bg_music.h"

#include "platform/core/object.h"
#include "platform/ui/audio_source.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

bool BGMusic::MusicSwitchedOff() {
    return Prefs().HasKey(Constants::PREFS_MUSIC_ON) && Prefs().GetInt(Constants::PREFS_MUSIC_ON) == 0;
}

AudioSource* BGMusic::Player() const {
    return object().GetComponent<AudioSource>();
}

void BGMusic::OnCreate() {
    if (AudioSource* player = Player(); player != nullptr && MusicSwitchedOff())
        player->playOnAwake = false;
}

void BGMusic::Start() {
    if (MusicSwitchedOff())
        TurnOffMusic();
}

void BGMusic::TurnOnMusic() {
    if (AudioSource* player = Player())
        player->Play();
}

void BGMusic::TurnOffMusic() {
    if (AudioSource* player = Player())
        player->Stop();
}

}  // namespace qb
