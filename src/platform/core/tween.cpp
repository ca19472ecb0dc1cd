/*
 * Creates tweens and moves them forward once per frame. The functions at the end hand
 * TweenRunner::Add a begin closure; once the delay is over, Advance calls it to read the start
 * value and gets back the apply closure, which it then feeds eased progress until the tween ends.
 * Tween handles are weak, so setting an option on a tween that is gone does nothing. Setting
 * finished ends a tween, and Advance erases it after its loop.
 */
#include "platform/core/tween.h"

#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace qb {

Tween& Tween::SetEase(Ease ease) {
    if (auto s = state_.lock())
        s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto s = state_.lock())
        s->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto s = state_.lock())
        s->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto s = state_.lock())
        s->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    auto s = state_.lock();
    return s && !s->finished && !s->target.expired();
}

void Tween::Kill(bool complete) {
    auto s = state_.lock();
    if (!s || s->finished)
        return;
    // Set before the callback, so a completion that calls Kill again returns early.
    s->finished = true;
    if (complete && !s->target.expired()) {
        // A tween killed during its delay has not read its start value yet, and apply is still
        // empty until begin runs.
        if (!s->begun)
            s->apply = s->begin();
        s->apply(1);
        if (s->onComplete)
            s->onComplete();
    }
}

Tween TweenRunner::Add(const Lifetime& target, float duration,
                       std::function<std::function<void(float)>()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = target.Watch();
    state->duration = duration;
    state->begin = std::move(begin);
    tweens_.push_back(state);
    return Tween(state);
}

void TweenRunner::Advance() {
    // Tweens added by a completion start in the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A completion may call Add and reallocate the vector, so the entry is copied rather than
        // referenced.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->finished || s->target.expired()) {
            s->finished = true;
            continue;
        }
        float dt = s->unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
        if (s->delay > 0) {
            // The delay runs on the tween's own clock. With 0.01 s left and a 0.016 s frame, delay
            // becomes -0.006 and the animation gets 0.006 s.
            s->delay -= dt;
            if (s->delay > 0)
                continue;
            dt = -s->delay;  // what is left of this frame after the delay
            s->delay = 0;
        }
        if (!s->begun) {
            s->begun = true;
            s->apply = s->begin();
        }
        s->elapsed += dt;
        // A duration of zero or less finishes in the first step without a division; 0.11 s elapsed
        // out of 0.1 s is clamped to 1.
        const float t = s->duration <= 0 ? 1.0f : std::min(1.0f, s->elapsed / s->duration);
        s->apply(Evaluate(s->ease, t));
        if (t >= 1) {
            s->finished = true;
            if (s->onComplete)
                s->onComplete();
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->finished; });
}

// Marks without erasing, so a completion can call this while Advance is looping over the list.
void TweenRunner::KillTweensOf(const Lifetime& target) {
    const std::weak_ptr<char> watch = target.Watch();
    for (auto& s : tweens_) {
        // When neither pointer orders before the other, both share one control block; this
        // comparison still works after the target has expired.
        if (!s->target.owner_before(watch) && !watch.owner_before(s->target))
            s->finished = true;
    }
}

namespace {

template <class V>
Tween AddBetween(Object& target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    // The outer closure runs when the tween begins and reads the start value; the inner one
    // carries its own copies of set, from and to.
    return target.engine().tweens().Add(target.lifetime(), duration, [get = std::move(get), set, to] {
        const V from = get();
        return std::function<void(float)>([=](float eased) { set(Lerp(from, to, eased)); });
    });
}

}  // namespace

Tween TweenMoveLocal(Object& target, Vec3 to, float duration) {
    // The closures keep this raw pointer, which relies on Advance and Kill testing the target's
    // lifetime before they call begin or apply.
    Object* o = &target;
    return AddBetween<Vec3>(
        target, [o] { return o->localPosition; }, [o](Vec3 v) { o->localPosition = v; }, to, duration);
}

Tween TweenMoveWorld(Object& target, Vec3 to, float duration) {
    Object* o = &target;
    return AddBetween<Vec3>(
        target, [o] { return o->WorldPosition(); }, [o](Vec3 v) { o->SetWorldPosition(v); }, to, duration);
}

Tween TweenScale(Object& target, Vec3 to, float duration) {
    Object* o = &target;
    return AddBetween<Vec3>(
        target, [o] { return o->localScale; }, [o](Vec3 v) { o->localScale = v; }, to, duration);
}

Tween TweenColor(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration) {
    return AddBetween<Color>(target, std::move(get), std::move(set), to, duration);
}

Tween TweenFloat(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return AddBetween<float>(target, std::move(get), std::move(set), to, duration);
}

float PunchCurve(float t, int vibrato, float elasticity) {
    // The float sine of a whole number of turns is not exactly zero, so both ends are fixed here.
    if (t <= 0 || t >= 1)
        return 0;
    // vibrato full swings, decaying linearly; the swings back are scaled by the elasticity.
    const float swing =
        std::sin(t * 2.0f * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)));
    const float decay = 1 - t;
    // With vibrato 1 and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 gives -1 *
    // 0.5 * 0.25 = -0.125.
    return (swing < 0 ? swing * elasticity : swing) * decay;
}

Tween TweenPunchScale(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    Object* o = &target;
    // The punch curve is its own easing: progress runs straight through it.
    return target.engine()
        .tweens()
        .Add(target.lifetime(), duration,
             [o, punch, vibrato, elasticity] {
                 // Read when the tween begins; at progress 1 the punch term is zero, which puts
                 // this scale back.
                 const Vec3 from = o->localScale;
                 return std::function<void(float)>(
                     [=](float t) { o->localScale = from + punch * PunchCurve(t, vibrato, elasticity); });
             })
        .SetEase(Ease::Linear);
}

void KillTweens(Object& target) {
    target.engine().tweens().KillTweensOf(target.lifetime());
}

}  // namespace qb
