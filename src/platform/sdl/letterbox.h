#pragma once
// Where the 1080 x 1920 canvas sits on a target of some pixel size.
//
// The canvas is scaled uniformly to the largest 9:16 rectangle that fits the target and
// centred in it; what is left over on two sides are the bars. This is the same mapping the
// interface layer uses for hit testing (platform/ui/canvas.h), so a touch lands where the
// element was drawn. Target pixels here have y growing DOWN (SDL's convention); canvas units
// have y growing up.

#include "platform/core/math.h"

namespace qb {

struct Letterbox {
    Vec2 target;      // the target's size in pixels
    float scale = 1;  // target pixels per canvas unit
    Vec2 origin;      // the canvas's top-left corner on the target, in pixels (y down)
    Vec2 size;        // the canvas's size on the target, in pixels

    static Letterbox Fit(Vec2 targetPixels);

    // A canvas point (y up) as a target pixel position (y down).
    Vec2 ToTarget(Vec2 canvas) const;
    // A target pixel position (y down) as a canvas point (y up).
    Vec2 ToCanvas(Vec2 target) const;
};

}  // namespace qb
