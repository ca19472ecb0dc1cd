/*
 * Turns a flip into a timed slide of the knob. OnCreate measures both end places, ToggleState
 * changes the state and records where the slide starts and ends, and Update moves the knob each
 * frame until the time is up. Without a knob, a flip still reaches ShowState and the callback.
 */
#include "themes/toggle_button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace qb {

void ToggleButton::OnCreate() {
    if (Object* knob = ToggleCircle.get()) {
        disabledPosition = knob->WorldPosition();
        enabledPosition = disabledPosition;
        enabledPosition.x += kTravel;
    }
}

void ToggleButton::ToggleState() {
    active = !active;
    if (Object* knob = ToggleCircle.get()) {
        slideFrom_ = knob->WorldPosition();
        slideTo_ = active ? enabledPosition : disabledPosition;
        slideTime_ = 0;
        sliding_ = true;
    }
    if (ShowState)
        ShowState(active);
    const std::function<void()>& callback = active ? EnabledCallback : DisabledCallback;
    if (callback)
        callback();
}

void ToggleButton::Update() {
    if (!sliding_)
        return;
    Object* knob = ToggleCircle.get();
    if (knob == nullptr) {
        sliding_ = false;
        return;
    }
    slideTime_ += engine().time().deltaTime;
    const float t = std::min(slideTime_ / kSlideSeconds, 1.0f);
    // Starting from the target lets the last step land on it unrounded; halfway from 10 to 100, x
    // is 55.
    Vec3 at = slideTo_;
    if (t < 1) {
        // Whole units along the way, so the knob never rests between pixels.
        at.x = std::round(slideFrom_.x + (slideTo_.x - slideFrom_.x) * t);
        at.y = std::round(slideFrom_.y + (slideTo_.y - slideFrom_.y) * t);
    } else {
        sliding_ = false;
    }
    knob->SetWorldPosition(at);
}

}  // namespace qb
