/*
 * Checks each frame for an Escape release, testing onBack first because calling an empty
 * std::function throws.
 */
#include "shell/back_key.h"

#include "platform/core/engine.h"
#include "platform/services/local/overlay_layer.h"

namespace qb {

void BackKey::Update() {
    if (onBack && engine().input().KeyReleased(Key::Escape) && !AnyOverlayShown(engine()))
        onBack();
}

}  // namespace qb
