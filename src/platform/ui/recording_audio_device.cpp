/*
 * Keeps structured records, text lines and a table of the voices still playing. The play, stop and
 * volume calls go through Write, which adds one record and one line, so both lists stay in step.
 * Time stands still until Advance is called, which ends voices without recording anything.
 */
#include "platform/ui/recording_audio_device.h"

#include <cstdio>

namespace qb {
namespace {

std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros, so 1.0 is written as 1 and 0.25 as 0.25.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string LineOf(const RecordingAudioDevice::Record& r) {
    using Kind = RecordingAudioDevice::Kind;
    switch (r.kind) {
        case Kind::OneShot:
            return "oneshot " + r.clip + " " + Number(r.volume);
        case Kind::Play:
            return "play " + r.clip + " " + Number(r.volume) + (r.loop ? " loop" : "") + " voice " +
                   std::to_string(r.voice);
        case Kind::Stop:
            return "stop " + std::to_string(r.voice);
        case Kind::SetVolume:
            return "volume " + std::to_string(r.voice) + " " + Number(r.volume);
    }
    return "";
}

}  // namespace

void RecordingAudioDevice::Write(Record record) {
    // The line has to be made first, because the next statement moves the record away.
    lines_.push_back(LineOf(record));
    records_.push_back(std::move(record));
}

void RecordingAudioDevice::PlayOneShot(const std::string& clip, float volume) {
    Write({Kind::OneShot, clip, volume, false, 0});
}

int RecordingAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    // Clear does not reset the counter, so a voice number kept from before it does not come to
    // mean a newer sound.
    const int voice = nextVoice_++;
    Voice playing{clip, loop, -1};
    auto length = lengths_.find(clip);
    // A looping voice, or one whose clip has no length, keeps -1, which Advance skips.
    if (!loop && length != lengths_.end())
        playing.remaining = length->second;
    voices_[voice] = playing;
    Write({Kind::Play, clip, volume, loop, voice});
    return voice;
}

void RecordingAudioDevice::Stop(int voice) {
    voices_.erase(voice);
    Write({Kind::Stop, "", 0, false, voice});
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
    return voices_.count(voice) != 0;
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    // A voice that has ended or never existed is still recorded, with an empty clip name.
    Write({Kind::SetVolume, it == voices_.end() ? "" : it->second.clip, volume, false, voice});
}

void RecordingAudioDevice::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (voice.remaining >= 0) {
            voice.remaining -= seconds;
            if (voice.remaining <= 0) {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
    std::vector<std::string> clips;
    for (const Record& r : records_) {
        if (r.kind == Kind::OneShot || r.kind == Kind::Play)
            clips.push_back(r.clip);
    }
    return clips;
}

std::vector<std::string> RecordingAudioDevice::TakeLines() {
    // Lines already taken stay in the list; nextLine_ marks where the unread ones begin.
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(nextLine_), lines_.end());
    nextLine_ = lines_.size();
    return fresh;
}

void RecordingAudioDevice::Clear() {
    records_.clear();
    lines_.clear();
    // Needed with the cleared list, or TakeLines would start past its end. Playing voices and clip
    // lengths are kept.
    nextLine_ = 0;
}

}  // namespace qb
