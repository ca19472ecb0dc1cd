/*
 * Maps points between the fixed canvas and a target of another size: Fit works out the scale and
 * origin, and the two conversions undo each other while the scale is positive.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace qb {
namespace {
constexpr Vec2 kCanvas = kCanvasSize;
}

Letterbox Letterbox::Fit(Vec2 targetPixels) {
    Letterbox box;
    box.target = targetPixels;
    // A 1080 x 2400 target gives min(1, 1.25) = 1.
    box.scale = std::max(0.0f, std::min(targetPixels.x / kCanvas.x, targetPixels.y / kCanvas.y));
    box.size = kCanvas * box.scale;
    box.origin = (targetPixels - box.size) * 0.5f;
    return box;
}

Vec2 Letterbox::ToTarget(Vec2 canvas) const {
    return {origin.x + canvas.x * scale, origin.y + (kCanvas.y - canvas.y) * scale};
}

Vec2 Letterbox::ToCanvas(Vec2 targetPoint) const {
    if (scale <= 0)
        return {};
    return {(targetPoint.x - origin.x) / scale, kCanvas.y - (targetPoint.y - origin.y) / scale};
}

}  // namespace qb
