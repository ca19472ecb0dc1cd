/*
 * Keeps one press amount between 0 and 1 that drives both the tint and the drawn scale of the
 * button, so the two move together. SetPressed only records the touch state; Update eases the
 * amount towards it and then reapplies the tint, and VisualScale reads the same amount at draw
 * time.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace qb {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(object());
}

void Button::Click() {
    const std::vector<std::function<void()>> listeners = onClick;
    for (const auto& listener : listeners) {
        // Calling an empty std::function throws, so empty entries are passed over.
        if (listener)
            listener();
    }
}

float Button::VisualScale() const {
    return Lerp(1.0f, pressedScale, pressAmount_);
}

void Button::SetPressed(bool pressed, bool pointerInside) {
    pressed_ = pressed;
    pointerInside_ = pointerInside;
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* chosen = targetGraphic.get())
        return chosen;
    return object().GetComponent<Graphic>();
}

void Button::ApplyTint() const {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr)
        return;
    if (!IsInteractable()) {
        graphic->SetStateTint(disabledColor);
        return;
    }
    graphic->SetStateTint(Lerp(Color::White(), pressedColor, pressAmount_));
}

void Button::Update() {
    const bool showPressed = pressed_ && pointerInside_ && IsInteractable();
    const float target = showPressed ? 1.0f : 0.0f;
    // With 0.08 s and a 0.02 s frame the step is 0.25, so a full press takes four frames. A
    // duration of zero or less gives a step of 1, which arrives in a single frame.
    const float step = transitionSeconds > 0 ? engine().time().unscaledDeltaTime / transitionSeconds : 1.0f;
    pressAmount_ =
        pressAmount_ < target ? std::min(target, pressAmount_ + step) : std::max(target, pressAmount_ - step);
    ApplyTint();
}

// Drops the press amount to 0 at once instead of easing, so a button enabled again starts
// released.
void Button::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    pressAmount_ = 0;
    if (Graphic* graphic = TargetGraphic())
        graphic->SetStateTint(Color::White());
}

}  // namespace qb
