#pragma once
// SdlAudioDevice: the AudioDevice (platform/ui/audio_device.h) on SDL2_mixer.
//
// Opens the sound card at 44.1 kHz stereo with 32 mixing channels. Voices are mixed in
// floating point and the sum goes through an OutputLimiter (headroom, then a limiter under
// full scale), so any number of overlapping effects never clips. A clip "sounds/NAME" is
// the file sounds/NAME.wav (or .ogg) found through the resolver, decoded once and kept. Each
// play takes a free channel; a voice is a play that can be asked about and stopped, and a
// loop (music) is a clip played on its channel over and over.
//
// Nothing here fails visibly: when the sound card cannot be opened (no device, as under CI)
// one line is logged and the device stays silent, returning voice 0 for every play; it is
// not asked again, by this device or a later one in the same run with the same driver; a clip
// that cannot be found or decoded is logged once and plays as silence. When every channel is
// busy a new play is dropped (voice 0).
//
// The audio driver: SDL picks one unless SDL_AUDIODRIVER is set; `driverIfUnset` ("dummy" in
// tests and headless runs) is used only when the user has not set it. Main thread only; one
// device at a time (SDL_mixer is process-wide).

#include <map>
#include <string>
#include <vector>

#include "platform/sdl/resource_resolver.h"
#include "platform/ui/audio_device.h"

struct Mix_Chunk;

#include <memory>

#include "platform/sdl/output_limiter.h"

namespace qb {

class SdlAudioDevice final : public AudioDevice {
public:
    struct Options {
        ResourceResolver resolver;
        std::string driverIfUnset;  // empty: SDL's choice
        int channels = 32;
    };

    explicit SdlAudioDevice(Options options);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void PlayOneShot(const std::string& clip, float volume) override;
    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

    // False when the sound card could not be opened: every play is silent.
    bool IsOpen() const { return open_; }
    // Stops everything (the application went to the background, a scene change).
    void StopAll();

private:
    Mix_Chunk* Clip(const std::string& clip);
    // The channel playing, or -1.
    int StartOnChannel(const std::string& clip, float volume, bool loop);
    int ChannelOf(int voice) const;

    Options options_;
    bool open_ = false;
    bool subsystemStarted_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: broken clip, already reported
    std::vector<int> owners_;                   // channel -> the voice that plays on it (0: a one-shot)
    int nextVoice_ = 1;
    std::unique_ptr<OutputLimiter> limiter_;
};

}  // namespace qb
