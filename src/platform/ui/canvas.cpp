/*
 * Fits the fixed-size canvas into the screen and maps points between the two. CanvasScale and
 * LetterboxOffset define that mapping, and the free functions and Canvas methods all go through
 * them, so both directions agree. ScreenPointOf builds on it, taking world objects through the
 * main camera first.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/camera.h"
#include "platform/ui/screen.h"

namespace qb {

float CanvasScale(const Engine& engine) {
    const Vec2 screen = ScreenSize(engine);
    // The smaller ratio keeps the whole canvas visible: a 1080 x 2400 screen gives min(1, 1.25) =
    // 1.
    return std::min(screen.x / kCanvasSize.x, screen.y / kCanvasSize.y);
}

namespace {
Vec2 LetterboxOffset(const Engine& engine) {
    const Vec2 screen = ScreenSize(engine);
    const float scale = CanvasScale(engine);
    // Half of the space left over goes on either side; on a 1080 x 2400 screen that is (0, 240).
    return {(screen.x - kCanvasSize.x * scale) * 0.5f, (screen.y - kCanvasSize.y * scale) * 0.5f};
}
}  // namespace

Vec2 CanvasToScreen(const Engine& engine, Vec2 canvas) {
    return LetterboxOffset(engine) + canvas * CanvasScale(engine);
}

Vec2 ScreenToCanvas(const Engine& engine, Vec2 screen) {
    const float scale = CanvasScale(engine);
    // A screen with no width or height gives scale 0, so this returns early rather than divide by
    // it.
    if (scale <= 0)
        return {};
    return (screen - LetterboxOffset(engine)) * (1.0f / scale);
}

float Canvas::Scale() const {
    return CanvasScale(engine());
}
Vec2 Canvas::Offset() const {
    return LetterboxOffset(engine());
}
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return qb::ScreenToCanvas(engine(), screen);
}
Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    return qb::CanvasToScreen(engine(), canvas);
}

void Canvas::OnCreate() {
    Object& root = object();
    if (root.parent() != nullptr) {
        // Only a root is a canvas; under another element it would only displace its object.
        Log::Warning("Canvas on '" + root.name() + "' ignored: a canvas belongs on a root object");
        return;
    }
    // Positions are centres, so half the canvas size puts the bottom-left corner at the origin.
    root.localPosition = Vec3(kCanvasSize.x * 0.5f, kCanvasSize.y * 0.5f, 0);
    root.localScale = Vec3::One();
    root.size = kCanvasSize;
}

Canvas* CanvasOf(const Object& object) {
    const Object* root = &object;
    while (root->parent() != nullptr)
        root = root->parent();
    return root->GetComponent<Canvas>();
}

Vec2 ScreenPointOf(const Object& object) {
    const Engine& engine = object.engine();
    const Vec2 world = object.WorldPosition().xy();
    // Positions under a canvas are already in canvas units, so the camera must not be applied to
    // them.
    if (CanvasOf(object) != nullptr)
        return CanvasToScreen(engine, world);
    if (const Camera* camera = Camera::Main(engine))
        return CanvasToScreen(engine, camera->WorldToCanvas(world));
    return CanvasToScreen(engine, world);
}

}  // namespace qb
