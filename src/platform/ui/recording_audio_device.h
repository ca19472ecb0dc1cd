#pragma once
// RecordingAudioDevice: an audio device that plays nothing and writes everything down, for
// tests and headless runs.
//
// Every call is kept in order as a Play record (one-shots and voices alike; Stop and
// SetVolume too), and as a text line ("oneshot sounds/merge 1", "play sounds/music 0.5 loop
// voice 1", "stop 1", "volume 1 0.25"). A voice plays until it is stopped, unless its clip
// was given a length: then a non-looping voice ends once Advance() has moved that much time.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/audio_device.h"

namespace qb {

class RecordingAudioDevice : public AudioDevice {
public:
    enum class Kind { OneShot, Play, Stop, SetVolume };
    struct Record {
        Kind kind;
        std::string clip;
        float volume = 0;
        bool loop = false;
        int voice = 0;
    };

    void PlayOneShot(const std::string& clip, float volume) override;
    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

    // A clip's length in seconds, for voices started after this call.
    void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    // Moves the device's clock: voices whose clip length has passed stop playing.
    void Advance(float seconds);

    const std::vector<Record>& Records() const { return records_; }
    // The clips started (one-shots and voices), in order.
    std::vector<std::string> PlayedClips() const;
    // The text lines since the last call.
    std::vector<std::string> TakeLines();
    void Clear();

private:
    struct Voice {
        std::string clip;
        bool loop = false;
        float remaining = -1;  // seconds left; below 0 until stopped
    };
    void Write(Record record);

    std::vector<Record> records_;
    std::vector<std::string> lines_;
    size_t nextLine_ = 0;
    std::map<int, Voice> voices_;
    std::map<std::string, float> lengths_;
    int nextVoice_ = 1;
};

}  // namespace qb
