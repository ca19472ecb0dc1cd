#pragma once
// Button: calls its on-click list when a touch that pressed it is released over it.
//
// The event system (event_system.h) drives it: a touch that goes down on the button (or on an
// element inside it) presses it; releasing over the same button clicks it; releasing
// anywhere else, a cancelled touch, or a touch that turns into a drag of a scroll view
// releases it without a click. A button that is not interactable (its own flag, or a canvas
// group above it) still takes the touch, so nothing below it reacts, but never clicks.
//
// The feel: while pressed with the finger over it, the target graphic (the first graphic on
// the same object unless set) is tinted with `pressedColor` and the button and its children
// are drawn shrunk to `pressedScale` about their centre, easing in and out over
// `transitionSeconds` of real time. A button that is not interactable is tinted with
// `disabledColor`. Neither touches `color` nor `localScale`, so tweens on them keep working.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Graphic;

class Button : public Component {
public:
    std::vector<std::function<void()>> onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.94f;
    float transitionSeconds = 0.08f;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    // Its flag, every canvas group above it, and active and enabled.
    bool IsInteractable() const;
    // Calls the on-click list in order. The list is copied first, so a listener may change it
    // (or destroy the button) without upsetting the rest of this click.
    void Click();

    bool IsPressed() const { return pressed_; }
    // The scale the press feel draws the button at, 1 when released.
    float VisualScale() const;

    // --- for the event system ---
    void SetPressed(bool pressed, bool pointerInside);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Graphic* TargetGraphic() const;
    void ApplyTint() const;

    bool pressed_ = false;
    bool pointerInside_ = false;
    float pressAmount_ = 0;  // 0 released, 1 fully pressed
};

}  // namespace qb
