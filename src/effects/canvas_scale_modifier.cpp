/*
 * Switches a canvas to height matching at start when the screen is wide enough.
 */
#include "effects/canvas_scale_modifier.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace qb {

bool IsWideScreen(Vec2 screenPixels) {
    // The height test comes first to prevent a division by zero. 3:4 (0.75) counts as wide, 9:16
    // (0.5625) does not.
    return screenPixels.y > 0 && screenPixels.x / screenPixels.y > CanvasScaleModifier::kWideAspect;
}

void CanvasScaleModifier::Start() {
    Canvas* canvas = object().GetComponent<Canvas>();
    if (canvas != nullptr && IsWideScreen(ScreenSize(engine())))
        canvas->matchWidthOrHeight = 1;
}

}  // namespace qb
