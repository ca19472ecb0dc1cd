/*
 * Scales a picture's object once, at creation, to fill the camera's view. The arithmetic sits in
 * BackgroundFitScale, which needs no engine, and OnCreate applies its result only when ok is set.
 */
#include "effects/camera_resolution.h"

#include "platform/core/engine.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite_renderer.h"

namespace qb {

FitScale BackgroundFitScale(Vec2 bounds, float orthographicSize, Vec2 viewPixels) {
    if (bounds.x <= 0 || bounds.y <= 0 || viewPixels.x <= 0 || viewPixels.y <= 0)
        return {};
    // For size 5, a 900 x 1600 view and a picture 5 wide: 10 / 1600 x 900 / 5 = 1.125.
    const float x = (2 * orthographicSize / viewPixels.y) * viewPixels.x / bounds.x;
    const float y = 2 * orthographicSize / bounds.y;
    return {true, x, y};
}

void CameraResolution::OnCreate() {
    const SpriteRenderer* picture = object().GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main(engine());
    if (picture == nullptr || camera == nullptr)
        return;
    const Vec2 view = kCanvasSize * CanvasScale(engine());
    const FitScale fit = BackgroundFitScale(picture->size, camera->orthographicSize, view);
    if (!fit.ok)
        return;
    object().localScale = Vec3{fit.x, fit.y, 1};
}

}  // namespace qb
