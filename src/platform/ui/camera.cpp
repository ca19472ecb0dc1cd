/*
 * Converts between world and canvas units with a uniform scale about the camera's object, whose
 * position lands on the canvas centre. Both directions take their factor from
 * CanvasUnitsPerWorldUnit, so a change there moves them together and they stay inverses.
 */
#include "platform/ui/camera.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace qb {

float Camera::CanvasUnitsPerWorldUnit() const {
    // Size 5 gives 1920 / 10 = 192. Sizes of zero or less fall back to 1, because callers divide
    // by the result.
    return orthographicSize > 0 ? kCanvasSize.y / (2 * orthographicSize) : 1;
}

Vec2 Camera::ViewSize() const {
    const float perUnit = CanvasUnitsPerWorldUnit();
    return {kCanvasSize.x / perUnit, kCanvasSize.y / perUnit};
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    const Vec2 eye = object().WorldPosition().xy();
    return (world - eye) * CanvasUnitsPerWorldUnit() + kCanvasSize * 0.5f;
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    const Vec2 eye = object().WorldPosition().xy();
    return (canvas - kCanvasSize * 0.5f) * (1.0f / CanvasUnitsPerWorldUnit()) + eye;
}

Camera* Camera::Main(const Engine& engine) {
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (camera->enabled())
            return camera;
    }
    return nullptr;
}

}  // namespace qb
