/*
 * Works out the upright rectangle an object covers, tests points against such rectangles, and
 * checks the canvas groups from an object up to its root.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"

namespace qb {

DrawRect RectOf(const Object& object) {
    const Vec3 scale = object.WorldScale();
    DrawRect rect;
    rect.center = object.WorldPosition().xy();
    // A mirrored object has a negative scale; without fabs its size would be negative and
    // RectContains would reject every point.
    rect.size = {object.size.x * std::fabs(scale.x), object.size.y * std::fabs(scale.y)};
    return rect;
}

bool RectContains(const DrawRect& rect, Vec2 point) {
    // Edges count as inside, so rectangles that touch share their border points.
    return std::fabs(point.x - rect.center.x) <= rect.size.x * 0.5f &&
           std::fabs(point.y - rect.center.y) <= rect.size.y * 0.5f;
}

bool GroupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group != nullptr && group->enabled() && !group->interactable)
            return false;
    }
    return true;
}

}  // namespace qb
