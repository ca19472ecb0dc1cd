/*
 * Computes a sprite's world extent, taking absolute scales so mirrored objects keep positive
 * sizes.
 */
#include "platform/ui/sprite_renderer.h"

#include <cmath>

#include "platform/core/object.h"

namespace qb {

Vec2 SpriteRenderer::Bounds() const {
    const Vec3 scale = object().WorldScale();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

}  // namespace qb
