/*
 * Finds the topmost graphic at a screen point by walking the canvases in drawing order and letting
 * each hit replace the one before. The point is converted to canvas units once, then HitIn goes
 * down each canvas's tree with one shared result, so what is drawn later wins across canvases as
 * well as inside one. An empty UiHit means that nothing was hit.
 */
#include "platform/ui/raycast.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace qb {
namespace {

void CollectCanvases(const std::vector<std::unique_ptr<Object>>& roots, std::vector<Canvas*>& out) {
    for (const auto& root : roots) {
        if (root->IsDestroyed() || !root->activeSelf())
            continue;
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled())
            out.push_back(canvas);
    }
}

// Walks the tree in drawing order; the last hit found is the topmost.
void HitIn(Object& object, Vec2 point, UiHit& topmost) {
    if (object.IsDestroyed() || !object.activeSelf())
        return;
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    // Returning here drops the object's own graphics as well as its children. A disabled group has
    // no effect.
    if (group != nullptr && group->enabled() && !group->blocksRaycasts)
        return;
    const DrawRect rect = RectOf(object);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || graphic->IsDestroyed() || !graphic->enabled() || !graphic->raycastTarget)
            continue;
        if (RectContains(rect, point))
            topmost = {&object, graphic};
    }
    const ScrollView* scroll = object.GetComponent<ScrollView>();
    if (scroll != nullptr && scroll->enabled() && !RectContains(rect, point))
        return;  // the viewport clips its content
    for (const auto& child : object.children())
        HitIn(*child, point, topmost);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> canvases;
    CollectCanvases(engine.sceneRoots(), canvases);
    CollectCanvases(engine.longLivedRoots(), canvases);
    // The sort must be stable: canvases with an equal sort order keep the order they were
    // collected in, so a long-lived canvas comes after a scene canvas and wins the hit.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

UiHit RaycastUi(const Engine& engine, Vec2 screenPoint) {
    const Vec2 point = ScreenToCanvas(engine, screenPoint);
    UiHit topmost;
    for (Canvas* canvas : CanvasesInDrawOrder(engine))
        HitIn(canvas->object(), point, topmost);
    return topmost;
}

bool IsPointerOverUi(const Engine& engine, Vec2 screenPoint) {
    return static_cast<bool>(RaycastUi(engine, screenPoint));
}

}  // namespace qb
