#pragma once
// Animator: a small state machine of animation clips, moved on by named triggers.
//
//   Animator& anim = toast.AddComponent<Animator>();
//   anim.AddState("Hidden", {.duration = 0, .loop = true});
//   anim.AddState("Show", FadeIn(0.3f));
//   anim.AddTransition("Hidden", "Show", "Show");   // from, trigger, to
//   anim.SetExit("Show", "Hidden");                 // when Show has played once
//   anim.SetTrigger("Show");
//
// Each state plays one clip. A clip lasts `duration` seconds and loops or not; each frame it
// is applied at its progress t in [0, 1] through `apply` (any change to any object), and
// through its keyframes, if it has any: an offset of the local position, a factor on the
// local scale and an opacity (on the object's CanvasGroup when it has one, else on the alpha
// of its first graphic), interpolated linearly between keys by time. Offsets and factors are
// taken from the object's position and scale when the animator first plays.
//
// Triggers stay set until a transition uses them (or ResetTrigger). In its frame step the
// animator first takes the first transition of the current state (then of "any state")
// whose trigger is set, entering its target at t = 0; otherwise it advances the clip, and a
// non-looping clip that reached its end applies t = 1 and, when the state has an exit,
// enters it. The first state added is the default: the animator enters it when it starts and
// whenever it is enabled again. Time is the scaled frame time unless `unscaledTime` is set.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class Object;

struct AnimationKey {
    float time = 0;  // seconds into the clip
    Vec3 offset;
    float scale = 1;
    float alpha = 1;
};

struct AnimationClip {
    float duration = 1;
    bool loop = false;
    std::function<void(Object&, float)> apply;
    std::vector<AnimationKey> keys;
};

class Animator : public Component {
public:
    bool unscaledTime = false;

    void AddState(const std::string& name, AnimationClip clip);
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    void AddAnyStateTransition(const std::string& trigger, const std::string& to);
    void SetExit(const std::string& from, const std::string& to);

    void SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
    void ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.count(trigger) != 0; }

    // Enters a state at t = 0 and applies it at once; an unknown name is logged and ignored.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return current_; }
    // Seconds into the current state's clip.
    float StateTime() const { return time_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    struct Transition {
        std::string trigger;
        std::string to;
    };
    struct State {
        AnimationClip clip;
        std::vector<Transition> transitions;
        std::string exit;
    };

    bool TakeTransition(const std::vector<Transition>& transitions);
    void Enter(const std::string& state);
    void Apply(const State& state, float progress);
    void CaptureBase();

    std::map<std::string, State> states_;
    std::vector<Transition> anyState_;
    std::string default_;
    std::string current_;
    float time_ = 0;
    std::set<std::string> triggers_;

    bool baseCaptured_ = false;
    Vec3 basePosition_;
    Vec3 baseScale_;
};

}  // namespace qb
