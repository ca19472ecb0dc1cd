#pragma once
// FadeInWhenShown: a panel that comes up by itself (an offer) fades in over `seconds` each time
// it is shown, and takes no touches until it is fully there. A tap already on its way to the
// screen under it, or made while the panel is still appearing, reaches what the player saw and
// aimed at; only a panel fully shown stands in the way. Hiding the panel ends the fade; it
// takes nothing once hidden.
//
// It drives a CanvasGroup on the same object (added when missing).

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class CanvasGroup;

class FadeInWhenShown : public Component {
public:
    static constexpr float kSeconds = 0.25f;

    float seconds = kSeconds;

    // Whether the panel is fully shown and takes touches.
    bool Settled() const { return elapsed_ >= seconds; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(float opacity, bool takesTouches);

    Ref<CanvasGroup> group_;
    float elapsed_ = 0;
};

}  // namespace qb
