/*
 * Plays clips through at most one tracked voice on the audio device, where id 0 means none. Play()
 * stops the old voice before starting another, and Update() passes on volume changes by comparing
 * with the volume last sent. The device is looked up on each use, so its absence is handled call
 * by call.
 */
#include "platform/ui/audio_source.h"

#include "platform/core/engine.h"
#include "platform/ui/audio_device.h"

namespace qb {

AudioDevice* AudioSource::Device() const {
    return engine().Get<AudioDevice>();
}

void AudioSource::Play() {
    AudioDevice* device = Device();
    if (device == nullptr)
        return;
    if (voice_ != 0)
        device->Stop(voice_);
    voice_ = 0;
    // Checked after the old voice is stopped, so playing an empty clip leaves the source silent.
    if (clip.empty())
        return;
    sentVolume_ = EffectiveVolume();
    voice_ = device->Play(clip, sentVolume_, loop);
}

void AudioSource::Stop() {
    AudioDevice* device = Device();
    if (device != nullptr && voice_ != 0)
        device->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = Device();
    return device != nullptr && voice_ != 0 && device->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    AudioDevice* device = Device();
    if (device == nullptr || oneShotClip.empty())
        return;
    device->PlayOneShot(oneShotClip, EffectiveVolume() * volumeScale);
}

void AudioSource::Start() {
    started_ = true;
    if (playOnAwake)
        Play();
}

void AudioSource::OnEnable() {
    // The first enable comes before the scene has set the fields; Start plays then.
    if (started_ && playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Muting sends volume 0 without stopping the voice; unmuting sends `volume` again.
void AudioSource::Update() {
    if (voice_ == 0 || EffectiveVolume() == sentVolume_)
        return;
    AudioDevice* device = Device();
    if (device == nullptr)
        return;
    sentVolume_ = EffectiveVolume();
    device->SetVolume(voice_, sentVolume_);
}

}  // namespace qb
