#pragma once
// CameraResolution: stretches a world picture to cover exactly what the main camera shows.
//
// When its object is created (the component is added after the SpriteRenderer): scale x =
// (2 S / Sh) x Sw / W and scale y = 2 S / H, z = 1, where W x H are the picture's bounds at
// scale 1, S the camera's orthographic size and Sw x Sh the size in pixels of what the
// camera draws into. The window letterboxes the game to 9:16 (platform/ui/canvas.h), so that
// is the letterboxed view, not the whole window: the picture never spills outside it.
// Without a picture nothing happens; a picture of zero width or height, a zero-size window
// or no camera leave the scale as it was (there is nothing sensible to divide by).

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class CameraResolution : public Component {
protected:
    void OnCreate() override;
};

// The scale that makes a picture of `bounds` world units cover the view, or nothing.
struct FitScale {
    bool ok = false;
    float x = 1;
    float y = 1;
};
FitScale BackgroundFitScale(Vec2 bounds, float orthographicSize, Vec2 viewPixels);

}  // namespace qb
