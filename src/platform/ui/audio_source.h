#pragma once
// AudioSource: plays clips through the engine's audio device (engine.Get<AudioDevice>()).
//
// Play() starts `clip` on the source's own voice at `volume`, looping when `loop` is set,
// replacing what that voice played; Stop() ends it; IsPlaying() asks the device about it.
// PlayOneShot(clip, scale) fires a clip at volume x scale that overlaps whatever plays and is
// not stopped by Stop(). Changing `volume` while the voice plays (a fade) reaches the device
// in the next frame step. With `playOnAwake` the source plays when it starts and whenever it
// is enabled again; disabling or destroying it stops its voice. Without an audio device every
// call does nothing and IsPlaying() is false.

#include <string>

#include "platform/core/component.h"

namespace qb {

class AudioDevice;

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioDevice* Device() const;
    float EffectiveVolume() const { return mute ? 0.0f : volume; }

    int voice_ = 0;
    float sentVolume_ = 0;
    bool started_ = false;
};

}  // namespace qb
