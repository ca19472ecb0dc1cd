#pragma once
// ToggleButton: a sliding on/off switch (the theme panel's dark mode).
//
// When made it takes the knob's world position as its off place and the same place 90 units
// to the right as its on place. ToggleState flips it: the knob slides to the new place over
// 0.35 s in whole-unit steps, and the new state's callback fires at once, not at the end of
// the slide. A flip during a slide starts the new slide from where the knob is. `ShowState`
// paints the switch for a state (the scene's colours and icons): at once on each flip, so the
// two states never look alike.

#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Object;

class ToggleButton : public Component {
public:
    static constexpr float kTravel = 90;
    static constexpr float kSlideSeconds = 0.35f;

    explicit ToggleButton(Ref<Object> knob) : ToggleCircle(std::move(knob)) {}

    Ref<Object> ToggleCircle;
    std::function<void()> EnabledCallback;
    std::function<void()> DisabledCallback;
    std::function<void(bool active)> ShowState;
    Vec3 enabledPosition;
    Vec3 disabledPosition;

    bool Active() const { return active; }
    void ToggleState();

protected:
    void OnCreate() override;
    void Update() override;

private:
    bool active = false;
    bool sliding_ = false;
    float slideTime_ = 0;
    Vec3 slideFrom_;
    Vec3 slideTo_;
};

}  // namespace qb
