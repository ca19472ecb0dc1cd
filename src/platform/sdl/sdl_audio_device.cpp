/*
 * Plays clips through SDL_mixer and hands out voice numbers for those that can be stopped or
 * adjusted later. A play looks up or decodes its clip, takes a free channel and records in owners_
 * which voice has it; later calls search owners_ to get from the voice back to the channel. The
 * mixed sound then passes through the limiter in a callback. If opening fails, the object stays
 * usable and its plays do nothing.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/log.h"

namespace qb {
namespace {

// Maps 0..1 to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and 1.7 is
// held at 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Drivers that could not open a device in this run: asking again only costs time (a sound
// server's connection timeout) and fails the same way.
std::set<std::string>& FailedDrivers() {
    static std::set<std::string> failed;
    return failed;
}

// The environment variable comes before the hint. The result is the key in FailedDrivers, and an
// empty string stands for SDL's own choice.
std::string DriverName() {
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const char* environment = SDL_getenv("SDL_AUDIODRIVER");
    return environment != nullptr ? environment : (hint != nullptr ? hint : "");
}

// SDL_mixer calls this on the audio thread with the finished mix. A frame is two floats, 8 bytes,
// so 8192 bytes are 1024 frames.
void LimitOutput(void* limiter, Uint8* stream, int bytes) {
    constexpr int kChannels = 2;
    static_cast<OutputLimiter*>(limiter)->Process(
        reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * kChannels), kChannels);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(Options options) : options_(std::move(options)) {
    // Default priority lets a driver set by the user in the environment win over this one.
    if (!options_.driverIfUnset.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options_.driverIfUnset.c_str(), SDL_HINT_DEFAULT);
    const std::string driver = DriverName();
    if (FailedDrivers().count(driver) != 0)
        return;  // said once already
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        FailedDrivers().insert(driver);
        Log::Warning(std::string("Sound is off: the audio system did not start: ") + SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    Mix_Init(MIX_INIT_OGG);  // .wav needs nothing; without Ogg support .ogg clips are reported as broken
    // Float samples: the sum of the voices is not clipped before the limiter sees it (SDL
    // converts to what the sound card takes afterwards).
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        FailedDrivers().insert(driver);
        Log::Warning(std::string("Sound is off: no audio device could be opened: ") + Mix_GetError());
        return;
    }
    open_ = true;
    // LimitOutput reads the buffer as stereo floats, so the limiter is attached only if the device
    // really runs that way, and at the rate it really has.
    int rate = 44100, outputChannels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &outputChannels);
    if (format == AUDIO_F32SYS && outputChannels == 2) {
        limiter_ = std::make_unique<OutputLimiter>(rate);
        Mix_SetPostMix(LimitOutput, limiter_.get());
    }
    const int channels = Mix_AllocateChannels(std::max(options_.channels, 1));
    // Sized by what the mixer granted, not by what was asked, because channel numbers index this
    // vector.
    owners_.assign(static_cast<size_t>(std::max(channels, 0)), 0);
}

// The callback is detached first because it holds a pointer to limiter_, and the channels are
// halted before their chunks are freed. The subsystem has its own flag, since it may have started
// although no device opened.
SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_) {
            if (chunk != nullptr)
                Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    if (subsystemStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    std::optional<std::string> path;
    if (options_.resolver && IsSafeResourcePath(clip)) {
        path = options_.resolver(clip + ".wav");
        if (!path)
            path = options_.resolver(clip + ".ogg");
    }
    if (!path) {
        Log::Warning("Sound \"" + clip + "\" plays as silence: " + clip +
                     ".wav (or .ogg) is in no resource directory");
    } else {
        chunk = Mix_LoadWAV(path->c_str());
        if (chunk == nullptr)
            Log::Warning("Sound \"" + clip + "\" plays as silence: cannot decode " + *path + ": " +
                         Mix_GetError());
    }
    // A null is stored too, so a broken clip is searched for and logged once.
    chunks_[clip] = chunk;
    return chunk;
}

// The caller must write owners_ for the returned channel, which still carries the number of
// whatever played there before.
int SdlAudioDevice::StartOnChannel(const std::string& clip, float volume, bool loop) {
    if (!open_)
        return -1;
    Mix_Chunk* chunk = Clip(clip);
    if (chunk == nullptr)
        return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owners_.size()))
        return -1;  // every channel busy
    // Set on each play, as a channel keeps the volume of its previous sound.
    Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void SdlAudioDevice::PlayOneShot(const std::string& clip, float volume) {
    const int channel = StartOnChannel(clip, volume, false);
    // Clears a finished voice's number. If voice 7 had ended on this channel, IsPlaying(7) would
    // otherwise report the one-shot as voice 7.
    if (channel >= 0)
        owners_[static_cast<size_t>(channel)] = 0;
}

int SdlAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    const int channel = StartOnChannel(clip, volume, loop);
    if (channel < 0)
        return 0;
    const int voice = nextVoice_++;
    owners_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    // Zero marks channels without a voice in owners_, so searching for it would match one of them.
    if (voice <= 0)
        return -1;
    for (size_t channel = 0; channel < owners_.size(); ++channel) {
        if (owners_[channel] == voice)
            return static_cast<int>(channel);
    }
    return -1;
}

void SdlAudioDevice::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    owners_[static_cast<size_t>(channel)] = 0;
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // A voice that ended by itself stays in owners_ until its channel is used again, so the mixer
    // is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::StopAll() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    std::fill(owners_.begin(), owners_.end(), 0);
}

}  // namespace qb
