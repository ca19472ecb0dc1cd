#pragma once
// Tweens: a value changing over a duration along an easing curve.
//
//   TweenMoveLocal(tile, cell.position, 0.1f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//
// A tween captures its start value when it begins (after its delay), advances in the tween
// phase of each frame (after every Update, before the routines), and on its last step sets
// the end value exactly and calls its completion once. Tweens on the same object run side by
// side: a new one never cancels or swallows a running one. A tween dies with its target:
// once the target object is destroyed it stops without calling back.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/easing.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"

namespace qb {

class Object;

struct TweenState {
    std::weak_ptr<char> target;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool begun = false;
    bool finished = false;
    // Captures the start value and returns the function that applies progress t in [0, 1].
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
};

// A weak handle to a tween, and the builder that sets its options.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Advance on real time, untouched by the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    // Stops the tween where it is; with complete, jumps to the end and calls back first.
    void Kill(bool complete = false);

private:
    std::weak_ptr<TweenState> state_;
};

// Owns every running tween of one engine.
class TweenRunner {
public:
    explicit TweenRunner(const Time& time) : time_(time) {}

    Tween Add(const Lifetime& target, float duration, std::function<std::function<void(float)>()> begin);
    // The tween phase of a frame.
    void Advance();
    void KillAll() { tweens_.clear(); }
    int Count() const { return static_cast<int>(tweens_.size()); }
    // Kills the tweens of one target (without calling back).
    void KillTweensOf(const Lifetime& target);

private:
    const Time& time_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// --- the tweens the game uses; each finds the engine through its target ---
Tween TweenMoveLocal(Object& target, Vec3 to, float duration);
Tween TweenMoveWorld(Object& target, Vec3 to, float duration);
Tween TweenScale(Object& target, Vec3 to, float duration);
inline Tween TweenScale(Object& target, float to, float duration) {
    return TweenScale(target, Vec3(to, to, to), duration);
}
// Swings the scale away from where it is by `punch` and back, `vibrato` times, each swing
// back overshooting by `elasticity` (0 to 1) of the forward one; ends on the start scale.
Tween TweenPunchScale(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A colour or a single number read and written through accessors (images, texts, groups).
Tween TweenColor(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration);
Tween TweenFloat(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
// Stops every tween running on the object where it stands; none of their completions is called.
void KillTweens(Object& target);

// The offset of a punch at progress t, as a fraction of the punch: 0 at both ends.
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace qb
