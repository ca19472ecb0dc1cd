/*
 * Builds the device's text style from a label's fields and world scale, shrinking an overlong
 * single line before drawing it.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace qb {

TextStyle Text::Style(float scale) const {
    TextStyle style;
    style.size = fontSize * scale;
    style.align = alignment;
    style.bold = bold;
    style.wrap = wrap;
    // Copied without opacity; Draw replaces it with the tinted colour.
    style.outline = outlineColor;
    style.outlineWidth = outlineWidth * scale;
    return style;
}

void Text::Draw(RenderDevice& device, const DrawRect& rect, float opacity) const {
    if (text.empty())
        return;
    const Vec3 worldScale = object().WorldScale();
    const float scale = std::min(std::fabs(worldScale.x), std::fabs(worldScale.y));
    TextStyle style = Style(scale);
    if (shrinkToFit && !wrap && rect.size.x > 0) {
        const float width = device.MeasureText(text, style, 0).x;
        if (width > rect.size.x) {
            // Text measured 600 wide in a box of 300 gives 0.5, so size 48 becomes 24, with the
            // outline thinned to match.
            const float fit = rect.size.x / width;
            style.size *= fit;
            style.outlineWidth *= fit;
        }
    }
    style.outline = Tinted(outlineColor, opacity);
    device.DrawText(text, rect, style, Tinted(color, opacity));
}

}  // namespace qb
