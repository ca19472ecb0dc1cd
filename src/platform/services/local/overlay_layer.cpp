/*
 * Builds overlay roots that outlive scenes and tells later whether one is showing something; the
 * OverlayTicker added at creation is both the frame callback and the mark that identifies a layer.
 */
#include "platform/services/local/overlay_layer.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace qb {

void OverlayTicker::Update() {
    if (onFrame)
        onFrame(engine().time().unscaledDeltaTime);
}

Object& CreateOverlayLayer(Engine& engine, std::string name, int sortOrder) {
    Object& root = engine.CreateObject(std::move(name));
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    root.AddComponent<OverlayTicker>();
    engine.KeepAcrossScenes(root);
    return root;
}

bool AnyOverlayShown(const Engine& engine) {
    for (const auto& root : engine.longLivedRoots()) {
        if (root->IsDestroyed() || !root->activeSelf() || root->GetComponent<OverlayTicker>() == nullptr)
            continue;
        // A layer counts as shown only through an active direct child, so an idle one does not.
        for (const auto& child : root->children()) {
            if (!child->IsDestroyed() && child->activeSelf())
                return true;
        }
    }
    return false;
}

}  // namespace qb
