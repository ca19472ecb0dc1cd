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

}  // namespace qb
