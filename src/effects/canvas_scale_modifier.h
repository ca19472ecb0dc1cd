#pragma once
// CanvasScaleModifier: on screens wider than 0.7 (width / height) the interface follows the
// screen's height: the canvas's width-or-height match becomes 1 when the component starts.
// Narrower screens keep the scene's value; a screen of zero height changes nothing.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class CanvasScaleModifier : public Component {
public:
    static constexpr float kWideAspect = 0.7f;

protected:
    void Start() override;
};

// Whether a screen of this size counts as wide.
bool IsWideScreen(Vec2 screenPixels);

}  // namespace qb
