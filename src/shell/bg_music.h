#pragma once
// BGMusic: the music of a scene, on the object whose AudioSource plays the loop by itself
// when the scene starts (playOnAwake, loop).
//
// When the music switch holds 0 the player is stopped when the scene starts; a missing key
// or any other value leaves it playing. The player does not start at all in that case (the
// switch is read when this component is added, before the source's first frame), so no
// fraction of a beat is heard. TurnOnMusic() plays the loop from the beginning; TurnOffMusic()
// stops it.

#include "platform/core/component.h"

namespace qb {

class AudioSource;

class BGMusic : public Component {
public:
    void TurnOnMusic();
    void TurnOffMusic();

    // The music switch says the music is off: it holds 0.
    static bool MusicSwitchedOff();

protected:
    void OnCreate() override;
    void Start() override;

private:
    AudioSource* Player() const;
};

}  // namespace qb
