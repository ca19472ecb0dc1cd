#pragma once
// Image: a sprite drawn into its object's rectangle.
//
// The fill shows part of the sprite (bars, timers): `fillAmount` runs from 0 (nothing) to 1
// (all of it), values outside are clamped when drawn. `preserveAspect` fits the sprite inside
// the rectangle at its own proportions, centred (when the device knows the sprite's size).
// A negative `localScale` on the object or a parent mirrors the sprite along that axis.

#include <string>

#include "platform/ui/graphic.h"

namespace qb {

class Image : public Graphic {
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;  // see Fill in render_device.h
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Draw(RenderDevice& device, const DrawRect& rect, float opacity) const override;
};

}  // namespace qb
