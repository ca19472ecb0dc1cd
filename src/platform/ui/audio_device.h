#pragma once
// What the interface layer's audio sources ask of the audio backend. The SDL backend plays
// through SDL2_mixer; the headless backend records every play so tests can read them.
//
// Clips are named resources ("sounds/merge" is the file sounds/merge.wav or .ogg among the
// resources). A clip that cannot be found or decoded plays as silence and is reported once
// in the log. Volumes run from 0 to 1.

#include <string>

namespace qb {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Fire and forget.
    virtual void PlayOneShot(const std::string& clip, float volume) = 0;
    // A voice that can be stopped and asked about; returns its id (0 when nothing plays).
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace qb
