/*
 * Turns an image's settings into one DrawSprite call: the rectangle is fitted to the sprite's
 * proportions first, and the signs that mirror it are applied afterwards.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/core/object.h"

namespace qb {

void Image::Draw(RenderDevice& device, const DrawRect& rect, float opacity) const {
    DrawRect target = rect;
    if (preserveAspect) {
        const Vec2 own = device.SpriteSize(sprite);
        if (own.x > 0 && own.y > 0 && rect.size.x > 0 && rect.size.y > 0) {
            // The tighter axis decides: a 200 x 100 sprite in a 100 x 100 rectangle gets fit 0.5
            // and is drawn at 100 x 50.
            const float fit = std::min(rect.size.x / own.x, rect.size.y / own.y);
            target.size = own * fit;
        }
    }
    Fill fill;
    fill.method = fillMethod;
    fill.amount = std::clamp(fillAmount, 0.0f, 1.0f);
    fill.origin = fillOrigin;
    fill.clockwise = fillClockwise;
    if (fill.amount <= 0)
        return;
    // A negative world scale mirrors the sprite: the device draws a negative size flipped.
    const Vec3 scale = object().WorldScale();
    if (scale.x < 0)
        target.size.x = -target.size.x;
    if (scale.y < 0)
        target.size.y = -target.size.y;
    device.DrawSprite(sprite, target, Tinted(color, opacity), fill);
}

}  // namespace qb
