#pragma once
// OverlayLayer: where a desktop service draws its full-screen interface (a video, a prompt).
//
// CreateOverlayLayer() makes a root object with a Canvas of the given sortOrder, kept across
// scenes, so the service's interface covers every scene's canvases and survives a scene load
// that happens while it is shown. An OverlayTicker on the same object hands each frame's real
// (unscaled) time to its owner, so the service runs on the engine's main thread and keeps
// going while the game's time scale is 0.
//
// Contract: the owner keeps a Ref to the layer and destroys it when the owner goes; the
// ticker's callback must not outlive what it captures. The layer's children are the owner's.
// A shown overlay calls EnsureEventSystem() so its buttons work in any scene.

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace qb {

class Engine;
class Object;

class OverlayTicker : public Component {
public:
    std::function<void(float unscaledSeconds)> onFrame;

protected:
    void Update() override;
};

Object& CreateOverlayLayer(Engine& engine, std::string name, int sortOrder);

// Whether a service's interface is on screen (an overlay layer shows something): it covers the
// game, so the game's own keys leave its screens alone meanwhile.
bool AnyOverlayShown(const Engine& engine);

}  // namespace qb
