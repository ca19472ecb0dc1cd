/*
 * Runs a state machine whose states each play one clip onto the owning object. Update() tries the
 * transitions first; if none is taken it advances the time, applies the clip and may follow the
 * exit. Each change of state goes through Enter(), which resets the time and applies progress 0.
 * Keyframes are applied relative to a base captured once, so offsets and factors do not pile up
 * from frame to frame.
 */
#include "platform/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace qb {
namespace {

// Needs a non-empty list sorted by time. Times outside the keys take the first or last key. With
// alpha 0 at 0 s and 1 at 0.5 s, time 0.25 gives t = 0.5 and alpha 0.5.
AnimationKey KeyAt(const std::vector<AnimationKey>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        if (time > b.time)
            continue;
        const float span = b.time - a.time;
        const float t = span > 0 ? (time - a.time) / span : 1;
        return {time, Lerp(a.offset, b.offset, t), Lerp(a.scale, b.scale, t), Lerp(a.alpha, b.alpha, t)};
    }
    return keys.back();
}

void SetOpacity(Object& object, float alpha) {
    if (CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    if (Graphic* graphic = object.GetComponent<Graphic>())
        graphic->color.a = alpha;
}

}  // namespace

void Animator::AddState(const std::string& name, AnimationClip clip) {
    std::sort(clip.keys.begin(), clip.keys.end(),
              [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    // Replaces only the clip, so transitions and an exit already registered under this name
    // survive.
    states_[name].clip = std::move(clip);
    if (default_.empty())
        default_ = name;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    states_[from].transitions.push_back({trigger, to});
}

void Animator::AddAnyStateTransition(const std::string& trigger, const std::string& to) {
    anyState_.push_back({trigger, to});
}

void Animator::SetExit(const std::string& from, const std::string& to) {
    states_[from].exit = to;
}

void Animator::Play(const std::string& state) {
    if (states_.count(state) == 0) {
        Log::Warning("Animator on '" + object().name() + "' has no state '" + state + "'");
        return;
    }
    Enter(state);
}

void Animator::Enter(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        Log::Warning("Animator on '" + object().name() + "' has no state '" + state + "'");
        return;
    }
    current_ = state;
    time_ = 0;
    Apply(it->second, 0);
}

// Captures once only: a state entered while the object is displaced would otherwise take the
// shifted position as its new base.
void Animator::CaptureBase() {
    if (baseCaptured_)
        return;
    baseCaptured_ = true;
    basePosition_ = object().localPosition;
    baseScale_ = object().localScale;
}

void Animator::Apply(const State& state, float progress) {
    const AnimationClip& clip = state.clip;
    if (clip.apply)
        clip.apply(object(), progress);
    if (clip.keys.empty())
        return;
    CaptureBase();
    // Position and scale are overwritten here, so in a clip with keys, whatever `apply` did to
    // them on this object is lost.
    const AnimationKey key = KeyAt(clip.keys, progress * clip.duration);
    object().localPosition = basePosition_ + key.offset;
    object().localScale = baseScale_ * key.scale;
    SetOpacity(object(), key.alpha);
}

// A trigger whose target state does not exist is passed over and stays set. Only the trigger of
// the transition taken is consumed.
bool Animator::TakeTransition(const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions) {
        if (triggers_.count(transition.trigger) == 0 || states_.count(transition.to) == 0)
            continue;
        triggers_.erase(transition.trigger);
        Enter(transition.to);
        return true;
    }
    return false;
}

void Animator::Start() {
    if (current_.empty() && !default_.empty())
        Enter(default_);
}

void Animator::OnEnable() {
    // Enabled again after it ran: back to the default state, as a fresh animator would be.
    if (!current_.empty() && !default_.empty())
        Enter(default_);
}

void Animator::Update() {
    auto it = states_.find(current_);
    if (it == states_.end())
        return;
    if (TakeTransition(it->second.transitions) || TakeTransition(anyState_))
        return;

    const State& state = it->second;
    const Time& clock = engine().time();
    time_ += unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    const float duration = state.clip.duration;
    float progress = 1;
    // At 5 s into a 2 s clip, looping gives fmod 1 / 2 = 0.5, while a single play is held at 1. A
    // zero duration skips the division and stays at 1.
    if (duration > 0)
        progress = state.clip.loop ? std::fmod(time_, duration) / duration : std::min(1.0f, time_ / duration);
    Apply(state, progress);
    // Time past the end is dropped, as Enter() starts the next state at 0.
    if (!state.clip.loop && time_ >= duration && !state.exit.empty())
        Enter(state.exit);
}

}  // namespace qb
