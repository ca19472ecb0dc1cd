/*
 * Reads the size from the engine's provided screen at every call.
 */
#include "platform/ui/screen.h"

#include "platform/core/engine.h"

namespace qb {

Vec2 ScreenSize(const Engine& engine) {
    const Screen* screen = engine.Get<Screen>();
    return screen != nullptr ? screen->size : Vec2{1080, 1920};
}

}  // namespace qb
