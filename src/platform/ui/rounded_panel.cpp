#include "platform/ui/rounded_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace qb {

void RoundedPanel::Draw(RenderDevice& device, const DrawRect& rect, float opacity) const {
    // Radius and border are given before scale: scale them with the object (by the smaller
    // axis, which keeps the corners round).
    const Vec3 worldScale = object().WorldScale();
    const float scale = std::min(std::fabs(worldScale.x), std::fabs(worldScale.y));
    const float radius = std::min(cornerRadius * scale, std::min(rect.size.x, rect.size.y) * 0.5f);
    device.DrawRoundedRect(rect, radius, Tinted(color, opacity), borderWidth * scale,
                           Tinted(borderColor, opacity));
}

}  // namespace qb
